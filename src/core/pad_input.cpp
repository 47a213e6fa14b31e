#include "core/pad_input.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/autopilot.h"
#include "core/display_record.h"
#include "core/game_state.h"
#include "menus/menu_action.h"
#include "platform/clock.h"
#include "platform/gamepad.h"
#include "platform/input.h"

namespace {

using platform::PadButton;

// Lifetime: the whole process.
struct PadInput {
    uint32_t lastFrameMs = 0;
    bool started = false;
    platform::CursorPosition steered{-1, -1};  // the pointer position the pad last steered to
    platform::DirectionRepeat menuRepeat;
    bool pilot = false;
    int pilotLastLevel = 10;
    bool pilotFlying = false;
    int pilotLevel = -1;
    // The last pad was pulled out away from a level (the loading picture, say): the next
    // level to play starts paused, unless a pad is back or the mouse took over by then.
    bool pulledOutAwayFromLevel = false;
} pad;

// A frame longer than this is a stall, not a key held.
constexpr float longestFrameSeconds = 0.25f;

float secondsSinceLastFrame() {
    const uint32_t now = platform::timeGetTime();
    const float seconds = pad.started ? static_cast<float>(now - pad.lastFrameMs) / 1000.0f : 0;
    pad.started = true;
    pad.lastFrameMs = now;
    return std::min(seconds, longestFrameSeconds);
}

// The autopilot's hands on the virtual pad: the pointer it would move becomes a stick
// pushed as far, the Up and Down keys become A and B.
void flyThePadPilot() {
    if (!pad.pilot || !platform::virtualPadPlugged()) return;
    using platform::PadAxis;
    if (medium.screen != ScreenPlaying || medium.currentLevel > pad.pilotLastLevel) {
        if (!pad.pilotFlying) return;
        pad.pilotFlying = false;  // let go of the pad, once: the menus are the test's
        platform::setVirtualPadAxis(PadAxis::LeftX, 0);
        platform::setVirtualPadAxis(PadAxis::LeftY, 0);
        platform::setVirtualPadButton(PadButton::A, false);
        platform::setVirtualPadButton(PadButton::B, false);
        return;
    }
    if (medium.currentLevel != pad.pilotLevel) {
        pad.pilotLevel = medium.currentLevel;
        resetAutopilot();
    }
    pad.pilotFlying = true;
    const FrameInput hands = autopilotControls();
    const float turn = (static_cast<float>(hands.cursorX) - ekran.centreX) / ekran.centreX;
    const float climb = (ekran.centreY - static_cast<float>(hands.cursorY)) / ekran.centreY;
    platform::setVirtualPadAxis(PadAxis::LeftX, platform::stickForResponse(turn));
    platform::setVirtualPadAxis(PadAxis::LeftY, -platform::stickForResponse(climb));
    platform::setVirtualPadButton(PadButton::A, hands.up);
    platform::setVirtualPadButton(PadButton::B, hands.down);
}

void steerInLevel(const platform::PadPoll& poll, const PadDelivery& delivery) {
    // Pulling the pad out pauses as Escape does: the child's hands are off the controls.
    const bool pulledOutBefore =
        pad.pulledOutAwayFromLevel && poll.connected == 0 && platform::pointerHidden();
    pad.pulledOutAwayFromLevel = false;
    if (poll.unplugged || pulledOutBefore || poll.wasPressed(PadButton::Start)) {
        delivery.key(27);
        return;
    }
    if (!platform::pointerHidden()) {
        pad.steered = {-1, -1};
        return;
    }
    const platform::CursorPosition at = platform::windowSystemInput().cursor();
    if (at.x != pad.steered.x || at.y != pad.steered.y) delivery.motion(at.x, at.y);
    pad.steered = at;
}

int arrowKeyOf(platform::PadDirection direction) {
    switch (direction) {
        case platform::PadDirection::Down:
            return GLUT_KEY_DOWN;
        case platform::PadDirection::Left:
            return GLUT_KEY_LEFT;
        case platform::PadDirection::Right:
            return GLUT_KEY_RIGHT;
        default:
            return GLUT_KEY_UP;
    }
}

// The d-pad or the stick held moves the highlight, repeating; A presses, B and Start go
// back. They reach the menus as special keys (the arrows, and the pad's own press and back),
// so a recording keeps them.
void moveInMenus(const platform::PadPoll& poll, float seconds, const PadDelivery& delivery) {
    platform::PadDirection direction = platform::padDirection(poll.state);
    int steps = pad.menuRepeat.advance(direction, seconds);
    // A d-pad press heard since the last poll always moves once: a tap that came and went
    // between two polls, or a second tap whose release no poll saw.
    if (steps == 0) {
        using enum platform::PadDirection;
        for (auto [button, tapped] : {std::pair{PadButton::DpadUp, Up}, {PadButton::DpadDown, Down},
                                      {PadButton::DpadLeft, Left}, {PadButton::DpadRight, Right}})
            if (poll.wasPressed(button)) {
                direction = tapped;
                steps = 1;
                break;
            }
    }
    const bool press = poll.wasPressed(PadButton::A);
    const bool back = poll.wasPressed(PadButton::B) || poll.wasPressed(PadButton::Start);
    if (steps == 0 && !press && !back) return;
    platform::noteNonPointerInput();
    for (int k = 0; k < steps; ++k) delivery.special(arrowKeyOf(direction));
    if (press) delivery.special(padPressKey);
    if (back) delivery.special(padBackKey);
}

}  // namespace

void readPadsAndKeys(const PadDelivery& delivery) {
    const float seconds = secondsSinceLastFrame();
    flyThePadPilot();
    const platform::PadPoll& poll = platform::pollGamepads();
    platform::advanceSteering(poll.state, seconds, static_cast<int>(ekran.centreX),
                              static_cast<int>(ekran.centreY));
    if (medium.screen == ScreenPlaying) {
        steerInLevel(poll, delivery);
        pad.menuRepeat.advance(platform::PadDirection::None, seconds);
        return;
    }
    if (poll.unplugged && poll.connected == 0) {
        pad.pulledOutAwayFromLevel = true;
        platform::noteNonPointerInput();  // until the mouse moves
    }
    if (poll.connected > 0) pad.pulledOutAwayFromLevel = false;
    moveInMenus(poll, seconds, delivery);
}

void noteSteeringLetter(unsigned char key, bool down) {
    if (down && medium.screen != ScreenPlaying) return;
    platform::noteSteeringLetter(key, down);
}

void enablePadPilot(int lastLevel) {
    pad.pilot = true;
    pad.pilotLastLevel = lastLevel;
}
