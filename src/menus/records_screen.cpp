/*
 * Runs the best scores screen: a backdrop, three difficulty tabs, a back button and nine rows of
 * names and scores. During a name entry it also shows the letter board beside a smaller table. The
 * free functions are the game's entry points and forward to the single menu_wyn; typing is guarded
 * by the screen's own boardShown check. Keys, pad actions and mouse clicks on the board all edit
 * the edited row's name in tabwyn. finishName, or any button click, ends the entry and writes the
 * table to the progress file. The font's textures and glyphs are shared with the summary screen.
 */
#include <string>
#include <vector>

#include "assets/model_loader.h"
#include "assets/texture_loader.h"
#include "game/font_text.h"
#include "game/game_font.h"
#include "game/menu_language.h"
#include "menus/menu_pointer.h"
#include "menus/menus.h"
#include "menus/records_rules.h"
#include "menus/score_screens.h"

namespace glh {

RecordsScreen::RecordsScreen() : MenuScreen(loadedFlags.results) {}

void RecordsScreen::readTextures(int textureFilterMode) {
    loadTextureFile("MEN\\BMP_0\\menuonez.srm", background_, textureFilterMode);
    loadTextureFile("MEN\\BMP_0\\menuonex.srm", backFace_, textureFilterMode);
    loadTextureFile("MEN\\BMP_0\\poziom.srm", tabs_, textureFilterMode);
    gl_fonty.loadTextures(textureFilterMode);
}

void RecordsScreen::deleteTextures() {
    background_.deleteTexture();
    backFace_.deleteTexture();
    tabs_.deleteTexture();
    // The font is shared with the summary screen, so it is freed only when the summary's textures
    // are not loaded, and leaving here does not take the summary's letters.
    if (!loadedFlags.summary.textures) gl_fonty.freeTextures();
}

void RecordsScreen::readLayout() {
    loadLayoutFile("MEN\\DAT\\menuwyn.mex", lists_, LayoutFit::backdrops);
    gl_fonty.buildGlyphs();
    buttons.setAll(hoverOutside);
}

void RecordsScreen::deleteLayout() {
    for (auto& list : lists_) list.deleteList();
    // Likewise, the glyphs stay while the summary's layout is loaded.
    if (!loadedFlags.summary.model) gl_fonty.freeGlyphs();
}

void RecordsScreen::showTableOfPlay() {
    showingOther_ = false;
    // Clearing every suffix drops a caret left on a row, and the board starts over in the current
    // language.
    suffixes_.fill("");
    board_.start(gameLanguage());
}

bool RecordsScreen::boardShown() const {
    // The board shows only for rows 0 to 8, and never over another difficulty's table, since the
    // name belongs to the table of play.
    return opera.editedRow >= 0 && opera.editedRow < 9 && !showingOther_;
}

void RecordsScreen::draw() {
    inOverlay([this] {
        bindBackdrop(background_);
        lists_[recordsMenu::backgroundList].callList();
        // A light board under the rows, so that the names read well over the garden; with
        // the letter board, one under the smaller rows and one under the keys.
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1, 0.98f, 0.88f, 0.8f);
        auto lightBoard = [](float left, float right, float bottom, float top) {
            glBegin(GL_QUADS);
            glVertex2f(left, bottom);
            glVertex2f(right, bottom);
            glVertex2f(right, top);
            glVertex2f(left, top);
            glEnd();
        };
        if (boardShown()) {
            using namespace letterBoardPlace;
            // With the board showing, the table's light board ends just past the small rows' ink.
            // The keys' board spans x 43 to 79.1: the eight key columns plus one unit on each
            // side.
            lightBoard(3, tableRight() + 1, 9.5f, 56.5f);
            lightBoard(left - 1, left + pitch * boardColumns - (pitch - keySize) + 1, 9.5f, 56.5f);
        } else {
            lightBoard(3, 70, 9.5f, 56.5f);
        }
        glDisable(GL_BLEND);
        glEnable(GL_TEXTURE_2D);
        glColor3f(1, 1, 1);
        tabs_.bind();
        for (int k = 0; k < 3; ++k)
            drawLitOrPlain(lists_[recordsMenu::firstTabList + k], buttons.lit(k + 1));
        backFace_.bind();
        if (buttons.under(recordsMenu::back)) glColor3fv(underPointerTint);
        lists_[recordsMenu::backList].callList();
        glColor3f(1, 1, 1);
    });
    const int edited = opera.editedRow;
    // The caret is rewritten from caretOn_ on every frame as a trailing "-" on the edited row,
    // which recordsRowText counts within its 18 characters.
    if (edited >= 0 && edited < 9) suffixes_[static_cast<size_t>(edited)] = caretOn_ ? "-" : "";
    const ProgressTable& table = shownTable();
    const bool small = boardShown();
    for (int k = 1; k <= 9; ++k) {
        const auto row = static_cast<size_t>(k - 1);
        const std::string text =
            recordsRowText(k, table.names[row], suffixes_[row], table.scores[row]);
        if (!small) {
            gl_fonty.drawText(recordsMenu::rowX, recordsMenu::rowY(k), text);
            continue;
        }
        // Smaller, in the middle of the row's usual band.
        using namespace letterBoardPlace;
        // This centres the smaller text in the usual row band: at scale 0.55 the row rises by
        // 0.225 of a glyph's height.
        const float raise = gameFont::glyphHeight * (1 - tableScale) / 2;
        gl_fonty.drawText(tableX, static_cast<float>(recordsMenu::rowY(k)) + raise, tableScale,
                          text);
    }
    if (small) drawBoard();
}

void RecordsScreen::drawBoard() {
    using namespace letterBoardPlace;
    const std::vector<BoardKey>& keys = board_.keys();
    inOverlay([&] {
        glDisable(GL_TEXTURE_2D);
        auto quad = [](float x0, float y0, float x1, float y1) {
            glBegin(GL_QUADS);
            glVertex2f(x0, y0);
            glVertex2f(x1, y0);
            glVertex2f(x1, y1);
            glVertex2f(x0, y1);
            glEnd();
        };
        for (size_t k = 0; k < keys.size(); ++k) {
            const Box b = keyBox(keys[k]);
            // The pointer lights a key only while it is visible, so a hidden pointer resting on a
            // key adds no second highlight beside the pad's.
            const bool lit = static_cast<int>(k) == board_.highlighted() ||
                             (static_cast<int>(k) == keyUnderPointer_ && !menuPointer.hidden);
            // A dark brown edge, as the letters' outline; the highlighted key orange, as
            // the caret, with a wider edge.
            const float edge = lit ? 0.35f : 0.18f;
            glColor3f(0.24f, 0.15f, 0.14f);
            quad(b.left - edge, b.bottom - edge, b.right + edge, b.top + edge);
            if (lit)
                glColor3f(1, 0.6f, 0);
            else
                glColor3f(0.22f, 0.56f, 0.24f);
            quad(b.left, b.bottom, b.right, b.top);
            // Space, Backspace and Done show a sign in the letters' white: a bar, an arrow
            // pointing left, a tick.
            const float cx = (b.left + b.right) / 2, cy = (b.bottom + b.top) / 2;
            glColor3f(1, 1, 1);
            switch (keys[k].kind) {
                case BoardKey::space:
                    quad(cx - 3, b.bottom + 0.8f, cx + 3, b.bottom + 1.4f);
                    quad(cx - 3, b.bottom + 0.8f, cx - 2.5f, b.bottom + 2.0f);
                    quad(cx + 2.5f, b.bottom + 0.8f, cx + 3, b.bottom + 2.0f);
                    break;
                case BoardKey::backspace:
                    glBegin(GL_TRIANGLES);  // counter-clockwise, as every face drawn
                    glVertex2f(cx - 2.2f, cy);
                    glVertex2f(cx - 0.6f, cy - 1.4f);
                    glVertex2f(cx - 0.6f, cy + 1.4f);
                    glEnd();
                    quad(cx - 0.7f, cy - 0.4f, cx + 2.2f, cy + 0.4f);
                    break;
                case BoardKey::done:
                    glBegin(GL_QUADS);  // the tick's two strokes, counter-clockwise
                    glVertex2f(cx - 0.4f, cy - 1.6f);
                    glVertex2f(cx - 0.4f, cy - 0.4f);
                    glVertex2f(cx - 1.4f, cy + 0.8f);
                    glVertex2f(cx - 2.0f, cy + 0.2f);
                    glVertex2f(cx + 2.2f, cy + 1.2f);
                    glVertex2f(cx + 1.6f, cy + 1.8f);
                    glVertex2f(cx - 0.4f, cy - 0.4f);
                    glVertex2f(cx - 0.4f, cy - 1.6f);
                    glEnd();
                    break;
                case BoardKey::letter:
                    break;
            }
        }
        glColor3f(1, 1, 1);
        glEnable(GL_TEXTURE_2D);
    });
    // The letters are drawn after the overlay, centred in each box at letterScale, from the key's
    // single Windows-1250 byte.
    const float glyphW = gameFont::glyphWidth * letterScale;
    const float glyphH = gameFont::glyphHeight * letterScale;
    for (const BoardKey& key : keys) {
        if (key.kind != BoardKey::letter) continue;
        const Box b = keyBox(key);
        gl_fonty.drawText((b.left + b.right - glyphW) / 2, (b.bottom + b.top - glyphH) / 2,
                          letterScale, std::string(1, static_cast<char>(key.windows1250)));
    }
}

void RecordsScreen::onHover(float mx, float my) {
    chime(buttons.hover(mx, my));
    // The mouse moved (the keys' highlight hovers with the pointer hidden): it takes over.
    if (!menuPointer.hidden) board_.dropHighlight();
    // The board's keys are smaller than a menu unit's steps: the pointer's own position.
    keyUnderPointer_ =
        boardShown() ? letterBoardPlace::keyAt(board_.keys(), menuPointer.x, menuPointer.y) : -1;
}

void RecordsScreen::onMouseButton(bool pressed) {
    const int row = opera.editedRow;
    if (boardShown()) {
        const int key = letterBoardPlace::keyAt(board_.keys(), menuPointer.x, menuPointer.y);
        // A press on a key types it and its release only redraws. Neither reaches onClick, so a
        // click on the board never counts as a button.
        if (key >= 0) {
            if (pressed &&
                board_.click(key, tabwyn.names[static_cast<size_t>(row)]) == NameKey::finished)
                finishName(row);
            if (menuFlow().redraw) menuFlow().redraw();
            return;
        }
    }
    // Off the keys, or with no board showing, both press and release go to the buttons.
    onClick();
}

void RecordsScreen::endNameEntry() {
    if (opera.editedRow < 0) return;
    writeProgress(medium.difficulty, tabwyn);
    opera.editedRow = -1;
}

void RecordsScreen::onClick() {
    const int button = buttons.clicked();
    if (button < 0) return;
    // Any button click first ends a running entry and writes the name as it stands. As a result,
    // the board never shows over another table or after leaving.
    endNameEntry();
    if (button == recordsMenu::back) {
        freeTextures();
        freeLayout();
        buttons.setAll(hoverOutside);
        // This resets to the table of play, so the next opening does not start on another
        // difficulty's tab.
        showTableOfPlay();
        returnToMainMenu();
        return;
    }
    // Another difficulty's table is read for looking only: the table of play, and the
    // difficulty, stay as they are.
    if (button == medium.difficulty) {
        showingOther_ = false;
        return;
    }
    // The tab's button number is the difficulty that is read into other_.
    readProgressForPlay(other_, button);
    showingOther_ = true;
}

void RecordsScreen::finishName(int row) {
    // Clearing the suffix here is needed: draw rewrites only the edited row's suffix, so once
    // editedRow is -1 a caret left on would stay.
    suffixes_[static_cast<size_t>(row)] = "";
    opera.editedRow = -1;
    writeProgress(medium.difficulty, tabwyn);
}

void RecordsScreen::type(unsigned char c) {
    const int row = opera.editedRow;
    // boardShown also bounds row to 0 to 8 before it indexes tabwyn's names.
    if (!boardShown()) return;
    if (board_.type(tabwyn.names[static_cast<size_t>(row)], c) == NameKey::finished)
        finishName(row);
}

bool RecordsScreen::act(MenuAction action) {
    const int row = opera.editedRow;
    if (!boardShown()) return false;
    const LetterBoard::Result result = board_.act(action, tabwyn.names[static_cast<size_t>(row)]);
    if (result.name == NameKey::finished) finishName(row);
    // An action the board does not take (Back on an empty name, or any action with no board)
    // returns false without a redraw.
    if (result.taken && menuFlow().redraw) menuFlow().redraw();
    return result.taken;
}

RecordsScreen menu_wyn;

}  // namespace glh

void showRecords() {
    glh::menu_wyn.showTableOfPlay();
    // After a level, tabwyn stays as the level end left it, with the new row to name.
    if (medium.screen == ScreenMainMenu && opera.editedRow < 0) {
        // From the main menu: the current difficulty's table as the file keeps it.
        readProgressForPlay(tabwyn, medium.difficulty);
    }
    glh::menu_wyn.loadTextures();
    glh::menu_wyn.loadLayout();
    medium.screen = ScreenResults;
    if (menuFlow().redraw) menuFlow().redraw();
}

void typeIntoRecords(unsigned char c) {
    glh::menu_wyn.type(c);
}

bool recordsAction(MenuAction action) {
    // Off the best scores screen, no action belongs to the board.
    return medium.screen == ScreenResults && glh::menu_wyn.act(action);
}

void recordsSecond() {
    if (medium.screen == ScreenResults) glh::menu_wyn.blink();
}
