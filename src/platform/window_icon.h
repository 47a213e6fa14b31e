#pragma once
// The game's icon for its window, in the layout of the _NET_WM_ICON property: for each
// size (16, 32, 48 and 64 pixels), its width, its height, then its pixels row by row as
// 0xAARRGGBB. The build writes the table with the data generator (oxa-data --window-icon)
// from the same drawing as the installed desktop icons, so the window has its icon whether
// the game runs installed or from the build tree.

#include <cstddef>
#include <cstdint>

namespace platform {

extern const std::uint32_t windowIcon[];
extern const std::size_t windowIconLength;

}  // namespace platform
