#include "menus/menu_keys.h"

#include <vector>

#include "core/screens.h"
#include "menus/menu_highlight.h"
#include "menus/menu_layouts.h"
#include "menus/play_screens.h"
#include "menus/settings_screen.h"

namespace {

// Lifetime: the whole process; a screen left forgets it.
struct Highlight {
    int screen = -1;
    int button = -1;
} highlight;

// What the keys find on a screen, as it stands now.
struct KeyButtons {
    std::vector<MenuRect> rects;  // empty for a button not offered now
    int first = -1;               // lit by the first key; -1 the first in reading order
    int back = -1;                // pressed by Back; -1 when Back does nothing
};

template <typename Rects>
std::vector<MenuRect> listOf(const Rects& rects) {
    return {rects.begin(), rects.end()};
}

// The next level to play: the last one open.
int lastOpenLevel() {
    for (int k = levelMenu::levelCount - 1; k >= 0; --k)
        if (glh::menu_zrec.buttons.state(k) != LevelButtons::locked) return k;
    return -1;
}

KeyButtons keyButtonsOf(int screen) {
    switch (screen) {
        case ScreenMainMenu:
            // Escape on the main menu asks whether to quit. A level left paused (Escape, the
            // focus gone, a pad pulled out) is what the child comes back for: Continue first.
            return {listOf(mainMenu::buttons),
                    medium.currentLevel != 0 ? mainMenu::continueGame : mainMenu::newGame,
                    mainMenu::quit};
        case ScreenQuit:
            return {listOf(quitMenu::buttons), quitMenu::no, quitMenu::no};
        case ScreenSettings:
            return {listOf(settingsMenu::rectsOffered(glh::menu_ust.offer())), -1,
                    settingsMenu::back};
        case ScreenControls:
        case ScreenCredits:
            return {listOf(pageMenu::buttons), 0, 0};
        case ScreenDifficulty:
            return {listOf(difficultyMenu::buttons), difficultyMenu::easy, difficultyMenu::back};
        case ScreenLevelChoice: {
            KeyButtons keys{listOf(levelMenu::buttons), lastOpenLevel(), levelMenu::backButton};
            for (int k = 0; k < levelMenu::levelCount; ++k)
                if (glh::menu_zrec.buttons.state(k) == LevelButtons::locked)
                    keys.rects[static_cast<size_t>(k)] = MenuRect{0, 0, 0, 0};
            return keys;
        }
        case ScreenSummary:
            // Its one button leads on (to the next level, even): Escape does nothing here.
            return {listOf(summaryMenu::buttons), 0, -1};
        case ScreenResults:
            return {listOf(recordsMenu::buttons), recordsMenu::back, recordsMenu::back};
        default:
            return {};
    }
}

// The pointer, for the screen's handlers, at a point in menu units.
void pointAt(const ScreenHandlers& handlers, float x, float y) {
    if (handlers.hover) handlers.hover(x, y);
    if (handlers.hoverWhole) handlers.hoverWhole(static_cast<int>(x), static_cast<int>(y));
}

void pointAtMiddle(const ScreenHandlers& handlers, const MenuRect& r) {
    pointAt(handlers, (r.left + r.right) / 2, (r.bottom + r.top) / 2);
}

// Lights a button as the pointer entering it would, chime and all.
void light(const ScreenHandlers& handlers, const MenuRect& r, bool fromNothing) {
    // From off the screen first: the button counts as entered even when the pointer's
    // last test found it under the pointer.
    if (fromNothing) pointAt(handlers, -1, -1);
    pointAtMiddle(handlers, r);
}

// One physical click on the lit button: the press, then the release, each reaching the
// screen that shows at its moment, as a mouse's would.
void click() {
    for (int state : {0, 1}) {
        if (medium.screen == ScreenPlaying) return;
        const ScreenHandlers* handlers = currentScreenHandlers();
        if (handlers && handlers->click) handlers->click(0, state, 0, 0);
    }
}

void press(const KeyButtons& keys, int button) {
    const int screen = medium.screen;
    click();
    if (medium.screen != screen) {
        highlight = {medium.screen, -1};
        return;
    }
    // The same screen: a click leaves some buttons unlit (the settings), the highlight
    // stays on.
    const ScreenHandlers* handlers = currentScreenHandlers();
    if (handlers && highlight.button == button)
        pointAtMiddle(*handlers, keys.rects[static_cast<size_t>(button)]);
}

}  // namespace

void highlightAction(MenuAction action) {
    const ScreenHandlers* handlers = currentScreenHandlers();
    if (!handlers) return;
    if (highlight.screen != medium.screen) highlight = {medium.screen, -1};
    const KeyButtons keys = keyButtonsOf(medium.screen);
    if (keys.rects.empty()) return;

    if (action == MenuAction::Back) {
        if (keys.back < 0 || !selectable(keys.rects[static_cast<size_t>(keys.back)])) return;
        if (highlight.button != keys.back) {
            light(*handlers, keys.rects[static_cast<size_t>(keys.back)], true);
            highlight.button = keys.back;
        }
        press(keys, keys.back);
        return;
    }
    const bool nothingLit = highlight.button < 0 ||
                            highlight.button >= static_cast<int>(keys.rects.size()) ||
                            !selectable(keys.rects[static_cast<size_t>(highlight.button)]);
    const int to = movedHighlight(keys.rects, keys.first, nothingLit ? -1 : highlight.button,
                                  action);
    if (to < 0) return;
    if (nothingLit || to != highlight.button) {
        light(*handlers, keys.rects[static_cast<size_t>(to)], nothingLit);
        highlight.button = to;
        return;  // the first key, even Enter, only lights a button
    }
    if (action == MenuAction::Press) press(keys, to);
}

void dropHighlight() {
    highlight.button = -1;
}

int highlightedButton() {
    return highlight.screen == medium.screen ? highlight.button : -1;
}
