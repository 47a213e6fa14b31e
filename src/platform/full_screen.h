#pragma once
// The game window covering its monitor, whatever runs the desktop.
//
// Under a window manager that follows the freedesktop hints the window asks for the
// full-screen state and leaves its size and place to the manager: moving or resizing a
// full-screen window by hand makes most managers take it out of full screen (a frame
// comes back, the window slides down by its title bar). With no window manager at all the
// game places the window itself.

#include "platform/display_mode.h"

namespace platform {

// True when a window manager that knows the full-screen state runs on the display.
bool windowManagerKeepsFullScreen();

// Makes the game window cover `area` exactly, with no frame, and waits (a second or two
// at most) until it does. Cheap when it already does. Returns false when the window
// still does not cover the area (the caller then follows the window as it is).
bool coverArea(const ScreenArea& area);

// The game window as it stands now: its top-left corner on the X screen and its size.
ScreenArea windowArea();

// Whether the window manager shows the window full screen (always false with none).
bool windowFullScreen();

}  // namespace platform
