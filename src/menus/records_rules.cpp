/*
 * Holds the best scores' rules apart from drawing: formatting a row, applying one typed character
 * to a name, building the letter board's keys for a language, moving over them and placing them in
 * menu units. LetterBoard ties these together: act takes arrow and pad actions, type takes
 * keyboard characters and click takes mouse hits found by keyAt. Every path ends in typeIntoName
 * or a finished result. Its highlight and litByPress_ decide whether Enter types the lit key or
 * finishes the name.
 */
#include "menus/records_rules.h"

#include <algorithm>
#include <cstdlib>

#include "game/font_text.h"

std::string recordsRowText(int k, const std::string& name, const std::string& suffix, int score) {
    // The 19 blanks let even the shortest start reach 18 characters before the cut, so each score
    // starts at column 18. For example, k 3, name ANNA and suffix "-" give "3 ANNA-" and 11
    // blanks, then the score.
    std::string text = std::to_string(k) + " " + name + suffix + std::string(19, ' ');
    text.resize(18);
    return text + std::to_string(score);
}

NameKey typeIntoName(std::string& name, unsigned char c) {
    // Enter finishes whatever the name holds, even when it is empty.
    if (c == 13) return NameKey::finished;
    if (c == 8) {
        if (name.empty()) return NameKey::ignored;
        name.pop_back();
        return NameKey::changed;
    }
    // The length check comes first: a full name ignores every further character, accepted or not.
    if (name.size() >= maxNameLength || !gameFont::acceptedInName(c)) return NameKey::ignored;
    name.push_back(static_cast<char>(c));
    return NameKey::changed;
}

std::vector<unsigned char> languageLetters(Language language) {
    switch (language) {
        case Language::polish:  // Ą Ć Ę Ł Ń Ó Ś Ź Ż
            return {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
        case Language::german:  // Ä Ö Ü ß
            return {0xC4, 0xD6, 0xDC, 0xDF};
        case Language::french:  // Â Ç É Ë Î Ô Ü (à è ê ù œ have no place in the file)
            return {0xC2, 0xC7, 0xC9, 0xCB, 0xCE, 0xD4, 0xDC};
        case Language::spanish:  // Á É Í Ó Ú Ü (ñ has none)
            return {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDC};
        case Language::czech:  // Á Č Ď É Ě Í Ň Ó Ř Š Ť Ú Ů Ý Ž
            return {0xC1, 0xC8, 0xCF, 0xC9, 0xCC, 0xCD, 0xD2, 0xD3,
                    0xD8, 0x8A, 0x8D, 0xDA, 0xD9, 0xDD, 0x8E};
        case Language::english:
            break;
    }
    return {};
}

std::vector<BoardKey> letterBoardKeys(Language language) {
    std::vector<unsigned char> letters;
    for (unsigned char c = 'A'; c <= 'Z'; ++c) letters.push_back(c);
    for (unsigned char c : languageLetters(language)) letters.push_back(c);
    std::vector<BoardKey> keys;
    int k = 0;
    for (unsigned char c : letters) {
        keys.push_back({BoardKey::letter, c, k / boardColumns, k % boardColumns, 1});
        ++k;
    }
    // Rounding up means Space, Backspace and Done always start a fresh row. The 26 English letters
    // fill rows 0 to 3, and (26 + 7) / 8 puts the last row at 4. With 8 columns, Space covers
    // cells 0 to 3, Backspace 4 and 5, and Done 6 and 7.
    const int last = (k + boardColumns - 1) / boardColumns;
    keys.push_back({BoardKey::space, ' ', last, 0, boardColumns / 2});
    keys.push_back({BoardKey::backspace, 0, last, boardColumns / 2, boardColumns / 4});
    keys.push_back({BoardKey::done, 0, last, boardColumns * 3 / 4, boardColumns / 4});
    return keys;
}

int movedOnBoard(const std::vector<BoardKey>& keys, int from, MenuAction action) {
    const int count = static_cast<int>(keys.size());
    if (count == 0) return -1;
    // A from outside the keys, such as -1 for no highlight, lands on the first key.
    if (from < 0 || from >= count) return 0;
    const BoardKey& key = keys[static_cast<size_t>(from)];
    auto inRow = [&](int row) {
        std::vector<int> found;
        for (int k = 0; k < count; ++k)
            if (keys[static_cast<size_t>(k)].row == row) found.push_back(k);
        return found;
    };
    switch (action) {
        case MenuAction::Next:
            return (from + 1) % count;
        case MenuAction::Left:
        case MenuAction::Right: {
            const std::vector<int> row = inRow(key.row);
            const auto at = static_cast<int>(std::find(row.begin(), row.end(), from) - row.begin());
            const int size = static_cast<int>(row.size());
            // Left steps size - 1, which is one back modulo the row. From Space, the first of
            // Space, Backspace and Done, (0 + 2) % 3 reaches Done.
            const int step = action == MenuAction::Right ? 1 : size - 1;
            return row[static_cast<size_t>((at + step) % size)];
        }
        case MenuAction::Up:
        case MenuAction::Down: {
            const std::vector<int> row = inRow(key.row + (action == MenuAction::Down ? 1 : -1));
            if (row.empty()) return from;
            // Twice the middle, in half cells: whole numbers to compare.
            const int middle = 2 * key.column + key.width;
            int best = row.front();
            for (int k : row) {
                const BoardKey& other = keys[static_cast<size_t>(k)];
                const BoardKey& kept = keys[static_cast<size_t>(best)];
                // Only a strictly nearer key wins, so a tie keeps the leftmost. From English Space
                // (2*0+4 = 4) going up, Y gives |1 - 4| = 3 and Z gives |3 - 4| = 1, so the move
                // reaches Z.
                if (std::abs(2 * other.column + other.width - middle) <
                    std::abs(2 * kept.column + kept.width - middle))
                    best = k;
            }
            return best;
        }
        case MenuAction::Press:
        case MenuAction::Back:
            break;
    }
    return from;
}

LetterBoard::LetterBoard(Language language) : keys_(letterBoardKeys(language)) {}

void LetterBoard::start(Language language) {
    keys_ = letterBoardKeys(language);
    highlighted_ = -1;
    litByPress_ = false;
}

NameKey LetterBoard::pressKey(const BoardKey& key, std::string& name) {
    switch (key.kind) {
        case BoardKey::letter:
        case BoardKey::space:
            // Space types its blank through the same check as a typed character, so the length
            // limit and the font's acceptance apply to it too.
            return typeIntoName(name, key.windows1250);
        case BoardKey::backspace:
            return typeIntoName(name, 8);
        case BoardKey::done:
            return NameKey::finished;
    }
    return NameKey::ignored;
}

LetterBoard::Result LetterBoard::act(MenuAction action, std::string& name) {
    // Every action clears litByPress_, so only the Enter right after the lighting press can still
    // finish the name.
    litByPress_ = false;
    if (action == MenuAction::Back) {
        // The pad's B takes the last letter off; with none left the screen's way back.
        if (name.empty()) return {false, NameKey::ignored};
        return {true, typeIntoName(name, 8)};
    }
    if (highlighted_ < 0) {
        // The first press or move only lights the first key.
        highlighted_ = 0;
        // The lighting press types nothing; it is only remembered for the Enter that may come with
        // it.
        litByPress_ = action == MenuAction::Press;
        return {true, NameKey::ignored};
    }
    if (action == MenuAction::Press) {
        return {true, pressKey(keys_[static_cast<size_t>(highlighted_)], name)};
    }
    highlighted_ = movedOnBoard(keys_, highlighted_, action);
    return {true, NameKey::ignored};
}

NameKey LetterBoard::click(int key, std::string& name) {
    dropHighlight();
    if (key < 0 || key >= static_cast<int>(keys_.size())) return NameKey::ignored;
    return pressKey(keys_[static_cast<size_t>(key)], name);
}

NameKey LetterBoard::type(std::string& name, unsigned char c) {
    if (c == 13) {
        // With a key highlighted by a move, Enter types nothing here and leaves that key to the
        // Press action.
        if (highlighted_ >= 0 && !litByPress_) return NameKey::ignored;
        litByPress_ = false;
        highlighted_ = -1;
        return NameKey::finished;
    }
    litByPress_ = false;
    const NameKey result = typeIntoName(name, c);
    // Only a character that changed the name takes the highlight away; an ignored one keeps it.
    if (result != NameKey::ignored) highlighted_ = -1;
    return result;
}

namespace letterBoardPlace {

Box keyBox(const BoardKey& key) {
    const float x = left + pitch * static_cast<float>(key.column);
    const float y = top - pitch * static_cast<float>(key.row);
    // Each key covers width cells less one gap of pitch - keySize. The top left key spans x 44 to
    // 48 and y 51 to 55, and Space, four cells wide, ends at x 60.9.
    return {x, x + pitch * static_cast<float>(key.width) - (pitch - keySize), y - keySize, y};
}

int keyAt(const std::vector<BoardKey>& keys, float mx, float my) {
    for (size_t k = 0; k < keys.size(); ++k) {
        const Box b = keyBox(keys[k]);
        // Bounds are inclusive and the first key found wins, while the 0.3-unit gaps between keys
        // match no key.
        if (mx >= b.left && mx <= b.right && my >= b.bottom && my <= b.top)
            return static_cast<int>(k);
    }
    return -1;
}

float tableRight() {
    const float glyphs = 18 + 6;
    // The last of 24 glyphs starts 23 advances in and adds its own width, all scaled and measured
    // from tableX.
    return tableX + tableScale * ((glyphs - 1) * gameFont::advance + gameFont::glyphWidth);
}

}  // namespace letterBoardPlace
