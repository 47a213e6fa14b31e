/*
 * Paints the game's desktop icon, a two-tone disc with the bee on a transparent square, turns its
 * float colours into 8-bit RGBA bytes and writes them as PNG files into a per-size icon-theme
 * folder tree.
 */
#include "desktop_icon.h"

#include <algorithm>
#include <string>

#include "menu_pictures.h"
#include "paint.h"
#include "png_dump.h"

namespace fs = std::filesystem;

namespace {

// Clamps to 0..1, then rounds to nearest: 0.5 gives 0.5 * 255 + 0.5 = 128.
unsigned char byteOf(float v) {
    return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::vector<unsigned char> desktopIconPixels(int side) {
    Image image(side, Colour{0, 0, 0, 0});
    const float s = static_cast<float>(side);
    // A disc of honey with a darker rim, so the bee reads on light and dark panels.
    image.ellipse(s / 2, s / 2, s * 0.47f, s * 0.47f, hex(0xe65100), 1.5f);
    // Drawn after the larger darker disc, it leaves a rim 0.04 of the side wide.
    image.ellipse(s / 2, s / 2, s * 0.43f, s * 0.43f, hex(0xffca28), 1.5f);
    paintBee(image, s * 0.52f, s * 0.54f, s * 0.7f);
    std::vector<unsigned char> rgba(static_cast<size_t>(side * side) * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Colour& c = image.at(x, y);
            // Row-major, four bytes a pixel; top row first, as the image's rows are.
            unsigned char* p = &rgba[static_cast<size_t>(y * side + x) * 4];
            p[0] = byteOf(c.r);
            p[1] = byteOf(c.g);
            p[2] = byteOf(c.b);
            p[3] = byteOf(c.a);
        }
    return rgba;
}

void writeDesktopIcons(const fs::path& dir) {
    for (int side : {48, 128, 256}) {
        const fs::path folder = dir / (std::to_string(side) + "x" + std::to_string(side)) / "apps";
        // Already existing folders are left as they are, so reruns just overwrite the PNGs.
        fs::create_directories(folder);
        writePng(folder / "oxa.png", side, side, desktopIconPixels(side));
    }
}
