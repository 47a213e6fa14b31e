#pragma once

#include <functional>

// Input heard while the display changes its mode waits until the change is over. The change
// lets the window system's events flow, so that the desktop can answer it, and a click heard
// then would act on a screen halfway through the change: the release of the very click that
// asked for the change would ask again inside it, and a quick click on Back would take the
// menus away under it. Held input reaches the game at the next frame, in the order it came.

// From now until releaseInput(), input is queued instead of handled. Calls may nest.
void holdInput();
void releaseInput();

// Handles `event` now, or queues it while input is held.
void deliverInput(std::function<void()> event);

// Handles what was queued while input was held, once nothing holds it any more. Called once
// a frame; an event that holds input again leaves the rest for the next frame.
void deliverHeldInput();
