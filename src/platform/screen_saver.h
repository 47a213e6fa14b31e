#pragma once
// Keeping the screen awake while a child plays: the screen saver and the monitor's power
// saving would otherwise blank the garden, since flying a bee with the arrow keys can leave
// the mouse untouched for minutes.

namespace platform {

// hold true while a level is played, false in the menus and at exit. Cheap when called
// every frame with the same value; never waits for the desktop. Holds off both the
// desktop's screen saver (org.freedesktop.ScreenSaver on the session bus) and the X
// server's own screen saver and power saving (the X screen saver extension), since a
// desktop may run either or both. Both end with the process, however it ends.
void holdOffScreenSaver(bool hold);

}  // namespace platform
