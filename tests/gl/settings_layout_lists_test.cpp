// The settings layout as the game reads it: the generated one, fourteen lists, offers the
// desktop item; one of the first trees, thirteen lists (no desktop item), still plays every
// other item and simply does not offer that one.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "menus/settings_screen.h"
#include "platform/data_paths.h"

namespace {

namespace fs = std::filesystem;

std::string calls;

const glh::SettingsScreen::Actions recorded = {
    [] { calls += "switch "; },
    [] {},
    [] {},
    [](bool) {},
    [](int, int) { return true; },
    [] { return settingsMenu::Resolution{1024, 768}; },
};

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The generated layout without its last list, the desktop item's: a layout of the first
// trees, whose thirteen lists are the background and the twelve other items.
std::string withoutLastList(const std::string& layout) {
    std::vector<std::string> lines;
    std::istringstream in(layout);
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    EXPECT_EQ(lines.front(), " 14\r\n");
    // The desktop item is one quad: its header and four corners.
    EXPECT_EQ(lines[lines.size() - 5].substr(0, 5), "   13");
    lines.front() = " 13\r\n";
    lines.resize(lines.size() - 5);
    std::string cut;
    for (const std::string& line : lines) cut += line;
    return cut;
}

TEST(SettingsLayoutLists, AThirteenListLayoutPlaysWithoutTheDesktopItem) {
    char pattern[] = "/tmp/oxa-settings-lists-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "MEN/DAT");
    const std::string generated = readWhole(fs::path(OXA_TEST_DATA) / "MEN/DAT/menuust.mex");
    struct Case {
        const char* tree;
        std::string layout;
        bool desktopItem;
    };
    const Case cases[] = {
        {"generated", generated, true},
        {"of the first release", withoutLastList(generated), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        std::ofstream(root / "MEN/DAT/menuust.mex", std::ios::binary) << c.layout;
        dataTree().setRoot(root);
        medium = Medium{};
        loadedFlags = LoadedFlags{};
        medium.screen = ScreenSettings;
        glh::menu_ust.actions = recorded;
        glh::menu_ust.loadLayout();
        EXPECT_EQ(glh::menu_ust.offer().desktopItem, c.desktopItem);

        calls.clear();
        glh::menu_ust.onHover(69, 44);  // the desktop item
        EXPECT_EQ(glh::menu_ust.items.lit(settingsMenu::desktopSize), c.desktopItem);
        glh::menu_ust.onClick();
        EXPECT_EQ(calls, c.desktopItem ? "switch " : "");

        calls.clear();
        glh::menu_ust.onHover(70, 38.8f);  // 1024 x 768
        glh::menu_ust.onClick();
        EXPECT_EQ(calls, "switch ");
        glh::menu_ust.freeLayout();
    }
    glh::menu_ust.actions = glh::SettingsScreen::gameActions;
    loadedFlags = LoadedFlags{};
    medium = Medium{};
    fs::remove_all(root);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
