#pragma once
// The game window's icon, compiled into the game: the desktop icon's drawing at the sizes
// a title bar, a task switcher and a dock ask for, written as a C++ source that defines
// the table src/platform/window_icon.h declares.

#include <filesystem>

// Writes FILE: the icon at 16, 32, 48 and 64 pixels in the layout of the _NET_WM_ICON
// property (width, height, then 0xAARRGGBB pixels row by row, for each size in turn).
void writeWindowIconSource(const std::filesystem::path& file);
