/*
 * Checks the pad rules against worked cases: the stick's dead zone and curve, which buttons and
 * triggers count as faster or slower, a key ramp timed in seconds, steering that mixes stick,
 * d-pad and keys until the pointer moves, and the pointer position it yields. It also covers menu
 * directions with their repeat timing and the virtual pad's text commands. The two helpers build
 * connected PadState values by hand, and each expectation streams its input, so a failing case
 * names itself.
 */
#include "platform/pad_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform;

// Indexes buttons by the enum's int value, so PadButton must stay usable as an array index; an
// empty list gives a connected pad at rest.
PadState padWith(std::initializer_list<PadButton> held) {
    PadState pad;
    pad.connected = true;
    for (PadButton button : held) pad.buttons[static_cast<int>(button)] = true;
    return pad;
}

// Only the left stick is set; every other axis keeps PadState's default, and a negative y counts
// as up in the steering and menu tests.
PadState stick(float x, float y) {
    PadState pad;
    pad.connected = true;
    pad.axes[static_cast<int>(PadAxis::LeftX)] = x;
    pad.axes[static_cast<int>(PadAxis::LeftY)] = y;
    return pad;
}

TEST(PadRules, StickHasADeadZoneThenACurveUpToFull) {
    struct Case {
        float axis, response;
    };
    // The cases fit a dead zone of 0.2 with the rest rescaled and squared: 0.6 gives (0.6 − 0.2) /
    // 0.8 = 0.5, squared 0.25; 0.36 gives 0.2, squared 0.04. The sign is kept and 1.5 is held to
    // 1.
    const Case cases[] = {
        {0, 0}, {0.1f, 0}, {-0.2f, 0}, {0.6f, 0.25f},  {-0.6f, -0.25f},
        {1, 1}, {-1, -1},  {1.5f, 1},  {0.36f, 0.04f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(stickResponse(c.axis), c.response, 1e-5f) << "axis " << c.axis;
    // A small push outside the dead zone steers a little, never a jump.
    EXPECT_LT(stickResponse(stickDeadZone + 0.05f), 0.01f);
    // The pad pilot's inverse lands on the same response.
    for (float response : {-1.0f, -0.3f, -0.01f, 0.002f, 0.5f, 1.0f})
        EXPECT_NEAR(stickResponse(stickForResponse(response)), response, 1e-5f);
    // Exact zero, not the dead zone's edge, so a pilot asking for nothing sends a stick at rest.
    EXPECT_EQ(stickForResponse(0), 0);
}

TEST(PadRules, ButtonsHoldFasterAndSlowerAsTheArrowsDo) {
    struct Case {
        PadState pad;
        bool faster, slower;
        const char* what;
    };
    // Triggers are axes, not buttons, so they are set directly; 0.3 must not count and 0.5 must,
    // which puts the trigger threshold between them.
    PadState rightTrigger = padWith({}), leftTriggerHalf = padWith({}), lightTouch = padWith({});
    rightTrigger.axes[static_cast<int>(PadAxis::RightTrigger)] = 1;
    leftTriggerHalf.axes[static_cast<int>(PadAxis::LeftTrigger)] = 0.5f;
    lightTouch.axes[static_cast<int>(PadAxis::RightTrigger)] = 0.3f;
    const Case cases[] = {
        {padWith({}), false, false, "nothing"},
        {padWith({PadButton::A}), true, false, "A"},
        {padWith({PadButton::RightShoulder}), true, false, "RB"},
        {rightTrigger, true, false, "RT"},
        {lightTouch, false, false, "RT touched lightly"},
        {padWith({PadButton::B}), false, true, "B"},
        {padWith({PadButton::LeftShoulder}), false, true, "LB"},
        {leftTriggerHalf, false, true, "LT half way"},
        {padWith({PadButton::A, PadButton::B}), true, true, "A and B"},
        {padWith({PadButton::X, PadButton::Y, PadButton::Start}), false, false, "others"},
    };
    // The two flags are checked independently, so A and B together report both.
    for (const Case& c : cases) {
        EXPECT_EQ(padFaster(c.pad), c.faster) << c.what;
        EXPECT_EQ(padSlower(c.pad), c.slower) << c.what;
    }
}

// A key held for the same time steers as far whatever the frame rate.
TEST(PadRules, HeldKeyRampIsInSecondsNotFrames) {
    for (float heldFor : {0.016f, 0.1f, 0.2f, 0.528f}) {
        HeldKeyRamp fast, slow;
        // Frame counts are rounded to the nearest whole, and each frame gets heldFor / frames, so
        // both ramps see exactly heldFor in total.
        const int fastFrames = static_cast<int>(heldFor / 0.016f + 0.5f);
        const int slowFrames = static_cast<int>(heldFor / 0.033f + 0.5f);
        for (int i = 0; i < fastFrames; ++i) fast.advance(1, heldFor / fastFrames);
        for (int i = 0; i < slowFrames; ++i) slow.advance(1, heldFor / slowFrames);
        // 0.016 s rounds to zero frames of 33 ms, so the slow ramp never moved and there is
        // nothing to compare.
        if (slowFrames == 0) continue;
        EXPECT_NEAR(fast.value(), slow.value(), 1e-5f) << heldFor << " s";
        EXPECT_NEAR(fast.value(), std::min(heldFor / keyRampSeconds, 1.0f), 1e-5f);
    }
    // 33 steps of 16 ms and 16 of 33 ms: the same 528 ms.
    HeldKeyRamp sixteen, thirtyThree;
    // 33 × 0.016 and 16 × 0.033 are both 0.528 s, long enough for either ramp to reach full.
    for (int i = 0; i < 33; ++i) sixteen.advance(-1, 0.016f);
    for (int i = 0; i < 16; ++i) thirtyThree.advance(-1, 0.033f);
    EXPECT_FLOAT_EQ(sixteen.value(), -1);
    EXPECT_FLOAT_EQ(thirtyThree.value(), -1);
}

TEST(PadRules, ATapIsASmallCorrectionAndLettingGoStopsAtOnce) {
    HeldKeyRamp ramp;
    ramp.advance(1, 0.016f);
    EXPECT_GT(ramp.value(), 0);
    EXPECT_LT(ramp.value(), 0.1f);
    ramp.advance(1, 1.0f);
    EXPECT_EQ(ramp.value(), 1);
    // The other key starts from nothing, not from the far side.
    ramp.advance(-1, 0.03f);
    // Reaching −0.1 after 0.03 s from zero means a ramp of 0.3 s; the earlier +1 is dropped, not
    // unwound.
    EXPECT_NEAR(ramp.value(), -0.1f, 1e-5f);
    ramp.advance(0, 0.016f);
    // A zero direction resets the ramp in one frame, whatever dt is.
    EXPECT_EQ(ramp.value(), 0);
}

TEST(PadRules, SteeringFollowsStickDpadAndKeysUntilThePointerMoves) {
    Steering steering;
    steering.advance(padWith({}), {}, 0.016f);
    EXPECT_FALSE(steering.driving());  // a pad lying still takes nothing from the mouse

    steering.advance(stick(1, -1), {}, 0.016f);  // pushed right and up
    EXPECT_TRUE(steering.driving());
    EXPECT_FLOAT_EQ(steering.turn(), 1);
    EXPECT_FLOAT_EQ(steering.climb(), 1);

    // Inside the dead zone the pad still drives, but it steers straight, so the mouse does not
    // take over.
    steering.advance(stick(0.1f, 0.05f), {}, 0.016f);  // let go: back to straight ahead
    EXPECT_TRUE(steering.driving());
    EXPECT_EQ(steering.turn(), 0);
    EXPECT_EQ(steering.climb(), 0);

    // Only a pointer move hands steering back; the next non-resting pad or key input takes it
    // again.
    steering.pointerMoved();
    EXPECT_FALSE(steering.driving());

    SteeringKeys keys;
    keys.left = true;
    keys.sink = true;
    // Advancing by exactly keyRampSeconds takes the keys from zero to full in one step.
    steering.advance(padWith({}), keys, keyRampSeconds);
    EXPECT_TRUE(steering.driving());
    EXPECT_FLOAT_EQ(steering.turn(), -1);
    EXPECT_FLOAT_EQ(steering.climb(), -1);

    // The d-pad steers as the keys do; the stick pushed farther wins over it.
    steering.advance(padWith({PadButton::DpadRight, PadButton::DpadUp}), {}, keyRampSeconds / 2);
    EXPECT_FLOAT_EQ(steering.turn(), 0.5f);
    EXPECT_FLOAT_EQ(steering.climb(), 0.5f);
    PadState both = stick(-1, 0);
    both.buttons[static_cast<int>(PadButton::DpadRight)] = true;
    // The stick at full left outweighs the d-pad's ramp, which has only just begun.
    steering.advance(both, {}, 0.016f);
    EXPECT_FLOAT_EQ(steering.turn(), -1);
}

TEST(PadRules, SteeringPointerIsTheCentrePlusTheShareUpClimbing) {
    struct Case {
        float turn, climb;
        int x, y;
    };
    // x = centre + turn × centre and y = centre − climb × centre: 0.25 gives 512 + 128 = 640, and
    // −0.5 gives 384 + 192 = 576.
    const Case cases[] = {
        {0, 0, 512, 384}, {1, 0, 1024, 384}, {-1, 0, 0, 384},
        {0, 1, 512, 0},   {0, -1, 512, 768}, {0.25f, -0.5f, 640, 576},
    };
    for (const Case& c : cases) {
        const PointerPosition at = steeringPointer(c.turn, c.climb, 512, 384);
        EXPECT_EQ(at.x, c.x) << c.turn << " " << c.climb;
        EXPECT_EQ(at.y, c.y) << c.turn << " " << c.climb;
    }
}

TEST(PadRules, MenuDirectionFromDpadOrAStickPushedPastHalfWay) {
    EXPECT_EQ(padDirection(padWith({})), PadDirection::None);
    EXPECT_EQ(padDirection(padWith({PadButton::DpadLeft})), PadDirection::Left);
    // Neither axis is past half, so there is no direction; at (0.9, 0.6) both are, and the larger
    // one, x, wins.
    EXPECT_EQ(padDirection(stick(0.4f, 0.3f)), PadDirection::None);
    EXPECT_EQ(padDirection(stick(0.2f, -0.7f)), PadDirection::Up);
    EXPECT_EQ(padDirection(stick(0.9f, 0.6f)), PadDirection::Right);
    EXPECT_EQ(padDirection(stick(0, 1)), PadDirection::Down);
}

// Steps taken by a direction pressed, then held for `frames` more frames of `step` seconds.
int stepsHeld(int frames, float step) {
    DirectionRepeat repeat;
    // A new press steps at once, before any time has passed.
    int steps = repeat.advance(PadDirection::Down, step);
    for (int i = 0; i < frames; ++i) steps += repeat.advance(PadDirection::Down, step);
    return steps;
}

TEST(PadRules, HeldDirectionRepeatsAfterADelayThenSteadily) {
    struct Case {
        float heldFor;
        int steps;
    };
    // One at once, one at 0.4 s, then one every 0.15 s.
    const Case cases[] = {{0.016f, 1}, {0.39f, 1}, {0.42f, 2}, {0.54f, 2},
                          {0.56f, 3},  {0.71f, 4}, {0.99f, 5}};
    // heldFor × 1000 is truncated to whole 1 ms frames. At 0.71 s the steps fall at 0, 0.4, 0.55
    // and 0.7, which makes 4.
    for (const Case& c : cases)
        EXPECT_EQ(stepsHeld(static_cast<int>(c.heldFor * 1000), 0.001f), c.steps)
            << c.heldFor << " s";
    // The same time held in frames of 16 ms and of 33 ms: the same steps.
    EXPECT_EQ(stepsHeld(33, 0.016f), 2);
    EXPECT_EQ(stepsHeld(16, 0.033f), 2);
    // 66 × 0.016 and 32 × 0.033 are both 1.056 s, past the steps at 0, 0.4, 0.55, 0.7, 0.85 and
    // 1.0.
    EXPECT_EQ(stepsHeld(66, 0.016f), 6);
    EXPECT_EQ(stepsHeld(32, 0.033f), 6);
    // A long frame takes every step that fell due in it.
    DirectionRepeat repeat;
    EXPECT_EQ(repeat.advance(PadDirection::Up, 0.016f), 1);
    EXPECT_EQ(repeat.advance(PadDirection::Up, 0.75f), 3);  // at 0.4, 0.55 and 0.7 s
    // Another direction starts over; letting go takes no step.
    EXPECT_EQ(repeat.advance(PadDirection::Left, 0.016f), 1);
    // Letting go clears the repeat, and no time spent released ever produces a step.
    EXPECT_EQ(repeat.advance(PadDirection::None, 0.016f), 0);
    EXPECT_EQ(repeat.advance(PadDirection::None, 1.0f), 0);
}

TEST(PadRules, VirtualPadLines) {
    std::string error;
    auto press = parseVirtualPadLine("press a", error);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->kind, VirtualPadCommand::Press);
    EXPECT_EQ(press->control, static_cast<int>(PadButton::A));
    auto release = parseVirtualPadLine("release start", error);
    ASSERT_TRUE(release);
    EXPECT_EQ(release->kind, VirtualPadCommand::Release);
    EXPECT_EQ(release->control, static_cast<int>(PadButton::Start));
    // Leading and trailing spaces are ignored; names are lower case, and the value is parsed as a
    // float.
    auto axis = parseVirtualPadLine("  axis lefty -0.75 ", error);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->kind, VirtualPadCommand::Axis);
    EXPECT_EQ(axis->control, static_cast<int>(PadAxis::LeftY));
    EXPECT_FLOAT_EQ(axis->value, -0.75f);
    EXPECT_EQ(parseVirtualPadLine("unplug", error)->kind, VirtualPadCommand::Unplug);
    EXPECT_EQ(parseVirtualPadLine("plug", error)->kind, VirtualPadCommand::Plug);
    EXPECT_EQ(parseVirtualPadLine("press dpright", error)->control,
              static_cast<int>(PadButton::DpadRight));

    // A blank line is rejected without setting an error, so a caller can tell it apart from a bad
    // command.
    EXPECT_FALSE(parseVirtualPadLine("", error));
    EXPECT_EQ(error, "");

    struct Bad {
        const char* line;
        const char* error;
    };
    // nan is listed beside 1.5 because it must be refused like any out-of-range number, and its
    // text is echoed back in the message.
    const Bad bad[] = {
        {"press", "'press' takes 1 word(s) after it"},
        {"press q", "no button 'q'"},
        {"axis leftx", "'axis' takes 2 word(s) after it"},
        {"axis leftx 1.5", "an axis takes a number from -1 to 1, not '1.5'"},
        {"axis leftx half", "an axis takes a number from -1 to 1, not 'half'"},
        {"axis leftx nan", "an axis takes a number from -1 to 1, not 'nan'"},
        {"axis a 0.5", "no axis 'a'"},
        {"plug now", "'plug' takes 0 word(s) after it"},
        {"jump", "no command 'jump' (press, release, axis, plug, unplug)"},
    };
    // The error text is compared exactly, so changing a message's wording breaks these cases.
    for (const Bad& b : bad) {
        EXPECT_FALSE(parseVirtualPadLine(b.line, error)) << b.line;
        EXPECT_EQ(error, b.error) << b.line;
    }
}

}  // namespace
