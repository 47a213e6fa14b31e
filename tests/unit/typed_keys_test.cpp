#include "platform/typed_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/font_text.h"

namespace {

using platform::TypedKeys;
using platform::windows1250OfLatin1;

// The bytes a row of keys, handed over by GLUT as Latin-1, becomes.
std::string typed(const std::vector<unsigned char>& keys) {
    TypedKeys typedKeys;
    std::string out;
    for (unsigned char key : keys) out += typedKeys.take(key);
    return out;
}

TEST(TypedKeys, LatinOneBytesBecomeTheSameLetterInWindows1250OrTheNearest) {
    struct Case {
        unsigned char latin1, windows1250;
        const char* what;
    };
    const Case cases[] = {
        {'a', 'a', "ASCII"},       {13, 13, "Enter"},     {27, 27, "Escape"},
        {8, 8, "Backspace"},       {0xF3, 0xF3, "ó"},     {0xD3, 0xD3, "Ó"},
        {0xE4, 0xE4, "ä"},         {0xC4, 0xC4, "Ä"},     {0xF6, 0xF6, "ö"},
        {0xFC, 0xFC, "ü"},         {0xDC, 0xDC, "Ü"},     {0xDF, 0xDF, "ß"},
        {0xE9, 0xE9, "é"},         {0xC9, 0xC9, "É"},     {0xE1, 0xE1, "á"},
        {0xED, 0xED, "í"},         {0xFA, 0xFA, "ú"},     {0xFD, 0xFD, "ý"},
        {0xE7, 0xE7, "ç"},         {0xC7, 0xC7, "Ç"},     {0xE2, 0xE2, "â"},
        {0xEE, 0xEE, "î"},         {0xF4, 0xF4, "ô"},     {0xEB, 0xEB, "ë"},
        {0xF1, 'n', "ñ is ń"},     {0xD1, 'N', "Ñ is Ń"}, {0xE0, 'a', "à is ŕ"},
        {0xC0, 'A', "À is Ŕ"},     {0xE8, 'e', "è is č"}, {0xC8, 'E', "È is Č"},
        {0xEA, 'e', "ê is ę"},     {0xF9, 'u', "ù is ů"}, {0xFB, 'u', "û is ű"},
        {0xE6, 'a', "æ is ć"},     {0xF5, 'o', "õ is ő"}, {0xF8, 'o', "ø is ř"},
        {0xE5, 'a', "å is ĺ"},     {0xEC, 'i', "ì is ě"}, {0xEF, 'i', "ï is ď"},
        {0xF0, 'd', "ð is đ"},     {0xFE, 't', "þ is ţ"}, {0xFF, 'y', "ÿ is ˙"},
        {0xBF, '?', "¿ is ż"},     {0xA1, '!', "¡ is ˇ"}, {0xA3, 0, "£ is Ł"},
        {0xA5, 0, "¥ is Ą"},       {0xB9, 0, "¹ is ą"},   {0xAF, 0, "¯ is Ż"},
        {0x9C, 0, "a C1 control"},
    };
    for (const Case& c : cases) EXPECT_EQ(windows1250OfLatin1(c.latin1), c.windows1250) << c.what;
    // No Latin-1 byte ever arrives as another accented letter (ñ as ń, ¿ as ż): those come
    // only from their own keys.
    for (int b = 0x80; b < 0x100; ++b) {
        const unsigned char c = windows1250OfLatin1(static_cast<unsigned char>(b));
        EXPECT_FALSE(c > 0x7f && c != b) << b;
    }
    // Every Latin-1 letter (0xC0 to 0xFF but × and ÷) reaches a name as a letter.
    for (int b = 0xC0; b < 0x100; ++b) {
        if (b == 0xD7 || b == 0xF7) continue;
        EXPECT_TRUE(gameFont::acceptedInName(windows1250OfLatin1(static_cast<unsigned char>(b))))
            << b;
    }
}

TEST(TypedKeys, ADeadAccentJoinsTheLetterAfterIt) {
    EXPECT_EQ(typed({0xB4, 'o'}), "\xF3");                 // ´ o: ó (Spanish, Czech)
    EXPECT_EQ(typed({0xB4, 'O', 'k'}), "\xD3k");           // Ók
    EXPECT_EQ(typed({0xB4, 'z', 0xB4, 's'}), "\x9F\x9C");  // ź ś
    EXPECT_EQ(typed({0xA8, 'u'}), "\xFC");                 // ¨ u: ü (German keyboards' dead key)
    EXPECT_EQ(typed({0xB8, 'c'}), "\xE7");                 // ¸ c: ç
    EXPECT_EQ(typed({0xB4, ' '}), "\xB4");                 // ´ and space: the accent alone
    EXPECT_EQ(typed({0xB4, 'x'}), "\xB4x");                // nothing to join: both, in order
    EXPECT_EQ(typed({0xB4, 13}), "\xB4\r");                // Enter still ends the name
    EXPECT_EQ(typed({0xB4, 0xF1}), "\xB4n");               // ñ, made n, takes no accent (not ń)
    EXPECT_EQ(typed({0xB4, 0xA8, 'a'}), "\xB4\xE4");       // a second accent is held instead
    EXPECT_EQ(typed({'n', 0xF1, 0xBF, 'o'}), "nn?o");      // Spanish n ñ ¿ o
}

}  // namespace
