/*
 * Runs the settings screen: it loads its layout and backdrop, draws each item dimmed, yellow or
 * plain, and turns clicks into changes of ekran's size or depth, the texture filter mode or
 * polygon smoothing. Every effect on the display and the game goes through `actions`, which starts
 * as `gameActions` and can be replaced as a whole. findOffer fills offer_, desktop_ and
 * rectsOffered_, which draw and the pointer tests read, so it runs as the layout loads and again
 * after each size switch.
 */
#include "menus/settings_screen.h"

#include "assets/model_loader.h"
#include "assets/texture_loader.h"
#include "core/display_record.h"
#include "core/game_flow.h"
#include "menus/menu_screens.h"
#include "menus/menus.h"
#include "platform/display_mode.h"

namespace glh {

namespace {

void switchToWantedMode() {
    DisplayRecord::switchMode(ekran);
}

void readBackMode() {
    ekran.queryMode();
}

void setPolygonSmoothing(bool on) {
    if (on)
        glEnable(GL_POLYGON_SMOOTH);
    else
        glDisable(GL_POLYGON_SMOOTH);
}

// Windowed, a size fits when neither side exceeds the desktop's: on a 1920 x 1080 desktop 1024 x
// 768 fits, 2048 x 768 does not.
bool sizeCanBeHad(int width, int height) {
    // A window of its own takes any size the desktop has room for; the display never
    // switches then.
    if (windowedMode) {
        const platform::VideoMode desktop = platform::desktopMode();
        return width <= desktop.width && height <= desktop.height;
    }
    return platform::sizeAvailable(width, height);
}

settingsMenu::Resolution sizeOfDesktop() {
    const platform::VideoMode desktop = platform::desktopMode();
    return {desktop.width, desktop.height};
}

constexpr float yellow[3] = {1, 1, 0};
// A size the display cannot give: a grey, half-seen plate.
constexpr float dimmed[4] = {0.6f, 0.6f, 0.6f, 0.45f};

}  // namespace

// The order must follow the fields of Actions: switchMode, readBackMode, reloadTextures,
// setSmoothing, sizeAvailable, desktopSize.
const SettingsScreen::Actions SettingsScreen::gameActions = {
    switchToWantedMode,  readBackMode, reloadAllTextures,
    setPolygonSmoothing, sizeCanBeHad, sizeOfDesktop};

SettingsScreen menu_ust;

SettingsScreen::SettingsScreen() : MenuScreen(loadedFlags.settings) {}

settingsMenu::Current SettingsScreen::current() const {
    return {ekran.width,     ekran.height, ekran.bitsPerPixel, medium.textureFilterMode,
            opera.smoothing, desktop_};
}

void SettingsScreen::findOffer(bool layoutHasDesktopItem) {
    using namespace settingsMenu;
    for (size_t k = 0; k < resolutions.size(); ++k)
        offer_.fixedSizes[k] = actions.sizeAvailable(resolutions[k].width, resolutions[k].height);
    offer_.desktopItem = layoutHasDesktopItem;
    desktop_ = actions.desktopSize();
    // Recomputed last, so the zeroed rectangles match the offer just found.
    rectsOffered_ = rectsOffered(offer_);
}

void SettingsScreen::readTextures(int textureFilterMode) {
    loadTextureFile("MEN\\BMP_0\\menuustz.srm", background_, textureFilterMode);
}

void SettingsScreen::deleteTextures() {
    background_.deleteTexture();
}

void SettingsScreen::readLayout() {
    loadLayoutFile("MEN\\DAT\\menuust.mex", lists_, LayoutFit::backdrops);
    // A layout of the first trees ends with the back item: no list, no desktop item.
    findOffer(lists_[settingsMenu::firstItemList + settingsMenu::desktopSize].created);
    items.setAll(hoverOutside);
}

void SettingsScreen::deleteLayout() {
    for (auto& list : lists_) list.deleteList();
}

void SettingsScreen::draw() {
    // The item faces are the main menu's, which stays loaded behind this screen.
    inOverlay([this] {
        bindBackdrop(background_);
        lists_[settingsMenu::backgroundList].callList();
        const settingsMenu::Current now = current();
        for (int k = 0; k < settingsMenu::itemCount; ++k) {
            // Dimming is tested first, so an item not offered is never drawn yellow.
            if (!settingsMenu::offered(k, offer_))
                glColor4fv(dimmed);
            else if (settingsMenu::shownYellow(k, now))
                glColor3fv(yellow);
            (items.lit(k) ? menu_one.buttonLit : menu_one.buttonPlain).bind();
            lists_[settingsMenu::firstItemList + k].callList();
            // The colour is set back to white after each item, so an item that is neither dimmed
            // nor yellow draws plain.
            glColor3f(1, 1, 1);
        }
    });
}

void SettingsScreen::onHover(float mx, float my) {
    chime(items.hover(mx, my));
}

void SettingsScreen::onClick() {
    using namespace settingsMenu;
    const int item = items.clicked();
    if (item < 0) return;
    // The fixed sizes are items 0 to 2, so `item <= res1024` takes them; desktopSize is 12, last
    // in the enum, and needs its own test. The later branches take 3 to 4, 5 to 8, 9 to 10, and
    // the last only back (11).
    if (item <= res1024 || item == desktopSize) {
        const Resolution r =
            item == desktopSize ? desktop_ : resolutions[static_cast<size_t>(item - res640)];
        ekran.width = r.width;
        ekran.height = r.height;
        actions.switchMode();
        // Whatever the switch achieved, the marks show the mode in effect.
        actions.readBackMode();
        // Keeps whether the layout holds the desktop item; only the sizes and the desktop's size
        // are asked again.
        findOffer(offer_.desktopItem);
    } else if (item <= depth32) {
        ekran.bitsPerPixel = depths[static_cast<size_t>(item - depth16)];
        actions.switchMode();
        actions.reloadTextures();
    } else if (item <= filter3) {
        // filter2 (item 6) gives index 1, and filterModes[1] is mode 2.
        medium.textureFilterMode = filterModes[static_cast<size_t>(item - filter0)];
        actions.reloadTextures();
    } else if (item == smoothingOn || item == smoothingOff) {
        const bool on = item == smoothingOn;
        actions.setSmoothing(on);
        // Stored as 1 or 0, the two values shownYellow tests.
        opera.smoothing = on ? 1 : 0;
    } else {
        freeLayout();
        freeTextures();
        returnToMainMenu();
    }
    // Runs after every click, back included, so no item stays lit.
    items.setAll(hoverOutside);
}

}  // namespace glh
