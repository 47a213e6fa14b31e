#pragma once
// The best scores' rules, apart from the drawing: the text of a row, typing a name, and the
// letter board that types it with the arrow keys or a pad.

#include <cstddef>
#include <string>
#include <vector>

#include "game/menu_language.h"
#include "menus/menu_action.h"

// What the progress file keeps of a name: what the child types is what the table shows
// after the next start.
inline constexpr std::size_t maxNameLength = 14;

// "k name suffix", filled with blanks or cut to 18 characters, then the score.
std::string recordsRowText(int k, const std::string& name, const std::string& suffix, int score);

enum class NameKey { ignored, changed, finished };

// One typed character (Windows-1250) into the name being entered: Enter (13) finishes,
// Backspace (8) takes the last character off, a character the font draws and a name may
// hold is added while the name is shorter than the limit; anything else is ignored.
NameKey typeIntoName(std::string& name, unsigned char c);

// The letter board under the name entry, for a player with a pad or only the arrow keys:
// the letters A to Z, then those of the menus' language that the progress file can hold
// (German Ä Ö Ü ß, Polish Ą Ć Ę Ł Ń Ó Ś Ź Ż, Czech Á Č Ď É Ě Í Ň Ó Ř Š Ť Ú Ů Ý Ž, French
// Â Ç É Ë Î Ô Ü, Spanish Á É Í Ó Ú Ü), boardColumns a row, then a last row of Space,
// Backspace and Done. Letters are typed as capitals, as the table shows them.

inline constexpr int boardColumns = 8;

struct BoardKey {
    enum Kind { letter, space, backspace, done };
    Kind kind = letter;
    unsigned char windows1250 = 0;       // the letter, for a letter key
    int row = 0, column = 0, width = 1;  // in key cells, row 0 on top
};

// The language's letters beyond A to Z, as Windows-1250 capitals, in the board's order.
std::vector<unsigned char> languageLetters(Language language);

std::vector<BoardKey> letterBoardKeys(Language language);

// The key an arrow (or Tab, the next in reading order) moves to from key `from`: left and
// right wrap around the row, up and down go to the key of the row above or below nearest
// in its middle, and stop at the top and bottom rows; Tab wraps to the first key.
int movedOnBoard(const std::vector<BoardKey>& keys, int from, MenuAction action);

// The board's state during one name entry. Nothing is highlighted until the player moves
// on it (or presses with the pad); then Enter (the pad's A) types the highlighted key. A
// key typed on the keyboard takes the highlight away again, so that the keyboard's Enter
// finishes the name as it always did.
class LetterBoard {
  public:
    explicit LetterBoard(Language language = Language::english);
    const std::vector<BoardKey>& keys() const { return keys_; }
    // The highlighted key, -1 for none.
    int highlighted() const { return highlighted_; }
    // A new name entry begins, in the menus' language.
    void start(Language language);

    // A key or pad action on the board during the entry of `name`: what became of the name,
    // or nothing when the action is not the board's (Back on an empty name: the screen's own
    // way back).
    struct Result {
        bool taken;
        NameKey name;
    };
    Result act(MenuAction action, std::string& name);
    // A character typed on the keyboard (Windows-1250). Enter finishes the name unless a
    // key is highlighted (then the Press that came, or comes, with it types that key);
    // the Enter of the very press that lit the board still finishes.
    NameKey type(std::string& name, unsigned char c);
    // A mouse click on key `key`: types it, as the pad's A would, and takes the keys'
    // highlight away (the mouse has taken over, so the keyboard's Enter finishes again).
    NameKey click(int key, std::string& name);
    // The mouse moved: the keys' highlight goes, and the next key or pad press starts again
    // from the first key.
    void dropHighlight() {
        highlighted_ = -1;
        litByPress_ = false;
    }

  private:
    NameKey pressKey(const BoardKey& key, std::string& name);
    std::vector<BoardKey> keys_;
    int highlighted_ = -1;
    bool litByPress_ = false;  // the highlight came with the last press, nothing since
};

// Where the board and the table stand while the board shows, in menu units (80 x 60, y up):
// the table's rows drawn smaller on the left, the keys on the right, clear of each other,
// of the tabs below and of the screen's edges.
namespace letterBoardPlace {
inline constexpr float tableScale = 0.55f;  // of the font's usual size
inline constexpr float tableX = 4;
inline constexpr float left = 44, top = 55;  // the top left key's top left corner
inline constexpr float pitch = 4.3f, keySize = 4.0f;
inline constexpr float letterScale = 0.65f;
struct Box {
    float left, right, bottom, top;
};
// The key's box: its cells, less the gap between keys.
Box keyBox(const BoardKey& key);
// The key whose box holds the menu point (mx, my), -1 for none (the gaps between keys
// too).
int keyAt(const std::vector<BoardKey>& keys, float mx, float my);
// The right edge of a table row's ink drawn small (18 characters and a score of up to six
// digits).
float tableRight();
}  // namespace letterBoardPlace
