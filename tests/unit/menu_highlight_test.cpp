// The keys' highlight on the real menu layouts: where each arrow and Tab go, which button a
// first key lights, and the buttons a screen does not offer passed over.

#include "menus/menu_highlight.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "menus/settings_layout.h"

namespace {

using A = MenuAction;

// One expected arrow step: the layout's name, used only in the failure message, its buttons, the
// highlighted index before the key, the key, and the index expected after it.
struct Move {
    const char* layout;
    std::span<const MenuRect> buttons;
    int from;
    MenuAction action;
    int to;
};

// Turns a level's number, counted from 1, into its button index, so level(1) is 0 and level(10) is
// 9.
constexpr int level(int n) {
    return n - 1;
}

// Each row is checked with movedHighlight(buttons, 0, from, action); where nothing lies that way,
// the row's expected index equals its starting one.
TEST(MenuHighlight, ArrowsGoToTheNearestButtonThatWayOnEveryLayout) {
    using namespace settingsMenu;
    // Spans over each layout's rects let one Move type hold rows from layouts of different sizes
    // in a single table.
    const std::span<const MenuRect> mainButtons = mainMenu::buttons;
    const std::span<const MenuRect> quit = quitMenu::buttons;
    const std::span<const MenuRect> difficulty = difficultyMenu::buttons;
    const std::span<const MenuRect> levels = levelMenu::buttons;
    const std::span<const MenuRect> settings = settingsMenu::items;
    const std::span<const MenuRect> records = recordsMenu::buttons;
    const Move moves[] = {
        {"main", mainButtons, mainMenu::newGame, A::Down, mainMenu::continueGame},
        {"main", mainButtons, mainMenu::credits, A::Down, mainMenu::quit},
        {"main", mainButtons, mainMenu::quit, A::Up, mainMenu::credits},
        // Nothing lies that way: the highlight stays.
        {"main", mainButtons, mainMenu::newGame, A::Up, mainMenu::newGame},
        {"main", mainButtons, mainMenu::quit, A::Down, mainMenu::quit},
        {"main", mainButtons, mainMenu::settings, A::Left, mainMenu::settings},
        {"main", mainButtons, mainMenu::settings, A::Right, mainMenu::settings},
        {"quit", quit, quitMenu::yes, A::Right, quitMenu::no},
        {"quit", quit, quitMenu::no, A::Left, quitMenu::yes},
        {"quit", quit, quitMenu::no, A::Up, quitMenu::no},
        {"difficulty", difficulty, difficultyMenu::easy, A::Right, difficultyMenu::middle},
        {"difficulty", difficulty, difficultyMenu::middle, A::Right, difficultyMenu::hard},
        // Nothing in line: the nearest that way, below the row's right end.
        {"difficulty", difficulty, difficultyMenu::hard, A::Right, difficultyMenu::back},
        {"difficulty", difficulty, difficultyMenu::easy, A::Down, difficultyMenu::back},
        // The back button sits below the right end of the row: up and left both reach
        // the hard button beside it.
        {"difficulty", difficulty, difficultyMenu::back, A::Up, difficultyMenu::hard},
        {"difficulty", difficulty, difficultyMenu::back, A::Left, difficultyMenu::hard},
        {"levels", levels, level(1), A::Right, level(2)},
        {"levels", levels, level(5), A::Right, level(5)},
        {"levels", levels, level(3), A::Down, level(8)},
        {"levels", levels, level(8), A::Up, level(3)},
        {"levels", levels, level(10), A::Down, levelMenu::backButton},
        {"levels", levels, level(6), A::Down, levelMenu::backButton},
        {"levels", levels, levelMenu::backButton, A::Up, level(10)},
        {"levels", levels, levelMenu::backButton, A::Left, level(9)},
        // The settings' rows are drawn a little out of line: they stay rows.
        {"settings", settings, res1024, A::Up, desktopSize},
        {"settings", settings, res1024, A::Left, res800},
        {"settings", settings, res640, A::Right, res800},
        {"settings", settings, res640, A::Down, depth16},
        {"settings", settings, depth16, A::Down, filter0},
        {"settings", settings, filter2, A::Right, filter1},
        {"settings", settings, filter3, A::Left, filter1},
        {"settings", settings, filter0, A::Down, smoothingOn},
        {"settings", settings, smoothingOff, A::Down, back},
        {"settings", settings, back, A::Up, smoothingOff},
        {"settings", settings, smoothingOn, A::Right, smoothingOff},
        {"records", records, recordsMenu::tab1, A::Right, recordsMenu::tab2},
        {"records", records, recordsMenu::tab3, A::Right, recordsMenu::back},
        {"records", records, recordsMenu::back, A::Left, recordsMenu::tab3},
    };
    // The layout, starting index and key number are streamed into the failure message so that a
    // failing row can be found in the table.
    for (const Move& m : moves)
        EXPECT_EQ(movedHighlight(m.buttons, 0, m.from, m.action), m.to)
            << m.layout << " from " << m.from << " action " << static_cast<int>(m.action);
}

// Reading order puts index 0 last on the difficulty and records layouts, after the row of buttons,
// while the main and level layouts read in index order with the back button last.
TEST(MenuHighlight, TabFollowsTheReadingOrderAndWraps) {
    EXPECT_EQ(readingOrder(mainMenu::buttons), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(readingOrder(difficultyMenu::buttons), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(readingOrder(levelMenu::buttons),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, levelMenu::backButton}));
    EXPECT_EQ(readingOrder(recordsMenu::buttons), (std::vector<int>{1, 2, 3, 0}));
    using namespace settingsMenu;
    EXPECT_EQ(readingOrder(items),
              (std::vector<int>{desktopSize, res640, res800, res1024, depth16, depth32, filter0,
                                filter2, filter1, filter3, smoothingOn, smoothingOff, back}));

    // Next follows the reading order and wraps, so from quit, the last in the main layout's order,
    // it goes back to newGame.
    EXPECT_EQ(movedHighlight(mainMenu::buttons, 0, mainMenu::credits, A::Next), mainMenu::quit);
    EXPECT_EQ(movedHighlight(mainMenu::buttons, 0, mainMenu::quit, A::Next), mainMenu::newGame);
    // Here 1 is passed as the first button, and Next still goes by the reading order {1, 2, 3, 0}:
    // hard to back, then back wraps round to easy.
    EXPECT_EQ(movedHighlight(difficultyMenu::buttons, 1, difficultyMenu::hard, A::Next),
              difficultyMenu::back);
    EXPECT_EQ(movedHighlight(difficultyMenu::buttons, 1, difficultyMenu::back, A::Next),
              difficultyMenu::easy);
    // On the page layout, Next from button 0 stays at 0.
    EXPECT_EQ(movedHighlight(pageMenu::buttons, 0, 0, A::Next), 0);
}

// With no highlight (-1), every move key and Press lights the given first button rather than
// moving anywhere.
TEST(MenuHighlight, AFirstKeyLightsTheFirstButtonAndBackLightsNothing) {
    for (MenuAction action : {A::Up, A::Down, A::Left, A::Right, A::Next, A::Press})
        EXPECT_EQ(movedHighlight(difficultyMenu::buttons, difficultyMenu::easy, -1, action),
                  difficultyMenu::easy);
    // Back with no highlight leaves none, so the result stays -1.
    EXPECT_EQ(movedHighlight(difficultyMenu::buttons, difficultyMenu::easy, -1, A::Back), -1);
    // Press and Back leave a highlight where it is.
    EXPECT_EQ(movedHighlight(quitMenu::buttons, quitMenu::no, quitMenu::yes, A::Press),
              quitMenu::yes);
    EXPECT_EQ(movedHighlight(quitMenu::buttons, quitMenu::no, quitMenu::yes, A::Back),
              quitMenu::yes);
}

TEST(MenuHighlight, ButtonsNotOfferedArePassedOver) {
    // Levels 1 and 2 open, the rest locked.
    std::array<MenuRect, levelMenu::buttons.size()> levels = levelMenu::buttons;
    for (int k = level(3); k <= level(10); ++k) levels[static_cast<size_t>(k)] = MenuRect{0, 0, 0, 0};
    // With levels 3 to 10 passed over, the nearest button to the right of level 2 is the back
    // button.
    EXPECT_EQ(movedHighlight(levels, 0, level(2), A::Right), levelMenu::backButton);
    EXPECT_EQ(movedHighlight(levels, 0, level(1), A::Left), level(1));
    EXPECT_EQ(movedHighlight(levels, 0, level(2), A::Down), levelMenu::backButton);
    EXPECT_EQ(movedHighlight(levels, 0, levelMenu::backButton, A::Up), level(2));
    EXPECT_EQ(movedHighlight(levels, 0, level(2), A::Next), levelMenu::backButton);
    // Next wraps from the back button to level 1, skipping every zeroed level.
    EXPECT_EQ(movedHighlight(levels, 0, levelMenu::backButton, A::Next), level(1));
    // A first button not offered: the first in reading order instead.
    EXPECT_EQ(movedHighlight(levels, level(5), -1, A::Down), level(1));
    // A highlight left on a button no longer offered starts again at the first.
    EXPECT_EQ(movedHighlight(levels, level(2), level(7), A::Left), level(2));

    using namespace settingsMenu;
    // Going by the checks below, this offer leaves out res800 and desktopSize: Right from res640
    // skips to res1024, Up from res1024 finds nothing, and reading order starts at res640.
    const auto settings = rectsOffered({{true, false, true}, false});
    EXPECT_EQ(movedHighlight(settings, 0, res640, A::Right), res1024);
    EXPECT_EQ(movedHighlight(settings, 0, res1024, A::Up), res1024);
    EXPECT_EQ(readingOrder(settings).front(), res640);

    // A value-initialised array has only zero rects, so nothing is offered and both movedHighlight
    // and nextButton answer -1 instead of lighting a button.
    const std::array<MenuRect, 2> none{};
    EXPECT_EQ(movedHighlight(none, 0, -1, A::Down), -1);
    EXPECT_EQ(nextButton(none, -1), -1);
}

}  // namespace
