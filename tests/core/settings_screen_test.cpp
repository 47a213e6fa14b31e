// The settings screen as the player drives it through the game's pointer handlers, without
// a window: the screens count as loaded, what the items do to the display and the textures
// is recorded by the test's own actions, and the sizes the display can give are the test's.

#include "menus/settings_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assets/layout_view.h"
#include "core/display_record.h"
#include "core/game_state.h"
#include "core/input_handlers.h"
#include "core/screens.h"
#include "menus/menu_screens.h"
#include "menus/menus.h"

namespace {

std::string calls;
// The display the read-back finds: what the X server really shows.
int displayWidth = 0, displayHeight = 0, displayBits = 32;
// The sizes the display offers besides its desktop's own, which it always can show.
std::vector<settingsMenu::Resolution> sizesOnOffer;
settingsMenu::Resolution desktop{1024, 768};

const glh::SettingsScreen::Actions recorded = {
    [] {
        calls += "switch " + std::to_string(ekran.width) + "x" + std::to_string(ekran.height) + " ";
    },
    [] {
        calls += "read ";
        ekran.width = displayWidth;
        ekran.height = displayHeight;
        ekran.bitsPerPixel = displayBits;
    },
    [] { calls += "reload " + std::to_string(medium.textureFilterMode) + " "; },
    [](bool on) { calls += on ? "smooth " : "sharp "; },
    [](int width, int height) {
        auto same = [&](settingsMenu::Resolution r) {
            return r.width == width && r.height == height;
        };
        return same(desktop) || std::any_of(sizesOnOffer.begin(), sizesOnOffer.end(), same);
    },
    [] { return desktop; },
};

class SettingsScreen : public testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        ekran.width = displayWidth = 800;
        ekran.height = displayHeight = 600;
        ekran.bitsPerPixel = displayBits = 32;
        medium = Medium{};
        opera = Opera{};
        medium.screen = ScreenMainMenu;
        loadedFlags = LoadedFlags{};
        loadedFlags.mainMenu = loadedFlags.settings = {true, true};
        connectMenus({nullptr, nullptr, nullptr});
        glh::menu_one.buttons.setAll(0);
        glh::menu_ust.actions = recorded;
        sizesOnOffer = {{640, 480}, {800, 600}, {1024, 768}};
        desktop = {1024, 768};
        glh::menu_ust.findOffer(true);
        pointAt(20, 37);  // the main menu's settings button
        click();
        EXPECT_EQ(medium.screen, ScreenSettings);
        calls.clear();
    }
    void TearDown() override {
        glh::menu_ust.actions = glh::SettingsScreen::gameActions;
        for (auto& handlers : screenHandlers) handlers = {};
        loadedFlags = LoadedFlags{};
    }

    // The pointer at a menu position, through the window pixels of the display mode (the
    // menus' 4:3 box in the middle of a wide one).
    static void pointAt(float mx, float my) {
        int x = 0, y = 0;
        designToWindow(layoutViewOf(ekran.width, ekran.height), mx, my, x, y);
        gamePassiveMotion(x, y);
    }
    // One physical click: a press, then a release.
    static void click() {
        gameMouse(0, 0, 0, 0);
        gameMouse(0, 1, 0, 0);
    }
    static bool yellow(int item) {
        return settingsMenu::shownYellow(item, glh::menu_ust.current());
    }
    // The pointer in the middle of an item.
    static void pointAtItem(int item) {
        const MenuRect r = settingsMenu::items[static_cast<size_t>(item)];
        pointAt((r.left + r.right) / 2, (r.bottom + r.top) / 2);
    }
};

TEST_F(SettingsScreen, AResolutionSwitchesThenReadsBackSoTheMarkFollowsTheRealMode) {
    pointAt(70, 38.8f);  // 1024 x 768
    click();
    EXPECT_EQ(calls, "switch 1024x768 read ");
    EXPECT_TRUE(yellow(settingsMenu::res800));  // the display stayed at 800 x 600
    EXPECT_FALSE(yellow(settingsMenu::res1024));

    displayWidth = 1024, displayHeight = 768;
    calls.clear();
    pointAt(70, 38.8f);
    click();
    EXPECT_EQ(calls, "switch 1024x768 read ");
    EXPECT_TRUE(yellow(settingsMenu::res1024));

    // The same resolution again switches again; the mark stays.
    calls.clear();
    pointAt(70, 38.8f);
    click();
    EXPECT_EQ(calls, "switch 1024x768 read ");
    EXPECT_TRUE(yellow(settingsMenu::res1024));
    EXPECT_EQ(medium.screen, ScreenSettings);
}

TEST_F(SettingsScreen, OnTheOverlapOnly640x480Applies) {
    ekran.width = displayWidth = 1000;  // 12.5 pixels a unit: x 43.8 is pixel 547.5
    ekran.height = displayHeight = 750;
    gamePassiveMotion(548, 275);  // x 43.84, y 38
    displayWidth = 640, displayHeight = 480;
    click();
    EXPECT_EQ(calls, "switch 640x480 read ");
    EXPECT_TRUE(yellow(settingsMenu::res640));
}

TEST_F(SettingsScreen, DepthAndFilterModeReloadTexturesSmoothingOnlyFlips) {
    pointAt(42, 32.9f);  // 16 bits: stored and shown, no read-back
    click();
    EXPECT_EQ(calls, "switch 800x600 reload 1 ");
    EXPECT_EQ(ekran.bitsPerPixel, 16);
    EXPECT_TRUE(yellow(settingsMenu::depth16));

    struct Case {
        float x;
        int mode;
    };
    for (const Case c : {Case{42, 0}, Case{50.4f, 2}, Case{56, 1}, Case{62, 3}}) {
        calls.clear();
        pointAt(c.x, 27.3f);
        click();
        EXPECT_EQ(medium.textureFilterMode, c.mode);
        EXPECT_EQ(calls, "reload " + std::to_string(c.mode) + " ");
    }

    calls.clear();
    pointAt(43, 22.1f);
    click();
    EXPECT_EQ(opera.smoothing, 1);
    pointAt(60, 22.1f);
    click();
    EXPECT_EQ(opera.smoothing, 0);
    EXPECT_EQ(calls, "smooth sharp ");
    EXPECT_TRUE(yellow(settingsMenu::smoothingOff));
}

TEST_F(SettingsScreen, OnlySizesTheDisplayCanGiveTakeAClickAndTheDesktopItemAlwaysDoes) {
    using namespace settingsMenu;
    struct Case {
        const char* display;
        std::vector<Resolution> onOffer;  // besides the desktop's own size
        Resolution desktop;
        bool layoutHasDesktopItem;  // false: a layout of the first trees, thirteen lists
        // What a click on 640 x 480, 800 x 600, 1024 x 768 and the desktop item does.
        std::array<std::string, 4> calls;
    };
    const Case cases[] = {
        {"Xorg with three sizes",
         {{640, 480}, {800, 600}, {1024, 768}},
         {1024, 768},
         true,
         {"switch 640x480 read ", "switch 800x600 read ", "switch 1024x768 read ",
          "switch 1024x768 read "}},
        {"Xvfb, its one size",
         {},
         {1024, 768},
         true,
         {"", "", "switch 1024x768 read ", "switch 1024x768 read "}},
        {"a wide monitor offering the old sizes",
         {{640, 480}, {800, 600}, {1024, 768}},
         {1920, 1080},
         true,
         {"switch 640x480 read ", "switch 800x600 read ", "switch 1024x768 read ",
          "switch 1920x1080 read "}},
        {"a wide monitor offering only 800 x 600",
         {{800, 600}},
         {1920, 1080},
         true,
         {"", "switch 800x600 read ", "", "switch 1920x1080 read "}},
        {"a tree of the first release on a wide monitor",
         {{640, 480}, {800, 600}, {1024, 768}},
         {1920, 1080},
         false,
         {"switch 640x480 read ", "switch 800x600 read ", "switch 1024x768 read ", ""}},
    };
    const int sizeItems[] = {res640, res800, res1024, desktopSize};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        sizesOnOffer = c.onOffer;
        desktop = c.desktop;
        // The game at the desktop's size; a switch that works leaves it there for the next.
        ekran.width = displayWidth = c.desktop.width;
        ekran.height = displayHeight = c.desktop.height;
        glh::menu_ust.findOffer(c.layoutHasDesktopItem);
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(sizeItems[k]);
            calls.clear();
            pointAtItem(sizeItems[k]);
            // Not offered: never lit under the pointer (so no chime), and the click is lost.
            EXPECT_EQ(glh::menu_ust.items.lit(sizeItems[k]), !c.calls[k].empty());
            click();
            EXPECT_EQ(calls, c.calls[k]);
        }
        // At the desktop's size the desktop item is yellow, with a fixed size of the same.
        for (int item : sizeItems) {
            const Resolution r =
                item == desktopSize ? c.desktop : resolutions[static_cast<size_t>(item)];
            EXPECT_EQ(yellow(item), r.width == c.desktop.width && r.height == c.desktop.height)
                << item;
        }
        EXPECT_EQ(medium.screen, ScreenSettings);
    }
}

TEST_F(SettingsScreen, TheDesktopItemBringsBackTheDesktopSizeFromAChosenOne) {
    desktop = {1920, 1080};
    sizesOnOffer = {{800, 600}};
    glh::menu_ust.findOffer(true);
    EXPECT_TRUE(yellow(settingsMenu::res800));  // 800 x 600 chosen before
    EXPECT_FALSE(yellow(settingsMenu::desktopSize));

    displayWidth = 1920, displayHeight = 1080;
    pointAtItem(settingsMenu::desktopSize);
    click();
    EXPECT_EQ(calls, "switch 1920x1080 read ");
    EXPECT_EQ(ekran.width, 1920);
    EXPECT_EQ(ekran.height, 1080);
    EXPECT_TRUE(yellow(settingsMenu::desktopSize));
    EXPECT_FALSE(yellow(settingsMenu::res800));
}

TEST_F(SettingsScreen, ASwitchAsksTheDisplayAgainWhichSizesItCanGive) {
    // A compositor that turned out not to show emulated sizes: after the switch only the
    // desktop's own size is left.
    pointAtItem(settingsMenu::res640);
    sizesOnOffer = {};
    click();
    EXPECT_EQ(calls, "switch 640x480 read ");
    EXPECT_FALSE(glh::menu_ust.offer().fixedSizes[0]);
    EXPECT_FALSE(glh::menu_ust.offer().fixedSizes[1]);
    EXPECT_TRUE(glh::menu_ust.offer().fixedSizes[2]);  // the desktop's 1024 x 768
    calls.clear();
    pointAtItem(settingsMenu::res800);
    click();
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(glh::menu_ust.offer().desktopItem);
}

TEST_F(SettingsScreen, BackFreesTheScreenAndKeepsTheMainMenu) {
    pointAt(40, 12);  // between the rows and the back item: nothing
    click();
    EXPECT_EQ(medium.screen, ScreenSettings);
    pointAt(60, 4);
    click();
    EXPECT_EQ(medium.screen, ScreenMainMenu);
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(loadedFlags.settings.textures);
    EXPECT_FALSE(loadedFlags.settings.model);
    EXPECT_TRUE(loadedFlags.mainMenu.textures);
    EXPECT_FLOAT_EQ(glh::menu_ust.items.value(settingsMenu::back), hoverOutside);
}

}  // namespace
