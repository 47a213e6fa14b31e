// The Polish, Czech and other Central European letters X sends beyond Latin-1 reach the
// name entry as the Windows-1250 bytes the font draws and the progress file keeps.

#include <gtest/gtest.h>

#include <string>

#include "menus/records_rules.h"
#include "platform/input.h"

namespace {

TEST(Latin2Letters, EveryKeysymGivesItsWindows1250LetterAndTheNameTakesIt) {
    struct Case {
        unsigned long keysym;  // X's keysym (X11/keysym.h, Latin-2)
        unsigned char letter;  // Windows-1250
    };
    const Case cases[] = {
        {0x1b1, 0xB9}, {0x1a1, 0xA5},  // ą Ą
        {0x1e6, 0xE6}, {0x1c6, 0xC6},  // ć Ć
        {0x1ea, 0xEA}, {0x1ca, 0xCA},  // ę Ę
        {0x1b3, 0xB3}, {0x1a3, 0xA3},  // ł Ł
        {0x1f1, 0xF1}, {0x1d1, 0xD1},  // ń Ń
        {0x1b6, 0x9C}, {0x1a6, 0x8C},  // ś Ś
        {0x1bc, 0x9F}, {0x1ac, 0x8F},  // ź Ź
        {0x1bf, 0xBF}, {0x1af, 0xAF},  // ż Ż
        {0x1e8, 0xE8}, {0x1c8, 0xC8},  // č Č
        {0x1ef, 0xEF}, {0x1cf, 0xCF},  // ď Ď
        {0x1ec, 0xEC}, {0x1cc, 0xCC},  // ě Ě
        {0x1f2, 0xF2}, {0x1d2, 0xD2},  // ň Ň
        {0x1f8, 0xF8}, {0x1d8, 0xD8},  // ř Ř
        {0x1b9, 0x9A}, {0x1a9, 0x8A},  // š Š
        {0x1bb, 0x9D}, {0x1ab, 0x8D},  // ť Ť
        {0x1f9, 0xF9}, {0x1d9, 0xD9},  // ů Ů
        {0x1be, 0x9E}, {0x1ae, 0x8E},  // ž Ž
        {0x1b5, 0xBE}, {0x1a5, 0xBC},  // ľ Ľ (Slovak)
        {0x1e5, 0xE5}, {0x1c5, 0xC5},  // ĺ Ĺ
        {0x1e0, 0xE0}, {0x1c0, 0xC0},  // ŕ Ŕ
        {0x1e3, 0xE3}, {0x1c3, 0xC3},  // ă Ă (Romanian)
        {0x1ba, 0xBA}, {0x1aa, 0xAA},  // ş Ş
        {0x1fe, 0xFE}, {0x1de, 0xDE},  // ţ Ţ
        {0x1f5, 0xF5}, {0x1d5, 0xD5},  // ő Ő (Hungarian)
        {0x1fb, 0xFB}, {0x1db, 0xDB},  // ű Ű
        {0x1f0, 0xF0}, {0x1d0, 0xD0},  // đ Đ (Croatian)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keysym);
        ASSERT_EQ(platform::windows1250OfLatin2Keysym(c.keysym), c.letter);
        std::string name;
        EXPECT_EQ(typeIntoName(name, c.letter), NameKey::changed);
        EXPECT_EQ(name, std::string(1, static_cast<char>(c.letter)));
    }
    // ó and Ó are Latin-1 and come through GLUT's own keyboard callback; plain letters,
    // Return and keys without a letter are not taken twice.
    // Nor are the caron and other dead keys, or Latin-2's signs (˘ ˇ ˝).
    for (unsigned long other :
         {0xf3ul, 0xd3ul, 0xe1ul, 0x61ul, 0xff0dul, 0ul, 0xfe5aul, 0x1a2ul, 0x1b7ul, 0x1bdul})
        EXPECT_EQ(platform::windows1250OfLatin2Keysym(other), 0) << other;
}

}  // namespace
