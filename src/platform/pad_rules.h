#pragma once
// The rules of steering with a game pad or the keys, apart from any device: a stick's dead
// zone and response curve, the ramp of a held steering key, which buttons mean faster and
// slower, the repeat of a held direction in the menus, and the lines a test writes to drive
// the virtual pad. Plain C++, so tests call them with chosen inputs and time steps.

#include <optional>
#include <string>

namespace platform {

// A game controller's buttons and axes, in the order of SDL's game controller layer
// (gamepad.cpp checks that the two agree).
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

constexpr int padButtonCount = static_cast<int>(PadButton::Count);
constexpr int padAxisCount = static_cast<int>(PadAxis::Count);

// One pad as it is now. Sticks from -1 to 1 (x right, y down, as the pads report them),
// triggers from 0 (let go) to 1 (pulled fully).
struct PadState {
    bool connected = false;
    bool buttons[padButtonCount] = {};
    float axes[padAxisCount] = {};

    bool down(PadButton button) const { return buttons[static_cast<int>(button)]; }
    float axis(PadAxis which) const { return axes[static_cast<int>(which)]; }
};

// A stick's axis to how far it steers, -1 to 1. Inside the dead zone nothing (a worn stick
// never rests exactly at its centre); beyond it the square of the way out, so a small push
// is a small, steady correction and a full push steers as the pointer at the screen's edge.
constexpr float stickDeadZone = 0.2f;
float stickResponse(float axis);
// The axis that steers by `response` (the inverse of stickResponse, outside the dead zone).
float stickForResponse(float response);

// A trigger pulled this far or more counts as a pressed button.
constexpr float triggerPressed = 0.5f;
// A: faster, as the Up arrow held; B: slower, as the Down arrow held. The shoulder buttons
// and the triggers too, for hands that rest there.
bool padFaster(const PadState& pad);
bool padSlower(const PadState& pad);

// A held steering key (or d-pad direction) acts as a stick pushed fully, reached over a
// short ramp so that a tap makes a small correction. Letting go steers no more at once.
constexpr float keyRampSeconds = 0.3f;
class HeldKeyRamp {
  public:
    // `direction` is -1, 0 or 1: the key held this frame; `seconds` since the last frame.
    void advance(int direction, float seconds);
    float value() const { return value_; }

  private:
    float value_ = 0;
};

// The steering keys held now (arrows, letters, Page Up and Page Down together).
struct SteeringKeys {
    bool left = false, right = false, climb = false, sink = false;
};

// Pad and keys together: how far they turn and climb, -1 to 1 (right and up positive),
// and whether they drive at all. They drive from the moment a stick, the d-pad or a
// steering key moves the bee until the real pointer moves again.
class Steering {
  public:
    void advance(const PadState& pad, const SteeringKeys& keys, float seconds);
    // The pointer moved: the mouse steers again.
    void pointerMoved() { driving_ = false; }
    // Keys or a pad were used (in the menus too): the pointer is not what the player holds.
    void noteNonPointerInput() { driving_ = true; }
    bool driving() const { return driving_; }
    float turn() const { return turn_; }
    float climb() const { return climb_; }

  private:
    HeldKeyRamp turnKeys_, climbKeys_;
    float turn_ = 0, climb_ = 0;
    bool driving_ = false;
};

// The pointer position that steers as `steering` does, for a screen whose centre is
// (centreX, centreY): the centre plus the share of the way to the edge; up climbs, so it is
// above the centre.
struct PointerPosition {
    int x = 0, y = 0;
};
PointerPosition steeringPointer(float turn, float climb, int centreX, int centreY);

// A direction held in a menu (the d-pad, or a stick pushed past half way): one step at
// once, then after a pause one step after another while it is held.
enum class PadDirection { None, Up, Down, Left, Right };
constexpr float menuRepeatDelay = 0.4f;
constexpr float menuRepeatInterval = 0.15f;
PadDirection padDirection(const PadState& pad);
class DirectionRepeat {
  public:
    // How many steps the direction held this frame takes, `seconds` after the last frame.
    int advance(PadDirection held, float seconds);

  private:
    PadDirection held_ = PadDirection::None;
    float heldFor_ = 0;
};

// One line of the virtual pad's test feed: "press NAME", "release NAME", "axis NAME VALUE"
// (VALUE from -1 to 1), "plug" or "unplug". NAMEs are SDL's: a, b, x, y, back, guide,
// start, leftstick, rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft,
// dpright; leftx, lefty, rightx, righty, lefttrigger, righttrigger.
struct VirtualPadCommand {
    enum Kind { Press, Release, Axis, Plug, Unplug } kind = Plug;
    int control = 0;  // a PadButton or a PadAxis
    float value = 0;
};
// The command, or nothing with `error` saying what is wrong (an empty line is no command
// and no error).
std::optional<VirtualPadCommand> parseVirtualPadLine(const std::string& line, std::string& error);

}  // namespace platform
