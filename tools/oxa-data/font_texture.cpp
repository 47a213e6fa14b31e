#include "font_texture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "art_tools.h"
#include "game/font_text.h"
#include "text_art.h"

namespace {

constexpr int side = 1024;
constexpr float stretch = 5.0f / 3;  // the cell is square, the quad 3 wide and 5 high
const Colour caretColour = hex(0xff9800);

// Paints a glyph's text into cell `cell` of a font texture (not yet flipped, y down).
void paintCell(Image& image, int cell, const std::string& text) {
    const float size = static_cast<float>(side) / gameFont::gridSide;
    const float capHeight = size * 0.5f;
    const float outline = size * 0.035f;
    const TextStyle style{hex(0xffffff), hex(0xffe082), hex(0x3e2723), outline};
    const float left = static_cast<float>(cell % gameFont::gridSide) * size;
    const float top = static_cast<float>(cell / gameFont::gridSide) * size;
    // Room for accents above the capitals and a tail below; a wide letter is narrowed
    // rather than cut.
    const float room = size - 2 * outline - 10;
    TextMask mask = setText(text, capHeight, stretch);
    if (static_cast<float>(mask.width) > room)
        mask = setText(text, capHeight, stretch * room / static_cast<float>(mask.width));
    const float baseline = top + size * 0.76f;
    paintText(image, mask, left + (size - static_cast<float>(mask.width)) / 2, baseline, style);
}

}  // namespace

std::string fontCellText(int glyph) {
    static const char* const polish[] = {"Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
    if (glyph == 0) return " ";
    if (glyph >= 1 && glyph <= 9) return std::string(1, static_cast<char>('0' + glyph));
    if (glyph == 10) return "0";
    if (glyph >= 11 && glyph <= 36) return std::string(1, static_cast<char>('A' + glyph - 11));
    if (glyph >= 37 && glyph <= 45) return polish[glyph - 37];
    if (glyph == 46) return "%";
    if (glyph == 47) return "!";
    if (glyph == 48) return "?";
    // Comic Neue has no T with a cedilla: Ţ shows as Ț, its comma below, the form Romanian
    // writes it in.
    static const char* const accented[] = {"Á", "Â", "Ă", "Ä", "Ç", "Č", "Ď", "Đ", "É", "Ë", "Ě",
                                           "Í", "Î", "Ĺ", "Ľ", "Ň", "Ô", "Ő", "Ö", "Ŕ", "Ř", "Š",
                                           "Ş", "Ť", "Ț", "Ů", "Ú", "Ű", "Ü", "Ý", "Ž", "ß"};
    static_assert(std::size(accented) == gameFont::accentedLetters.size());
    if (gameFont::isAccentedGlyph(glyph)) return accented[glyph - gameFont::firstAccentedGlyph];
    return "";
}

Image fontTexture() {
    Image image(side, Colour{0, 0, 0, 0});
    const float cell = static_cast<float>(side) / gameFont::gridSide;
    for (int glyph = 1; glyph < gameFont::hyphenGlyph; ++glyph)
        paintCell(image, glyph, fontCellText(glyph));
    bleedColours(image);
    // The blank cell: no ink, a solid colour.
    for (int y = 0; y < static_cast<int>(cell); ++y) {
        for (int x = 0; x < static_cast<int>(cell); ++x)
            image.at(x, y) = {caretColour.r, caretColour.g, caretColour.b, 0};
    }
    return flipped(image);
}

Image accentedFontTexture() {
    Image image(side, Colour{0, 0, 0, 0});
    for (int glyph = gameFont::firstAccentedGlyph; glyph < gameFont::allGlyphCount; ++glyph)
        paintCell(image, glyph - gameFont::firstAccentedGlyph, fontCellText(glyph));
    bleedColours(image);
    return flipped(image);
}
