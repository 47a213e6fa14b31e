#pragma once
// Where the keys' highlight goes among the buttons of a menu screen. Plain rules on the
// buttons' rectangles in menu units, no drawing: the arrows go to the nearest button that
// way, Tab to the next in reading order, and a screen with nothing highlighted yet lights
// its first button at the first key.

#include <span>
#include <vector>

#include "menus/menu_action.h"
#include "menus/menu_layouts.h"

// A button the highlight may stand on. A button the screen does not offer now (a locked
// level, a screen size the display cannot give) has an empty rectangle and is passed over.
constexpr bool selectable(const MenuRect& r) {
    return r.right > r.left && r.top > r.bottom;
}

// The selectable buttons in reading order: rows from the top down, left to right in a row.
// A button joins a row when its centre lies within the height of the row's first button.
std::vector<int> readingOrder(std::span<const MenuRect> buttons);

// The button an arrow goes to from `from`, among the buttons whose centre lies that way by
// more than a quarter of the size of `from` (a row drawn a little out of line stays one
// row). Those in line with `from` (overlapping it across the arrow) come first, the
// nearest along the arrow, the better aligned of two as near; with none in line, the one
// with the least distance along the arrow plus twice the offset across it. `from` itself
// when none lies that way; the first in the list on a tie.
int nearestButton(std::span<const MenuRect> buttons, int from, MenuAction arrow);

// Tab: the next selectable button in reading order after `from`, the first after the last.
int nextButton(std::span<const MenuRect> buttons, int from);

// Where the highlight stands after an action. With nothing highlighted (`from` -1 or a
// button no longer selectable) any action but Back lights `first`, or the first button in
// reading order when `first` is not selectable (-1 when none is). Press and Back leave it
// where it is.
int movedHighlight(std::span<const MenuRect> buttons, int first, int from, MenuAction action);
