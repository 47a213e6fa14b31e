/*
 * Turns the desktop icon's drawing into a compiled-in window icon table: iconPixels shrinks a
 * four-times-larger drawing to each size, iconProperty joins the sizes into one word list, and
 * writeWindowIconSource prints that list as a C++ array and its length.
 */
#include "window_icon_source.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "desktop_icon.h"

namespace fs = std::filesystem;

namespace {

// The drawing's outlines have a fixed width in pixels, which would swamp a 16-pixel bee:
// each size is drawn four times larger and averaged down, weighting colour by coverage.
std::vector<std::uint32_t> iconPixels(int side) {
    const int scale = 4;
    const int large = side * scale;
    const std::vector<unsigned char> rgba = desktopIconPixels(large);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    // Each pixel is four RGBA bytes in rows of `large` pixels; for side 16, sample
                    // (x 1, y 0, dx 0, dy 0) starts at byte (0·64 + 4)·4 = 16.
                    const unsigned char* p =
                        &rgba[static_cast<size_t>((y * scale + dy) * large + x * scale + dx) * 4];
                    // Colour is weighted by alpha so clear samples add nothing: two red samples at
                    // alpha 255 and fourteen at 0 give red 255 and alpha 510/16 + 0.5, stored as
                    // 32.
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            const auto channel = [a](double weighted) {
                // With no coverage at all the colour is 0 rather than a division by zero.
                return a > 0 ? static_cast<std::uint32_t>(weighted / a + 0.5) : 0u;
            };
            const auto alpha = static_cast<std::uint32_t>(a / (scale * scale) + 0.5);
            pixels.push_back(alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b));
        }
    return pixels;
}

std::vector<std::uint32_t> iconProperty() {
    std::vector<std::uint32_t> words;
    // Each size adds 2 + side² words, so the table holds 7688.
    for (int side : {16, 32, 48, 64}) {
        words.push_back(static_cast<std::uint32_t>(side));
        words.push_back(static_cast<std::uint32_t>(side));
        const std::vector<std::uint32_t> pixels = iconPixels(side);
        words.insert(words.end(), pixels.begin(), pixels.end());
    }
    return words;
}

}  // namespace

void writeWindowIconSource(const fs::path& file) {
    const std::vector<std::uint32_t> words = iconProperty();
    // Written beside and renamed over, so an interrupted build never compiles half a table.
    const fs::path partial = fs::path(file).concat(".partial");
    {
        std::ofstream out(partial);
        out << "// Written by oxa-data --window-icon from the desktop icon's drawing.\n"
               "#include \"platform/window_icon.h\"\n\n"
               "namespace platform {\n\n"
               "const std::uint32_t windowIcon[] = {\n";
        char word[16];
        for (size_t i = 0; i < words.size(); ++i) {
            std::snprintf(word, sizeof word, "0x%08x,", static_cast<unsigned>(words[i]));
            // Eight words a line, indented before the first and broken after the eighth.
            out << (i % 8 == 0 ? "    " : " ") << word << (i % 8 == 7 ? "\n" : "");
        }
        out << (words.size() % 8 == 0 ? "" : "\n")
            << "};\nconst std::size_t windowIconLength = " << words.size() << ";\n\n"
            << "}  // namespace platform\n";
        // Failing here throws before the rename, leaving FILE as it was.
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, file);
}
