#pragma once
// Text of the game font, apart from the drawing: texts are single bytes in the Windows-1250
// code page, drawn in capitals from two textures of 7 x 7 glyph cells. The first holds the
// digits, A to Z, the nine Polish capitals, % ! ? and the hyphen; the second every other
// accented capital of the code page and ß (Á Č Ď É Ě Ö Ř Š Ü Ž ...), so that a name typed
// in German, French, Spanish or Czech keeps its letters. Without the second texture (an
// older data tree) those letters are drawn as their base letters: Č as C, ß as S. Also the
// filter of what a player may type into a best-score name.

#include <array>
#include <string_view>

namespace gameFont {

// The glyphs of the first texture (fontyabc).
inline constexpr int glyphCount = 50;

// The second texture's letters (fontyacc), one a cell from the top left, as Windows-1250
// capitals: Á Â Ă Ä Ç Č Ď Đ É Ë Ě Í Î Ĺ Ľ Ň Ô Ő Ö Ŕ Ř Š Ş Ť Ţ Ů Ú Ű Ü Ý Ž ß.
inline constexpr std::array<unsigned char, 32> accentedLetters{
    0xC1, 0xC2, 0xC3, 0xC4, 0xC7, 0xC8, 0xCF, 0xD0, 0xC9, 0xCB, 0xCC, 0xCD, 0xCE, 0xC5, 0xBC, 0xD2,
    0xD4, 0xD5, 0xD6, 0xC0, 0xD8, 0x8A, 0xAA, 0x8D, 0xDE, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0x8E, 0xDF};
// Their glyphs follow the first texture's: glyph firstAccentedGlyph + k is cell k of the
// second texture.
inline constexpr int firstAccentedGlyph = glyphCount;
inline constexpr int allGlyphCount = glyphCount + static_cast<int>(accentedLetters.size());
constexpr bool isAccentedGlyph(int glyph) {
    return glyph >= firstAccentedGlyph && glyph < allGlyphCount;
}
inline constexpr int gridSide = 7;          // cells across and down the texture
inline constexpr float cellSize = 0.1428f;  // of the texture, as the glyph lists use it
inline constexpr float glyphWidth = 3, glyphHeight = 5;  // menu units
inline constexpr float advance = 2.8f;                   // neighbours overlap by 0.2
inline constexpr int blankGlyph = 0;
inline constexpr int hyphenGlyph = 49;  // drawn from outside the grid, without the alpha test

// Where glyph g's cell sits in its texture, t counting up from the bottom: column c mod 7,
// row c div 7 from the top, c being g, or g - firstAccentedGlyph for the second texture.
struct GlyphCell {
    float left, right, bottom, top;
};
GlyphCell glyphCell(int glyph);

// The code page's own upper-casing: a to z, and every accented small letter to its capital
// (ą to Ą, ś to Ś, ...). Other bytes stay as they are.
unsigned char upperCase(unsigned char c);

// The letter an accented capital is drawn as without the second texture: Č is C, Ö is O,
// ß is S, Đ is D. Other bytes stay as they are.
unsigned char baseLetter(unsigned char capital);

// The glyph that draws a character (after upper-casing), or -1: such a character draws
// nothing and takes no room. Without the second texture (`accentsDrawn` false) an accented
// capital of that texture takes its base letter's glyph.
int glyphFor(unsigned char c, bool accentsDrawn = true);

// What a best-score name accepts: space, ! % ? the digits, and every letter of the code
// page the font draws, of both cases (the Latin letters, the Polish, Czech, German, French,
// Spanish ... accented letters and ß). The hyphen can be drawn but is not accepted.
bool acceptedInName(unsigned char c);

// Calls place(glyph, x) for every character of the text that has a glyph, x being its
// offset from the start of the text in menu units.
template <typename Place>
void layOutText(std::string_view text, Place&& place, bool accentsDrawn = true) {
    float x = 0;
    for (char c : text) {
        const int glyph = glyphFor(upperCase(static_cast<unsigned char>(c)), accentsDrawn);
        if (glyph < 0) continue;
        place(glyph, x);
        x += advance;
    }
}

}  // namespace gameFont
