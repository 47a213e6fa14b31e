/*
 * Turns raw pad and key state into steering values, menu steps and virtual-pad commands.
 * Steering::advance is the per-frame entry point: it merges d-pad buttons into the key flags,
 * ramps each held axis through a HeldKeyRamp, shapes the left stick through stickResponse, and
 * keeps whichever of stick or keys steers more. Its driving flag stays set until pointerMoved
 * clears it. DirectionRepeat turns the direction from padDirection into a count of menu steps per
 * frame. parseVirtualPadLine reads one test-feed line by SDL's control names.
 */
#include "platform/pad_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace platform {

float stickResponse(float axis) {
    // The magnitude is clamped to 1, so an axis that overshoots still gives at most full steering.
    const float reach = std::min(std::fabs(axis), 1.0f);
    if (reach <= stickDeadZone) return 0;
    // Worked example: axis 0.6 gives share (0.6-0.2)/0.8 = 0.5 and response 0.25. Axis -1 gives
    // share 1 and response -1.
    const float share = (reach - stickDeadZone) / (1 - stickDeadZone);
    return std::copysign(share * share, axis);
}

float stickForResponse(float response) {
    const float reach = std::min(std::fabs(response), 1.0f);
    if (reach == 0) return 0;
    // This undoes stickResponse: response 0.25 gives sqrt 0.5, then 0.2 + 0.5*0.8 = 0.6. Zero maps
    // to 0 rather than to the dead zone's edge.
    return std::copysign(stickDeadZone + std::sqrt(reach) * (1 - stickDeadZone), response);
}

bool padFaster(const PadState& pad) {
    // Any one of the three is enough, and a trigger at exactly triggerPressed counts.
    return pad.down(PadButton::A) || pad.down(PadButton::RightShoulder) ||
           pad.axis(PadAxis::RightTrigger) >= triggerPressed;
}

bool padSlower(const PadState& pad) {
    return pad.down(PadButton::B) || pad.down(PadButton::LeftShoulder) ||
           pad.axis(PadAxis::LeftTrigger) >= triggerPressed;
}

void HeldKeyRamp::advance(int direction, float seconds) {
    // Letting go drops the value to 0 at once instead of ramping down.
    if (direction == 0) {
        value_ = 0;
        return;
    }
    // Turning the other way starts from nothing, as a key let go and another pressed.
    if (value_ * static_cast<float>(direction) < 0) value_ = 0;
    // Each frame adds seconds/0.3, so a key held for 0.15 s steers 0.5 and reaches 1 after 0.3 s.
    // A negative time step adds nothing.
    const float step = std::max(seconds, 0.0f) / keyRampSeconds;
    value_ = std::clamp(value_ + static_cast<float>(direction) * step, -1.0f, 1.0f);
}

namespace {

int heldDirection(bool negative, bool positive) {
    // Both held cancel to 0, as does neither.
    return (positive ? 1 : 0) - (negative ? 1 : 0);
}

// The one of two ways to steer that steers more.
float stronger(float a, float b) {
    // On a tie the first argument, the stick, wins.
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

}  // namespace

void Steering::advance(const PadState& pad, const SteeringKeys& keys, float seconds) {
    // Keys and d-pad are merged before the ramp, so both held the same way ramp once, not twice as
    // fast.
    const int turnHeld = heldDirection(keys.left || pad.down(PadButton::DpadLeft),
                                       keys.right || pad.down(PadButton::DpadRight));
    const int climbHeld = heldDirection(keys.sink || pad.down(PadButton::DpadDown),
                                        keys.climb || pad.down(PadButton::DpadUp));
    turnKeys_.advance(turnHeld, seconds);
    climbKeys_.advance(climbHeld, seconds);
    const float stickTurn = stickResponse(pad.axis(PadAxis::LeftX));
    // Pads report down as positive, so the sign is flipped to make up climb.
    const float stickClimb = -stickResponse(pad.axis(PadAxis::LeftY));  // pushed up climbs
    // This only ever sets driving; clearing it is pointerMoved's job. A stick resting inside the
    // dead zone does not count as input.
    if (turnHeld || climbHeld || stickTurn != 0 || stickClimb != 0) driving_ = true;
    // The larger of stick and keys is taken, not their sum, so the result stays within -1 to 1.
    turn_ = stronger(stickTurn, turnKeys_.value());
    climb_ = stronger(stickClimb, climbKeys_.value());
}

PointerPosition steeringPointer(float turn, float climb, int centreX, int centreY) {
    // With centre (400,300), turn 0.5 and climb 0.25 give (600,225). Full turn gives x 800, twice
    // the centre, which is the far edge.
    return {centreX + static_cast<int>(std::lround(turn * static_cast<float>(centreX))),
            centreY - static_cast<int>(std::lround(climb * static_cast<float>(centreY)))};
}

PadDirection padDirection(const PadState& pad) {
    // The d-pad wins over the stick, and two pressed directions resolve in the order Up, Down,
    // Left, Right.
    if (pad.down(PadButton::DpadUp)) return PadDirection::Up;
    if (pad.down(PadButton::DpadDown)) return PadDirection::Down;
    if (pad.down(PadButton::DpadLeft)) return PadDirection::Left;
    if (pad.down(PadButton::DpadRight)) return PadDirection::Right;
    const float x = pad.axis(PadAxis::LeftX), y = pad.axis(PadAxis::LeftY);
    // A stick short of half way on both axes selects nothing.
    if (std::max(std::fabs(x), std::fabs(y)) < 0.5f) return PadDirection::None;
    // An exact diagonal goes to the vertical; y below 0 is up.
    if (std::fabs(y) >= std::fabs(x)) return y < 0 ? PadDirection::Up : PadDirection::Down;
    return x < 0 ? PadDirection::Left : PadDirection::Right;
}

namespace {

// Steps a direction held for `seconds` has taken: one at once, one at the delay, then one
// each interval.
int stepsWithin(float seconds) {
    if (seconds < menuRepeatDelay) return 1;
    // With delay 0.4 and interval 0.15: held 0.3 s gives 1 step, 0.55 s gives 2 + 1 = 3.
    return 2 + static_cast<int>(std::floor((seconds - menuRepeatDelay) / menuRepeatInterval));
}

}  // namespace

int DirectionRepeat::advance(PadDirection held, float seconds) {
    // A new direction resets the timer and gives its immediate step; the seconds of that frame are
    // not counted.
    if (held != held_) {
        held_ = held;
        heldFor_ = 0;
        return held == PadDirection::None ? 0 : 1;
    }
    if (held == PadDirection::None) return 0;
    const int before = stepsWithin(heldFor_);
    heldFor_ += std::max(seconds, 0.0f);
    // The difference of running totals lets one long frame give several steps. Held 0.3 s, then a
    // 0.3 s frame: 3 - 1 = 2 steps.
    return stepsWithin(heldFor_) - before;
}

namespace {

// The order matches PadButton, so the found index is the enum's value.
constexpr const char* buttonNames[padButtonCount] = {"a",
                                                     "b",
                                                     "x",
                                                     "y",
                                                     "back",
                                                     "guide",
                                                     "start",
                                                     "leftstick",
                                                     "rightstick",
                                                     "leftshoulder",
                                                     "rightshoulder",
                                                     "dpup",
                                                     "dpdown",
                                                     "dpleft",
                                                     "dpright"};
constexpr const char* axisNames[padAxisCount] = {"leftx",  "lefty",       "rightx",
                                                 "righty", "lefttrigger", "righttrigger"};

template <int N>
int indexOf(const char* const (&names)[N], const std::string& name) {
    for (int i = 0; i < N; ++i)
        if (name == names[i]) return i;
    return -1;
}

}  // namespace

std::optional<VirtualPadCommand> parseVirtualPadLine(const std::string& line, std::string& error) {
    error.clear();
    std::istringstream in(line);
    std::string verb, name, value, extra;
    in >> verb >> name >> value >> extra;
    if (verb.empty()) return std::nullopt;
    VirtualPadCommand command;
    auto expectWords = [&](int count) {
        // One extra word beyond what the verb takes makes the count differ and is reported as an
        // error.
        const int given = 1 + !name.empty() + !value.empty() + !extra.empty();
        if (given == count) return true;
        error = "'" + verb + "' takes " + std::to_string(count - 1) + " word(s) after it";
        return false;
    };
    if (verb == "plug" || verb == "unplug") {
        if (!expectWords(1)) return std::nullopt;
        command.kind = verb == "plug" ? VirtualPadCommand::Plug : VirtualPadCommand::Unplug;
        return command;
    }
    if (verb == "press" || verb == "release") {
        if (!expectWords(2)) return std::nullopt;
        command.kind = verb == "press" ? VirtualPadCommand::Press : VirtualPadCommand::Release;
        command.control = indexOf(buttonNames, name);
        if (command.control < 0) {
            error = "no button '" + name + "'";
            return std::nullopt;
        }
        return command;
    }
    if (verb == "axis") {
        if (!expectWords(3)) return std::nullopt;
        command.kind = VirtualPadCommand::Axis;
        command.control = indexOf(axisNames, name);
        if (command.control < 0) {
            error = "no axis '" + name + "'";
            return std::nullopt;
        }
        char* end = nullptr;
        command.value = std::strtof(value.c_str(), &end);
        // This rejects an empty value and trailing text. NaN also fails, because both comparisons
        // are false for it.
        if (end == value.c_str() || *end != '\0' || !(command.value >= -1 && command.value <= 1)) {
            error = "an axis takes a number from -1 to 1, not '" + value + "'";
            return std::nullopt;
        }
        return command;
    }
    error = "no command '" + verb + "' (press, release, axis, plug, unplug)";
    return std::nullopt;
}

}  // namespace platform
