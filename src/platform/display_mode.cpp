/*
 * Sets the game's monitor to a chosen size through RandR on a connection of its own and puts the
 * desktop back afterwards. The first query remembers the whole desktop layout and the index of the
 * game's crtc; setMode then either asks XWayland for an emulated size on the GL window's
 * connection, or builds a layout with only that crtc switched, applies it and reads it back to
 * check it. File-scope flags record what must be undone: `switched` for a changed layout, the
 * emulated size for an emulation, restoreFailed for what finishDisplay tells the watchdog.
 */
#include "platform/display_mode.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/display_layout.h"
#include "platform/display_watchdog.h"
#include "platform/randr_layout.h"

namespace platform {

namespace {

// A connection of our own: the restore must work whatever state GLUT's connection is in.
Display* connection = nullptr;
// Set once, when the connection opens; every RandR path is gated on it.
bool haveLayouts = false;
// Set before the read, so a failed read is never tried again: desktop then stays empty and
// gameCrtcIndex unset.
bool desktopKnown = false;
DisplayLayout desktop;                 // as found at start
// Every indexing of desktop.crtcs checks this first, or is reached only after setMode has checked
// it.
std::optional<size_t> gameCrtcIndex;  // the game's monitor in `desktop`
// Set just before applyLayout and cleared by a restore; restoreDesktopMode does nothing while it
// is false.
bool switched = false;
bool restoreFailed = false;
// A size XWayland emulates for the game's window, 0 x 0 when none.
int emulatedWidth = 0, emulatedHeight = 0;
bool emulationShown = true;  // false once the desktop showed the window at its own size

// Idempotent; on failure `connection` stays null and the next call tries again.
bool connect() {
    if (connection) return true;
    connection = XOpenDisplay(nullptr);
    if (!connection) return false;
    haveLayouts = randrLayoutsAvailable(connection);
    return true;
}

// The last pixmap format with that depth gives the bits, e.g. depth 24 with a 32-bit format gives
// 32; with no match the depth itself is returned.
int bitsPerPixelOfDepth(int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(connection, &count);
    int bits = depth;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
    if (formats) XFree(formats);
    return bits;
}

void rememberDesktop() {
    if (desktopKnown) return;
    desktopKnown = true;
    RandrId primary = 0;
    if (haveLayouts && readLayout(connection, desktop, &primary))
        gameCrtcIndex = gameCrtc(desktop, primary);
}

// The game's monitor as it is now.
std::optional<CrtcLayout> gameMonitorNow() {
    // Finds the crtc remembered at start in a freshly read layout; a missing or switched-off crtc
    // gives nullopt, so callers fall back.
    if (!haveLayouts || !gameCrtcIndex) return std::nullopt;
    DisplayLayout now;
    if (!readLayout(connection, now)) return std::nullopt;
    const CrtcLayout* crtc = now.crtc(desktop.crtcs[*gameCrtcIndex].crtc);
    if (!crtc || !crtc->on()) return std::nullopt;
    return *crtc;
}

void say(const std::string& line) {
    std::fprintf(stderr, "oxa: %s\n", line.c_str());
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// XWayland: the size for the game window's client alone, asked on that client's
// connection. Its own full-screen window of that size is then scaled to the monitor.
bool emulateMode(const VideoMode& wanted, const std::string& staying) {
    // Reached only from setMode, after gameCrtcIndex was checked.
    const CrtcLayout& game = desktop.crtcs[*gameCrtcIndex];
    Display* window = glXGetCurrentDisplay();
    // Asking for the monitor's own size ends any emulation: the crtc is set back to its desktop
    // mode on the window's connection.
    if (wanted.width == game.width && wanted.height == game.height) {
        if (emulatedWidth && window) setCrtcMode(window, game, game.mode);
        emulatedWidth = emulatedHeight = 0;
        return true;
    }
    auto mode = pickMode(offeredModes(connection, game), wanted.width, wanted.height,
                         modeRefresh(connection, game.mode));
    // Once emulatedSizesNotShown was called, every emulated size is reported as not offered.
    if (!mode || !emulationShown) {
        say("the display does not offer " + sizeText(wanted.width, wanted.height) + staying);
        return false;
    }
    if (!window || !setCrtcMode(window, game, mode->id)) {
        say("the display refused " + sizeText(wanted.width, wanted.height) + staying);
        return false;
    }
    emulatedWidth = wanted.width;
    emulatedHeight = wanted.height;
    return true;
}

}  // namespace

// Once connected this always returns true; the size comes from the emulated size, else the live
// monitor, else gameArea.
bool queryCurrentMode(VideoMode& mode) {
    if (!connect()) return false;
    rememberDesktop();
    const int screen = DefaultScreen(connection);
    mode.bitsPerPixel = bitsPerPixelOfDepth(DefaultDepth(connection, screen));
    if (emulatedWidth) {
        mode.width = emulatedWidth;
        mode.height = emulatedHeight;
        return true;
    }
    if (auto monitor = gameMonitorNow()) {
        mode.width = monitor->width;
        mode.height = monitor->height;
        return true;
    }
    const ScreenArea area = gameArea();
    mode.width = area.width;
    mode.height = area.height;
    return true;
}

ScreenArea gameArea() {
    if (!connect()) return {};
    if (auto monitor = gameMonitorNow()) {
        // During an emulation the area keeps the monitor's origin but takes the emulated size.
        if (emulatedWidth) return {monitor->x, monitor->y, emulatedWidth, emulatedHeight};
        return {monitor->x, monitor->y, monitor->width, monitor->height};
    }
    // No RandR: the whole screen, read fresh from the root window.
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(connection, DefaultRootWindow(connection), &root, &x, &y, &width, &height,
                 &border, &depth);
    return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

bool setMode(const VideoMode& wanted) {
    VideoMode current;
    if (!queryCurrentMode(current)) return false;
    // A depth mismatch is only reported; the size switch still goes ahead.
    if (wanted.bitsPerPixel != current.bitsPerPixel)
        say("the colour depth stays at " + std::to_string(current.bitsPerPixel) +
            " bits (X cannot change it to " + std::to_string(wanted.bitsPerPixel) + ")");
    // A size already in effect (emulated ones included) needs no switch and succeeds.
    if (wanted.width == current.width && wanted.height == current.height) return true;
    const std::string staying = "; staying at " + sizeText(current.width, current.height);
    if (!haveLayouts || !gameCrtcIndex) {
        say(std::string("the display cannot switch modes (") +
            (haveLayouts ? "no monitor is on" : "no RandR 1.3") + ")" + staying);
        return false;
    }
    const CrtcLayout& game = desktop.crtcs[*gameCrtcIndex];
    // The emulated path returns here, so it never sets `switched` or starts the watchdog.
    if (emulatesModes(connection, game)) return emulateMode(wanted, staying);
    auto mode = pickMode(offeredModes(connection, game), wanted.width, wanted.height,
                         modeRefresh(connection, game.mode));
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    screenSizeRange(connection, minWidth, minHeight, maxWidth, maxHeight);
    std::optional<DisplayLayout> target;
    if (mode) target = switchedLayout(desktop, *gameCrtcIndex, *mode, minWidth, minHeight);
    // Fails when no offered mode matches or the switched layout would exceed the screen's maximum
    // size.
    if (!target || target->width > maxWidth || target->height > maxHeight) {
        say("the display does not offer " + sizeText(wanted.width, wanted.height) + staying);
        return false;
    }
    // A target equal to the remembered desktop is reached by restoring it.
    if (sameLayout(*target, desktop)) {
        restoreDesktopMode();
        return true;
    }
    // Before the first switch: whatever ends the process from here on, the desktop comes back.
    static bool guarded = false;
    if (!guarded) {
        guarded = true;
        startDisplayWatchdog(desktop);
        std::atexit(finishDisplay);
    }
    // Set before applying, so a failed or partial apply is still undone by the restore below.
    switched = true;
    DisplayLayout reached;
    // Success only when the layout read back matches the target; anything else restores the
    // desktop.
    if (applyLayout(connection, *target) && readLayout(connection, reached) &&
        sameLayout(reached, *target))
        return true;
    restoreDesktopMode();
    say("the display refused " + sizeText(wanted.width, wanted.height) + staying);
    return false;
}

bool sizeAvailable(int width, int height) {
    const VideoMode desktopSize = desktopMode();
    // The desktop's own size counts as available even without RandR.
    if (width == desktopSize.width && height == desktopSize.height) return true;
    if (!connect() || !haveLayouts || !gameCrtcIndex) return false;
    const CrtcLayout& game = desktop.crtcs[*gameCrtcIndex];
    // Asked with refresh 0 here, while setMode passes the refresh of the desktop mode.
    if (!pickMode(offeredModes(connection, game), width, height, 0)) return false;
    // Under emulation, availability depends only on whether emulated sizes are still shown.
    if (emulatesModes(connection, game)) return emulationShown;
    // The screen must have room for the game's monitor in that size beside the others.
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    screenSizeRange(connection, minWidth, minHeight, maxWidth, maxHeight);
    const OfferedMode size{0, width, height, 0};
    const DisplayLayout target = switchedLayout(desktop, *gameCrtcIndex, size, minWidth, minHeight);
    // The same maximum bound that setMode checks before switching.
    return target.width <= maxWidth && target.height <= maxHeight;
}

void emulatedSizesNotShown() {
    emulationShown = false;
}

// Reports the remembered desktop, not the live state, so a switch made by the game does not change
// it.
VideoMode desktopMode() {
    VideoMode mode;
    if (!connect()) return mode;
    rememberDesktop();
    mode.bitsPerPixel = bitsPerPixelOfDepth(DefaultDepth(connection, DefaultScreen(connection)));
    if (gameCrtcIndex) {
        mode.width = desktop.crtcs[*gameCrtcIndex].width;
        mode.height = desktop.crtcs[*gameCrtcIndex].height;
    } else {
        mode.width = desktop.width;
        mode.height = desktop.height;
        // Without layouts, or when the layout read left the width 0, the game area's size is used.
        if (!haveLayouts || !mode.width) {
            const ScreenArea area = gameArea();
            mode.width = area.width;
            mode.height = area.height;
        }
    }
    return mode;
}

void restoreDesktopModeAndEmulation() {
    restoreDesktopMode();
    if (!emulatedWidth || !gameCrtcIndex) return;
    if (Display* window = glXGetCurrentDisplay())
        setCrtcMode(window, desktop.crtcs[*gameCrtcIndex], desktop.crtcs[*gameCrtcIndex].mode);
    // Cleared even when no GL connection is current and no mode was sent.
    emulatedWidth = emulatedHeight = 0;
}

void restoreDesktopMode() {
    if (!switched || !connection) return;
    // Cleared before the restore, so a later call, such as finishDisplay after a signal, does not
    // restore again.
    switched = false;
    std::string failure;
    if (restoreLayout(connection, desktop, failure) == RestoreResult::Failed) {
        // Remembered for finishDisplay, which then tells the watchdog that not all is well.
        restoreFailed = true;
        say(failure);
    }
}

bool modeSwitched() {
    return switched || emulatedWidth;
}

void finishDisplay() {
    restoreDesktopMode();
    // The watchdog ends at once on the word that all is well, or restores what we could not.
    dismissDisplayWatchdog(!restoreFailed);
}

}  // namespace platform
