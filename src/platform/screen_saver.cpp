#include "platform/screen_saver.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include "platform/screen_saver_inhibitor.h"

namespace platform {

namespace {

// Never destroyed: the game ends with exit() from wherever it is and must not wait on the
// session bus there. The desktop lets the inhibition go when the game's connection closes.
ScreenSaverInhibitor& desktopScreenSaver() {
    static ScreenSaverInhibitor* inhibitor = new ScreenSaverInhibitor("OXA", "Playing a level");
    return *inhibitor;
}

// The X server's saver and, on servers from 1.17 on, its power saving (DPMS) too. The
// suspension belongs to the game's connection, so it ends when the game does.
void suspendXScreenSaver(bool suspend) {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase) ||
        !XScreenSaverQueryVersion(display, &major, &minor) || major * 100 + minor < 101)
        return;
    XScreenSaverSuspend(display, suspend ? True : False);
    XFlush(display);
}

}  // namespace

void holdOffScreenSaver(bool hold) {
    static bool held = false;
    if (hold == held) return;
    held = hold;
    suspendXScreenSaver(hold);
    desktopScreenSaver().hold(hold);
}

}  // namespace platform
