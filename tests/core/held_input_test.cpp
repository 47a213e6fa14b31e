// Input heard during a change of display mode waits for the change to end, and then for the
// next frame, and reaches the game in the order it came.

#include "core/held_input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HeldInput, InputDuringAModeChangeWaitsForTheNextFrameInOrder) {
    std::string heard;
    auto event = [&](char c) { return [&heard, c] { heard += c; }; };

    deliverInput(event('a'));  // nothing holds it: at once
    EXPECT_EQ(heard, "a");

    holdInput();  // a mode change, and inside it a second one (a click's release)
    deliverInput(event('b'));
    holdInput();
    deliverInput(event('c'));
    releaseInput();
    deliverHeldInput();  // still held by the first change
    EXPECT_EQ(heard, "a");
    releaseInput();
    deliverInput(event('d'));  // after the change but before the frame: behind the others
    EXPECT_EQ(heard, "a");
    deliverHeldInput();
    EXPECT_EQ(heard, "abcd");

    // A held event that changes the mode again leaves what came after it for the next frame.
    holdInput();
    deliverInput([&] {
        heard += 'e';
        holdInput();
    });
    deliverInput(event('f'));
    releaseInput();
    deliverHeldInput();
    EXPECT_EQ(heard, "abcde");
    releaseInput();
    deliverHeldInput();
    EXPECT_EQ(heard, "abcdef");
    deliverInput(event('g'));
    EXPECT_EQ(heard, "abcdefg");
}

}  // namespace
