#pragma once
// Game controllers, through SDL's game controller layer and nothing else of SDL: its
// mapping database knows the common pads with no set-up, and SDL_GAMECONTROLLERCONFIG adds
// or corrects mappings as in any SDL game. Pads plugged in or pulled out while the game
// runs are heard at the next poll.
//
// For tests, OXA_VIRTUAL_PAD names a file (a named pipe) of lines that drive a virtual pad
// SDL presents as a real one: "plug", "unplug", "press a", "release a", "axis leftx 0.5"
// (pad_rules.h lists the names). It is read at every poll; a bad line is reported on stderr
// with its file and line number and skipped.

#include "platform/pad_rules.h"

namespace platform {

// Starts SDL's game controller layer, once. Where it cannot start, one line on stderr
// says why and the game plays on without pads.
void startGamepads();

// What the pads did since the last poll.
struct PadPoll {
    PadState state;  // every pad together: a button held on any, the stick pushed farthest
    bool pressed[padButtonCount] = {};  // pressed since the last poll, even if let go since
    bool unplugged = false;             // a pad was pulled out
    int connected = 0;                  // pads plugged in now
    bool wasPressed(PadButton button) const { return pressed[static_cast<int>(button)]; }
};

// Reads the pads' events (and the virtual pad's lines); once a frame.
const PadPoll& pollGamepads();

// The virtual pad, set directly (the pad pilot steers the bee through it). It has to be
// plugged first: by a "plug" line, or by plugVirtualPad.
void plugVirtualPad();
bool virtualPadPlugged();
void setVirtualPadButton(PadButton button, bool down);
void setVirtualPadAxis(PadAxis axis, float value);

}  // namespace platform
