// The best scores' rows, the name entry and its letter board.

#include "menus/records_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/font_text.h"

namespace {

TEST(RecordsRows, NameAndSuffixFillEighteenCharactersBeforeTheScore) {
    EXPECT_EQ(recordsRowText(1, "ALA", "", 1875), "1 ALA             1875");
    EXPECT_EQ(recordsRowText(3, "ALA", "-", 20), "3 ALA-            20");
    EXPECT_EQ(recordsRowText(9, "", "", 0), "9                 0");
    // A long name pushes the caret out of view and is cut.
    EXPECT_EQ(recordsRowText(2, "KASIAKOWALSK", "-", 700), "2 KASIAKOWALSK-   700");
    EXPECT_EQ(recordsRowText(2, "KASIAKOWALSKA123", "-", 700), "2 KASIAKOWALSKA123700");
    EXPECT_EQ(recordsRowText(2, "KASIAKOWALSKA12345", "", 700), "2 KASIAKOWALSKA123700");
}

TEST(NameEntry, KeepsAtMostWhatTheProgressFileKeeps) {
    std::string name;
    for (char c : std::string("ABCDEFGHIJKLMNOP"))
        typeIntoName(name, static_cast<unsigned char>(c));
    EXPECT_EQ(name, "ABCDEFGHIJKLMN");
    EXPECT_EQ(name.size(), maxNameLength);
    EXPECT_EQ(typeIntoName(name, 'Z'), NameKey::ignored);
    EXPECT_EQ(typeIntoName(name, 8), NameKey::changed);
    EXPECT_EQ(name, "ABCDEFGHIJKLM");
    EXPECT_EQ(typeIntoName(name, 13), NameKey::finished);
    EXPECT_EQ(name, "ABCDEFGHIJKLM");
}

TEST(NameEntry, BackspaceOnAnEmptyNameAndRefusedCharacters) {
    std::string name;
    EXPECT_EQ(typeIntoName(name, 8), NameKey::ignored);
    for (unsigned char c : {'-', '\t', '\x1b', '@', '/', '\x7f'})
        EXPECT_EQ(typeIntoName(name, c), NameKey::ignored) << int(c);
    EXPECT_EQ(name, "");
    for (unsigned char c : {'a', 'Z', '7', ' ', '!', '?', '%'})
        EXPECT_EQ(typeIntoName(name, c), NameKey::changed) << int(c);
    EXPECT_EQ(name, "aZ7 !?%");
}

TEST(NameEntry, PolishLettersInWindows1250) {
    std::string name;
    // ą ś ż Ł Ó in Windows-1250.
    for (unsigned char c : {0xb9, 0x9c, 0xbf, 0xa3, 0xd3})
        EXPECT_EQ(typeIntoName(name, c), NameKey::changed) << int(c);
    EXPECT_EQ(name, "\xb9\x9c\xbf\xa3\xd3");
}

TEST(NameEntry, EveryLetterOfTheCodePageTheFontDraws) {
    // Jürgen, Čapek, Łucja, Ñandú as typed (ñ arrives as n), ß, Ř, Ő, Ţ.
    const std::string names[] = {"J\xfcrgen", "\xc8\x61pek",  "\xa3ucja",
                                 "Nand\xfa",  "Stra\xdf\x65", "\xd8\xf5\xde"};
    for (const std::string& typed : names) {
        std::string name;
        for (char c : typed)
            EXPECT_EQ(typeIntoName(name, static_cast<unsigned char>(c)), NameKey::changed);
        EXPECT_EQ(name, typed);
    }
}

// The letters each language's board offers beyond A to Z, as the player reads them.
TEST(LetterBoard, EachLanguageOffersItsLettersThatTheFileHolds) {
    struct Case {
        Language language;
        std::vector<unsigned char> letters;
    };
    const Case cases[] = {
        {Language::english, {}},
        {Language::german, {0xC4, 0xD6, 0xDC, 0xDF}},                                // Ä Ö Ü ß
        {Language::polish, {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF}},  // Ą ... Ż
        {Language::czech,  // Á Č Ď É Ě Í Ň Ó Ř Š Ť Ú Ů Ý Ž
         {0xC1, 0xC8, 0xCF, 0xC9, 0xCC, 0xCD, 0xD2, 0xD3, 0xD8, 0x8A, 0x8D, 0xDA, 0xD9, 0xDD,
          0x8E}},
        {Language::french, {0xC2, 0xC7, 0xC9, 0xCB, 0xCE, 0xD4, 0xDC}},  // Â Ç É Ë Î Ô Ü
        {Language::spanish, {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDC}},       // Á É Í Ó Ú Ü
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(languageCode(c.language));
        const std::vector<BoardKey> keys = letterBoardKeys(c.language);
        ASSERT_EQ(keys.size(), 26 + c.letters.size() + 3);
        for (size_t k = 0; k < 26; ++k) EXPECT_EQ(keys[k].windows1250, 'A' + k);
        for (size_t k = 0; k < c.letters.size(); ++k) {
            EXPECT_EQ(keys[26 + k].windows1250, c.letters[k]);
            // Every one is drawn by the font with a glyph of its own and taken by a name.
            EXPECT_TRUE(gameFont::acceptedInName(c.letters[k]));
            EXPECT_GT(gameFont::glyphFor(c.letters[k]), gameFont::glyphFor('Z'));
        }
        // The last row: Space, Backspace, Done, across the whole board.
        const BoardKey& space = keys[keys.size() - 3];
        const BoardKey& done = keys.back();
        EXPECT_EQ(space.kind, BoardKey::space);
        EXPECT_EQ(keys[keys.size() - 2].kind, BoardKey::backspace);
        EXPECT_EQ(done.kind, BoardKey::done);
        EXPECT_EQ(space.column, 0);
        EXPECT_EQ(done.column + done.width, boardColumns);
        EXPECT_EQ(space.row, keys[keys.size() - 4].row + 1);
        // Every key inside the board, keys never on one another, and clear of the table
        // drawn small, of the screen's right edge and of the tabs below.
        for (size_t a = 0; a < keys.size(); ++a) {
            const letterBoardPlace::Box box = letterBoardPlace::keyBox(keys[a]);
            EXPECT_GT(box.left, letterBoardPlace::tableRight() + 1);
            EXPECT_LT(box.right, 80);
            EXPECT_GT(box.bottom, 10);
            EXPECT_LE(box.top, 56);
            EXPECT_LE(keys[a].column + keys[a].width, boardColumns);
            for (size_t b = a + 1; b < keys.size(); ++b) {
                const letterBoardPlace::Box other = letterBoardPlace::keyBox(keys[b]);
                EXPECT_TRUE(box.right <= other.left || other.right <= box.left ||
                            box.top <= other.bottom || other.top <= box.bottom)
                    << a << " " << b;
            }
        }
    }
}

TEST(LetterBoard, ArrowsMoveAmongTheKeys) {
    const std::vector<BoardKey> keys = letterBoardKeys(Language::german);  // A..Z Ä Ö Ü ß
    // Rows: A-H, I-P, Q-X, Y Z Ä Ö Ü ß, then Space (0-3) Backspace (4-5) Done (6-7).
    const int space = 30, backspace = 31, done = 32;
    struct Case {
        int from;
        MenuAction action;
        int to;
    };
    const Case cases[] = {
        {0, MenuAction::Right, 1},
        {0, MenuAction::Left, 7},  // wraps in the row
        {7, MenuAction::Right, 0},
        {0, MenuAction::Down, 8},
        {8, MenuAction::Up, 0},
        {0, MenuAction::Up, 0},       // the top row stops
        {29, MenuAction::Right, 24},  // ß wraps to Y: the row is short
        {24, MenuAction::Left, 29},
        {28, MenuAction::Down, backspace},  // Ü over Backspace
        {25, MenuAction::Down, space},
        {26, MenuAction::Down, space},
        {backspace, MenuAction::Up, 28},
        {space, MenuAction::Up, 25},  // Space's middle is between Z and Ä: the first
        {done, MenuAction::Up, 29},
        {done, MenuAction::Down, done},
        {done, MenuAction::Right, space},
        {backspace, MenuAction::Left, space},
        {23, MenuAction::Down, 29},  // X to ß, the nearest in the short row
        {done, MenuAction::Next, 0},
        {5, MenuAction::Next, 6},
        {-1, MenuAction::Down, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(movedOnBoard(keys, c.from, c.action), c.to)
            << c.from << " " << static_cast<int>(c.action);
}

TEST(LetterBoard, APadTypesANameAndFinishesIt) {
    LetterBoard board;
    board.start(Language::czech);
    std::string name;
    using enum MenuAction;
    // The first action only lights A; then A is typed, then Č (A..Z, Á, Č: key 27).
    EXPECT_EQ(board.act(Press, name).name, NameKey::ignored);
    EXPECT_EQ(board.highlighted(), 0);
    EXPECT_EQ(board.act(Press, name).name, NameKey::changed);
    EXPECT_EQ(name, "A");
    for (MenuAction a : {Down, Down, Down, Right, Right, Right, Press}) board.act(a, name);
    EXPECT_EQ(name, "A\xc8");  // AČ
    // B takes the last letter off; on an empty name it is the screen's way back.
    EXPECT_TRUE(board.act(Back, name).taken);
    EXPECT_TRUE(board.act(Back, name).taken);
    EXPECT_EQ(name, "");
    EXPECT_FALSE(board.act(Back, name).taken);
    // The name stops at the file's length; Space, then Backspace and Done on the last row.
    for (int k = 0; k < 20; ++k) board.act(Press, name);
    EXPECT_EQ(name, std::string(maxNameLength, '\xc8'));
    for (int k = 0; k < 10; ++k) board.act(Down, name);
    EXPECT_EQ(board.keys()[static_cast<size_t>(board.highlighted())].kind, BoardKey::space);
    EXPECT_EQ(board.act(Press, name).name, NameKey::ignored);  // full
    board.act(Right, name);
    EXPECT_EQ(board.act(Press, name).name, NameKey::changed);
    EXPECT_EQ(board.act(Left, name).name, NameKey::ignored);
    EXPECT_EQ(board.act(Press, name).name, NameKey::changed);
    EXPECT_EQ(name, std::string(maxNameLength - 1, '\xc8') + " ");
    board.act(Left, name);  // to Done, wrapping
    EXPECT_EQ(board.act(Press, name).name, NameKey::finished);
}

TEST(LetterBoard, TheKeyboardsEnterFinishesUnlessAKeyIsHighlighted) {
    using enum MenuAction;
    // Enter may reach the board both as a typed 13 and as a Press, in either order.
    {
        LetterBoard board;  // typing only: Enter finishes
        std::string name;
        board.type(name, 'a');
        EXPECT_EQ(board.type(name, 13), NameKey::finished);
    }
    {
        LetterBoard board;  // the Press of that Enter lit the board first: still finishes
        std::string name = "a";
        board.act(Press, name);
        EXPECT_EQ(board.type(name, 13), NameKey::finished);
    }
    {
        LetterBoard board;  // moved on the board: Enter types the key, not finishes
        std::string name;
        board.act(Down, name);
        board.act(Right, name);
        EXPECT_EQ(board.type(name, 13), NameKey::ignored);
        EXPECT_EQ(board.act(Press, name).name, NameKey::changed);
        EXPECT_EQ(board.type(name, 13), NameKey::ignored);
        EXPECT_EQ(name, "B");
        // A letter typed on the keyboard hides the highlight: Enter finishes again.
        EXPECT_EQ(board.type(name, 'x'), NameKey::changed);
        EXPECT_EQ(board.highlighted(), -1);
        EXPECT_EQ(board.type(name, 13), NameKey::finished);
        EXPECT_EQ(name, "Bx");
    }
}

}  // namespace
