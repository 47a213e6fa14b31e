#pragma once
// The common highlight: how the keys and a pad move among a menu screen's buttons, press
// one, or take the screen's way back, when the screen's own handler leaves the action. A
// highlighted button is lit, and chimes, through the screen's own pointer handler, as if
// the pointer stood in its middle; a press is the screen's own click on it.

#include "menus/menu_action.h"

// Moves the highlight on the current screen, presses the highlighted button, or goes back.
void highlightAction(MenuAction action);

// The pointer moved: the screen follows the pointer's rules again, nothing stays highlighted.
void dropHighlight();

// The button the keys have highlighted on the current screen (its index in the screen's
// layout), -1 for none.
int highlightedButton();
