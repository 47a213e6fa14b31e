#include "core/display_record.h"

#include <GL/freeglut.h>

#include <cstdio>

#include "assets/text_lines.h"
#include "core/main_loop.h"
#include "core/projection.h"
#include "menus/menu_pointer.h"
#include "platform/data_paths.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/held_input.h"
#include "core/screens.h"
#include "platform/display_mode.h"
#include "platform/full_screen.h"
#include "platform/input.h"
#include "platform/signals.h"
#include "platform/window.h"

void DisplayRecord::queryMode() {
    platform::VideoMode mode;
    if (platform::queryCurrentMode(mode)) {
        width = mode.width;
        height = mode.height;
        bitsPerPixel = mode.bitsPerPixel;
    } else if (width <= 0) {
        std::fprintf(stderr, "oxa: the X server did not tell the screen's size\n");
    }
    if (platform::windowOpen()) {
        // The game's screen is its window: a window of its own, or the full-screen window as
        // the desktop really shows it.
        const platform::ScreenArea window = platform::windowArea();
        if (window.width > 0 && window.height > 0) {
            width = window.width;
            height = window.height;
        }
    }
    setCentre();
}

void DisplayRecord::readScreenModeFile() {
    const char* name = "STA\\sta_scr.mtt";
    auto bytes = readDataFile(name);
    if (!bytes) {
        std::fprintf(stderr, "oxa: %s is missing; keeping the desktop display mode\n", name);
        return;
    }
    auto lines = splitLines(*bytes);
    int32_t values[4];
    for (int i = 0; i < 4; ++i) {
        auto value = i < static_cast<int>(lines.size()) ? numericField(lines[i]) : std::nullopt;
        if (!value) {
            std::fprintf(stderr, "oxa: %s:%d: not a number; keeping the desktop display mode\n",
                         displayName(name).c_str(), i + 1);
            return;
        }
        values[i] = truncateToInt(*value);
    }
    if (values[0] != 1) return;
    // No screen has a mode without pixels, and a window cannot be larger than the screen
    // it stands on (the window system refuses it, and the game would end before it began).
    if (values[1] <= 0 || values[2] <= 0 ||
        (windowedMode && (values[1] > width || values[2] > height))) {
        std::fprintf(stderr,
                     "oxa: %s: a mode of %d x %d does not fit the screen's %d x %d; keeping the "
                     "desktop display mode\n",
                     displayName(name).c_str(), values[1], values[2], width, height);
        return;
    }
    width = values[1];
    height = values[2];
    bitsPerPixel = values[3];
}

void DisplayRecord::takeScreen() {
    // From here on the game is responsible for the screen: whatever ends the process puts
    // the desktop mode back.
    platform::installSignalHandlers();
}

namespace {

bool sameSize(const platform::ScreenArea& a, const platform::ScreenArea& b) {
    return a.width == b.width && a.height == b.height;
}

// The window over the game's monitor in the mode just set. Where the desktop does not show
// the window in an emulated size (a compositor that does not scale X windows), the monitor's
// own size comes back and the window covers that.
void coverGameMonitor(int wantedWidth, int wantedHeight) {
    const platform::ScreenArea area = platform::gameArea();
    if (platform::coverArea(area)) return;
    const platform::VideoMode desktop = platform::desktopMode();
    const platform::ScreenArea shown = platform::windowArea();
    if (platform::modeSwitched() && shown.width == desktop.width &&
        shown.height == desktop.height && !sameSize(area, shown)) {
        std::fprintf(stderr, "oxa: the desktop does not show the game's window at %dx%d; staying at %dx%d\n",
                     wantedWidth, wantedHeight, desktop.width, desktop.height);
        platform::restoreDesktopModeAndEmulation();
        platform::emulatedSizesNotShown();
        platform::coverArea(platform::gameArea());
    }
}

}  // namespace

void DisplayRecord::switchMode(const DisplayRecord& wanted) {
    holdInput();
    struct Release {
        ~Release() { releaseInput(); }
    } release;
    int w = wanted.width;
    int h = wanted.height;
    if (!windowedMode) {
        platform::setMode({w, h, wanted.bitsPerPixel});
        // Where the mode was not offered the window covers the game's monitor as it is. The
        // window manager, where one runs, fits a full-screen window itself: the window is
        // never resized by hand then, which would take it out of full screen.
        coverGameMonitor(w, h);
        const platform::ScreenArea window = platform::windowArea();
        w = window.width;
        h = window.height;
    } else if (w > 0 && h > 0) {
        glutReshapeWindow(w, h);
    } else {
        // The screen's size could not be read: the window keeps the size it was made with
        // (a window of no size is refused by the X server, which would end the game).
        const platform::ScreenArea window = platform::windowArea();
        w = window.width;
        h = window.height;
    }
    menuPointer.x = static_cast<float>(w / 2);
    menuPointer.y = static_cast<float>(h / 2);
    // The pointer at the window's centre, where the flight reads "no turn, no climb". Warped
    // before the events are processed below, so the menus, not the flight, hear of the move.
    platform::input().setCursor(w / 2, h / 2);
    glViewport(0, 0, w, h);
    projection.aspect = static_cast<float>(w) / static_cast<float>(h);
    glutMainLoopEvent();
    loadMenuPointer();
    drawOneFrame();
}

void followWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width == ekran.width && height == ekran.height) return;
    // A window the player resized, or a full-screen window the desktop fitted anew: the
    // 3-D view and the menus' box follow it (the menus refit at the next frame).
    ekran.width = width;
    ekran.height = height;
    ekran.setCentre();
    glViewport(0, 0, width, height);
    if (medium.screen == ScreenPlaying) setPlayPerspective();
}

void DisplayRecord::restoreMode() {
    platform::restoreDesktopModeAndEmulation();
}
