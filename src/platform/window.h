#pragma once
// The few window-system calls the game logic makes, safe to call before a window exists
// (they then do nothing), so rules of play and menus can be tested without one.

namespace platform {

// True once the GLUT window has been created.
bool windowOpen();
void setWindowOpen(bool open);

void postRedisplay();
int windowWidth();
int windowHeight();

// Routes the scheduler's normal-mode timers to glutTimerFunc.
void useGlutTimers();

}  // namespace platform

namespace platform {

// The game window's X id, 0 before it exists.
unsigned long windowId();

// X errors that end the game end it with one line and status 1 (the exit puts the display
// back): the game window destroyed by another program, the connection to the X server
// lost, a request the server refused.
void reportFatalXErrors();

}  // namespace platform
