#pragma once
// What each screen does with the display and the pointer. The menu screens fill in their
// entries when they are built; a screen without an entry gets nothing (the loading screen
// takes no pointer input, for example).

#include "core/game_state.h"
#include "menus/menu_action.h"

// A click's `state` when the button goes down (GLUT's GLUT_DOWN); 1 when it is let go.
inline constexpr int mouseButtonPressed = 0;

struct ScreenHandlers {
    void (*draw)() = nullptr;
    // Screens 1 to 6 take the pointer in menu units as floats, 9 to 12 as whole numbers.
    void (*hover)(float mx, float my) = nullptr;
    void (*hoverWhole)(int mx, int my) = nullptr;
    void (*click)(int button, int state, int x, int y) = nullptr;
    // A key or pad action the screen handles itself (the best scores' letter board, say);
    // false leaves it to the common highlight that moves among the screen's buttons.
    bool (*action)(MenuAction action) = nullptr;
};

extern ScreenHandlers screenHandlers[screenCount];

// The handlers of the current screen, or none for a value out of range.
const ScreenHandlers* currentScreenHandlers();
