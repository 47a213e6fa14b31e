// The X server's screen saver as the screen saver extension reports it: "on" once it has
// come on, "off" while it has not (a client holding it off included), "disabled" when the
// server has no timeout.
//   oxa-screen-saver-state

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "oxa-screen-saver-state: no X display\n");
        return 1;
    }
    int eventBase = 0, errorBase = 0;
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase) || !info ||
        !XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) {
        std::fprintf(stderr, "oxa-screen-saver-state: no screen saver extension\n");
        return 1;
    }
    std::puts(info->state == ScreenSaverOn    ? "on"
              : info->state == ScreenSaverOff ? "off"
                                              : "disabled");
    XFree(info);
    XCloseDisplay(display);
    return 0;
}
