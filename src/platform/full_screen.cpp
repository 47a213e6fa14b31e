#include "platform/full_screen.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace platform {

namespace {

struct Atoms {
    Atom supportingCheck, supported, state, fullScreen;
};

Atoms atomsOf(Display* display) {
    return {XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
            XInternAtom(display, "_NET_SUPPORTED", False),
            XInternAtom(display, "_NET_WM_STATE", False),
            XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)};
}

// A property of 32-bit items (windows or atoms), empty when it is not there.
std::vector<unsigned long> listProperty(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

bool contains(const std::vector<unsigned long>& items, unsigned long item) {
    for (unsigned long each : items)
        if (each == item) return true;
    return false;
}

// A manager that runs: the root names its check window and that window names itself (a
// manager that died leaves the root's property behind, naming a window that is gone).
bool managerRuns(Display* display, const Atoms& atoms) {
    const Window root = DefaultRootWindow(display);
    auto check = listProperty(display, root, atoms.supportingCheck, XA_WINDOW);
    if (check.empty()) return false;
    // The check window may be gone: its errors must not end the game.
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    auto self = listProperty(display, check[0], atoms.supportingCheck, XA_WINDOW);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (self.empty() || self[0] != check[0]) return false;
    return contains(listProperty(display, root, atoms.supported, XA_ATOM), atoms.fullScreen);
}

bool inFullScreenState(Display* display, Window window, const Atoms& atoms) {
    return contains(listProperty(display, window, atoms.state, XA_ATOM), atoms.fullScreen);
}

// Asks the manager to add or remove the full-screen state. A window it has not mapped yet
// carries the state in its own property, which the manager reads when it maps it.
void askFullScreen(Display* display, Window window, const Atoms& atoms, bool on) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsUnmapped) {
        if (on)
            XChangeProperty(display, window, atoms.state, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&atoms.fullScreen), 1);
        else
            XDeleteProperty(display, window, atoms.state);
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms.state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = on ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    event.xclient.data.l[1] = static_cast<long>(atoms.fullScreen);
    event.xclient.data.l[3] = 1;  // asked for by an application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

bool covers(const ScreenArea& window, const ScreenArea& area) {
    return window.x == area.x && window.y == area.y && window.width == area.width &&
           window.height == area.height;
}

// Lets the window system's events flow (GLUT hears of the new size) until `done` or the
// time is up.
template <typename Done>
bool waitFor(Done done, unsigned milliseconds) {
    const uint32_t until = realMilliseconds() + milliseconds;
    for (;;) {
        glutMainLoopEvent();
        if (done()) return true;
        if (static_cast<int32_t>(until - realMilliseconds()) <= 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

bool windowManagerKeepsFullScreen() {
    Display* display = glXGetCurrentDisplay();
    return display && managerRuns(display, atomsOf(display));
}

ScreenArea windowArea() {
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (!display || !window) return {};
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

bool windowFullScreen() {
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    return display && window && inFullScreenState(display, window, atomsOf(display));
}

bool coverArea(const ScreenArea& area) {
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (!display || !window || area.width <= 0 || area.height <= 0) return false;
    const Atoms atoms = atomsOf(display);

    if (!managerRuns(display, atoms)) {
        // Nobody else places windows here: the game does (without this a full-screen
        // window would sit at (1, 1)).
        if (covers(windowArea(), area)) return true;
        XMoveResizeWindow(display, window, area.x, area.y, static_cast<unsigned>(area.width),
                          static_cast<unsigned>(area.height));
        XFlush(display);
        return waitFor([&] { return covers(windowArea(), area); }, 1000);
    }

    auto done = [&] {
        return inFullScreenState(display, window, atoms) && covers(windowArea(), area);
    };
    if (done()) return true;
    if (!inFullScreenState(display, window, atoms)) {
        // A manager makes a window full screen on the monitor it stands on: onto the game's
        // monitor first (a plain window may be moved).
        const ScreenArea now = windowArea();
        if (now.x < area.x || now.y < area.y || now.x >= area.x + area.width ||
            now.y >= area.y + area.height) {
            XMoveWindow(display, window, area.x, area.y);
            XFlush(display);
        }
        askFullScreen(display, window, atoms, true);
        if (waitFor(done, 1500)) return true;
    }
    // Full screen, but not over the area (another monitor, or a manager that did not follow
    // a change of mode): out of full screen and in again, where the manager fits it anew.
    askFullScreen(display, window, atoms, false);
    waitFor([&] { return !inFullScreenState(display, window, atoms); }, 500);
    XMoveWindow(display, window, area.x, area.y);
    askFullScreen(display, window, atoms, true);
    return waitFor(done, 1500);
}

}  // namespace platform
