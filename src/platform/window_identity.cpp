#include "platform/window_identity.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/window_icon.h"

namespace platform {

namespace {

// Must match StartupWMClass in packaging/io.github.oxa_game.oxa.desktop.
char gameClass[] = "oxa";
const char gameTitle[] = "OXA";

void setProperty(Display* display, Window window, const char* name, Atom type, int format,
                 const void* data, size_t count) {
    XChangeProperty(display, window, XInternAtom(display, name, False), type, format,
                    PropModeReplace, static_cast<const unsigned char*>(data),
                    static_cast<int>(count));
}

void setIcon(Display* display, Window window) {
    // Xlib takes 32-bit properties as longs, whatever their width on the machine.
    const std::vector<unsigned long> words(windowIcon, windowIcon + windowIconLength);
    setProperty(display, window, "_NET_WM_ICON", XA_CARDINAL, 32, words.data(), words.size());
}

// GLUT names the process and machine only when a window manager was running at glutInit;
// a dock started later still asks.
void setOwner(Display* display, Window window) {
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) != 0) return;
    setProperty(display, window, "WM_CLIENT_MACHINE", XA_STRING, 8, host, std::strlen(host));
    const long pid = getpid();
    setProperty(display, window, "_NET_WM_PID", XA_CARDINAL, 32, &pid, 1);
}

// True while a window manager has the window in (its WM_STATE is Normal or Iconic).
bool takenIn(Display* display, Window window) {
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, wmState, 0, 2, False, wmState, &type,
                                         &format, &count, &after, &data) == Success;
    const bool managed = read && data && format == 32 && count >= 1 &&
                         reinterpret_cast<const long*>(data)[0] != WithdrawnState;
    if (data) XFree(data);
    return managed;
}

// A window manager owns the WM_Sn selection of the screen it manages (ICCCM 2.8).
bool windowManagerRunning(Display* display) {
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
}

// True once a window manager has let the window go: no longer in, and back on the root
// window from its frame. Some managers drop WM_STATE before they hand the window back to
// the root; shown again inside the old frame, it would stay shown but never taken in.
bool letGo(Display* display, Window window) {
    if (takenIn(display, window)) return false;
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return true;
    if (children) XFree(children);
    return parent == root;
}

// Waits, a second at most, for the window manager to have done what `done` asks; one that
// never does costs those seconds once, at start.
template <typename Condition>
void waitFor(Condition done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!done() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

}  // namespace

void setWindowIdentity() {
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (!display || !window) return;

    XClassHint classHint = {gameClass, gameClass};
    XSetClassHint(display, window, &classHint);
    setProperty(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), 8,
                gameTitle, std::strlen(gameTitle));
    setIcon(display, window);
    setOwner(display, window);

    // GLUT waited for the window to be shown, so a window manager has taken it in without
    // its class, or is finishing doing so. Handing it back (ICCCM's withdrawal) once it is
    // in, and showing it again, makes the manager take it in anew, with the class, before
    // anything else asks it for something (full screen above all).
    if (windowManagerRunning(display) || takenIn(display, window)) {
        waitFor([&] { return takenIn(display, window); });
        XWithdrawWindow(display, window, DefaultScreen(display));
        waitFor([&] { return letGo(display, window); });
        XMapWindow(display, window);
        waitFor([&] { return takenIn(display, window); });
    }
    XFlush(display);
}

}  // namespace platform
