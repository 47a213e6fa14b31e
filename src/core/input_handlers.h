#pragma once
// The game's own handlers of keys, pointer motion and mouse buttons.

#include "menus/menu_action.h"

// Tab, Enter, Space and Escape drive the menus (Escape in a level pauses it); in the best
// scores' name entry the typed characters go to the name.
void gameKeyboard(unsigned char key, int x, int y);
// The arrow keys (GLUT's special keys) move the menus' highlight.
void gameSpecialKey(int key, int x, int y);
void gamePassiveMotion(int x, int y);
void gameMouse(int button, int state, int x, int y);

// What Escape does in a level: the level stays loaded and stopped, the main menu shows,
// and its "Continue" goes on where the level was left.
void pauseLevel();

// Pointer position in window pixels to menu units (80 x 60, origin bottom left) in the 4:3
// box of the display mode's size (not the window's), held at the box's edges.
void toMenuUnits(int x, int y, float& mx, float& my);

// A key or pad action in a menu screen: the screen's own handler first, then the common
// highlight among its buttons (moved, pressed, or the screen's way back).
void menuAction(MenuAction action);
