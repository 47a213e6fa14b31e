#include "core/input_handlers.h"

#include <GL/freeglut.h>

#include <optional>

#include "__SNG/sound_table.h"
#include "assets/layout_view.h"
#include "core/display_record.h"
#include "core/game_flow.h"
#include "core/screens.h"
#include "game/kamera.h"
#include "game/kontrol.h"
#include "menus/menu_keys.h"
#include "menus/menu_pointer.h"
#include "menus/menus.h"
#include "platform/window.h"

ScreenHandlers screenHandlers[screenCount];

const ScreenHandlers* currentScreenHandlers() {
    if (medium.screen < 0 || medium.screen >= screenCount) return nullptr;
    return &screenHandlers[medium.screen];
}

void toMenuUnits(int x, int y, float& mx, float& my) {
    windowToDesign(layoutViewOf(ekran.width, ekran.height), x, y, mx, my);
}

namespace {

std::optional<MenuAction> menuActionOfKey(unsigned char key) {
    switch (key) {
        case 9:
            return MenuAction::Next;
        case 13:
        case ' ':
            return MenuAction::Press;
        case 27:
            return MenuAction::Back;
        default:
            return std::nullopt;
    }
}

std::optional<MenuAction> menuActionOfSpecialKey(int key) {
    switch (key) {
        case GLUT_KEY_UP:
            return MenuAction::Up;
        case GLUT_KEY_DOWN:
            return MenuAction::Down;
        case GLUT_KEY_LEFT:
            return MenuAction::Left;
        case GLUT_KEY_RIGHT:
            return MenuAction::Right;
        case padPressKey:
            return MenuAction::Press;
        case padBackKey:
            return MenuAction::Back;
        default:
            return std::nullopt;
    }
}

// The best scores' name entry takes every typed character, Space and Enter among them;
// Tab and Escape still move the highlight and go back.
bool typingName(unsigned char key) {
    return medium.screen == ScreenResults && opera.editedRow >= 0 && key != 9 && key != 27;
}

}  // namespace

void gameKeyboard(unsigned char key, int x, int y) {
    (void)x;
    (void)y;
    if (key == '!') medium.showFps = !medium.showFps;
    if (key == '6') playEffect(SlotBounce);
    const auto action = menuActionOfKey(key);
    if (medium.screen == ScreenPlaying) {
        if (key == 27) pauseLevel();
    } else if (typingName(key)) {
        // Enter types the letter board's highlighted key, when it has one, and otherwise
        // finishes the name.
        // The board hears the Enter first: with a key lit it types that key (and the
        // name takes no Enter); with none, the name is finished.
        const ScreenHandlers* handlers = currentScreenHandlers();
        if (key == 13 && handlers->action) handlers->action(MenuAction::Press);
        // A '!' typed into a name also shows the frame rate, a '6' also bounces.
        typeIntoRecords(key);
    } else if (action) {
        menuAction(*action);
    }
    platform::postRedisplay();
}

void gameSpecialKey(int key, int x, int y) {
    (void)x;
    (void)y;
    if (medium.screen == ScreenPlaying) return;
    if (const auto action = menuActionOfSpecialKey(key)) menuAction(*action);
    platform::postRedisplay();
}

void menuAction(MenuAction action) {
    if (medium.screen == ScreenPlaying) return;
    const ScreenHandlers* handlers = currentScreenHandlers();
    if (!handlers) return;
    menuPointer.hidden = true;
    if (handlers->action && handlers->action(action)) return;
    highlightAction(action);
}

void pauseLevel() {
    if (medium.screen != ScreenPlaying) return;
    medium.countdownActive = 0;
    glh::kontrol.clock.gameState = stageStopped;  // the level stays loaded
    showMainMenu();
}

void gamePassiveMotion(int x, int y) {
    static int previousY = 0;  // kept across levels
    // The mouse takes over from the keys and a pad.
    menuPointer.hidden = false;
    dropHighlight();
    if (medium.screen == ScreenPlaying) {
        glh::kamera.verticalMouseDirection = y > previousY ? 1 : (y == previousY ? 0 : -1);
        previousY = y;
        return;
    }
    float mx = 0, my = 0;
    toMenuUnits(x, y, mx, my);
    menuPointer.x = mx;
    menuPointer.y = my;
    const ScreenHandlers* handlers = currentScreenHandlers();
    if (!handlers) return;
    if (handlers->hover) handlers->hover(mx, my);
    if (handlers->hoverWhole) handlers->hoverWhole(static_cast<int>(mx), static_cast<int>(my));
}

void gameMouse(int button, int state, int x, int y) {
    if (medium.screen == ScreenPlaying) return;
    const ScreenHandlers* handlers = currentScreenHandlers();
    if (handlers && handlers->click) handlers->click(button, state, x, y);
}
