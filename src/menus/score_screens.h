#pragma once
// After a level: the summary (9) with the points earned, and the best scores (10) with the
// name entry and a tab for each difficulty.

#include <array>
#include <string>

#include "assets/display_list.h"
#include "assets/tex_object.h"
#include "game/progress_file.h"
#include "menus/button_row.h"
#include "menus/menu_layouts.h"
#include "menus/menu_screen.h"
#include "menus/records_rules.h"

namespace glh {

class SummaryScreen : public MenuScreen {
  public:
    SummaryScreen();
    void draw() override;
    void onHover(float mx, float my) override;
    void onClick() override;

    ButtonRow buttons{summaryMenu::buttons, hoverOutside};

  protected:
    void readTextures(int textureFilterMode) override;
    void deleteTextures() override;
    void readLayout() override;
    void deleteLayout() override;

  private:
    tex_object_2D pictures_;    // menupods
    tex_object_2D background_;  // menuonez
    display_list lists_[summaryMenu::listCount];
};

class RecordsScreen : public MenuScreen {
  public:
    RecordsScreen();
    void draw() override;
    void onHover(float mx, float my) override;
    void onClick() override;
    // A mouse button pressed or let go: a press on a key of the letter board types it
    // (once: the release is not a second key), anything else is the screen's click.
    void onMouseButton(bool pressed);
    // An arrow key or pad action: the letter board's while a name is being entered.
    bool act(MenuAction action);

    // A typed character, for the name entry.
    void type(unsigned char c);
    // The one-second tick: the caret blinks.
    void blink() { caretOn_ = !caretOn_; }
    // Shows the current difficulty's table again (on opening).
    void showTableOfPlay();

    ButtonRow buttons{recordsMenu::buttons, hoverOutside};
    // The table on the screen: the table of play, or another difficulty's for looking only.
    const ProgressTable& shownTable() const { return showingOther_ ? other_ : tabwyn; }

  private:
    void endNameEntry();
    void readTextures(int textureFilterMode) override;
    void deleteTextures() override;
    void readLayout() override;
    void deleteLayout() override;

    tex_object_2D background_;  // menuonez
    tex_object_2D backFace_;    // menuonex
    tex_object_2D tabs_;        // poziom
    display_list lists_[recordsMenu::listCount];
    std::array<std::string, 9> suffixes_;
    bool caretOn_ = false;
    bool showingOther_ = false;
    ProgressTable other_;
    // The letter board of the name entry, and whether it shows now.
    bool boardShown() const;
    void drawBoard();
    void finishName(int row);
    LetterBoard board_;
    int keyUnderPointer_ = -1;  // the board's key the mouse points at, -1 for none
};

extern SummaryScreen menu_pod;
extern RecordsScreen menu_wyn;

}  // namespace glh
