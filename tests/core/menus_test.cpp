// The menu screens as the player drives them through the game's pointer and key handlers,
// without a window: the screens' loaded flags are set beforehand, so no file is read and
// no GL call is made, and the game flow the menus call is the test's own.

#include "menus/menus.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/display_record.h"
#include "core/frame_time.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/input_handlers.h"
#include "core/level_start.h"
#include "core/screens.h"
#include "game/kontrol.h"
#include "game/menu_language.h"
#include "game/progress_file.h"
#include "menus/menu_keys.h"
#include "menus/menu_pointer.h"
#include "menus/menu_screens.h"
#include "menus/play_screens.h"
#include "menus/records_rules.h"
#include "menus/score_screens.h"
#include "menus/settings_screen.h"
#include "platform/clock.h"
#include "platform/data_paths.h"
#include "platform/scheduler.h"

namespace {

namespace fs = std::filesystem;

int quits = 0;
int resumes = 0;

class Menus : public testing::Test {
  protected:
    void SetUp() override {
        quits = resumes = 0;
        ekran.width = 800;
        ekran.height = 600;
        medium = Medium{};
        medium.screen = ScreenMainMenu;
        loadedFlags = LoadedFlags{};
        // Every screen counts as loaded: entering one reads nothing.
        for (AssetFlags* flags : {&loadedFlags.mainMenu, &loadedFlags.quit, &loadedFlags.controls,
                                  &loadedFlags.credits})
            *flags = {true, true};
        connectMenus({[] {
                          ++resumes;
                          resumeLevel();
                      },
                      [] { ++quits; }, nullptr});
        glh::menu_one.buttons.setAll(0);
        glh::menu_ko.buttons.setAll(0);
        glh::menu_ste.pageCounter = 0;
        menuPointer = MenuPointer{};
        dropHighlight();
    }
    void TearDown() override {
        for (auto& handlers : screenHandlers) handlers = {};
        loadedFlags = LoadedFlags{};
    }

    // The pointer at a menu position, through the window pixels of an 800 x 600 screen.
    static void pointAt(float mx, float my) {
        gamePassiveMotion(static_cast<int>(mx * 10), static_cast<int>((60 - my) * 10));
    }
    // One physical click: a press, then a release.
    static void click() {
        gameMouse(0, 0, 0, 0);
        gameMouse(0, 1, 0, 0);
    }
    // A typed key (Tab 9, Enter 13, Escape 27), an arrow key (GLUT's special keys).
    static void key(unsigned char c) { gameKeyboard(c, 0, 0); }
    static void arrow(int glutKey) { gameSpecialKey(glutKey, 0, 0); }
    // The buttons lit on the main menu, as the drawing reads them.
    static std::string litOnMainMenu() {
        std::string lit;
        for (int k = 0; k < mainMenu::buttonCount; ++k)
            lit += glh::menu_one.buttons.lit(k) ? '*' : '.';
        return lit;
    }
};

TEST_F(Menus, PixelsBecomeMenuUnitsOfTheDisplayMode) {
    gamePassiveMotion(400, 300);
    EXPECT_FLOAT_EQ(menuPointer.x, 40);
    EXPECT_FLOAT_EQ(menuPointer.y, 30);
}

TEST_F(Menus, ControlsThenHelpThenBackCountingPressAndRelease) {
    pointAt(10, 30);  // controls
    click();
    ASSERT_EQ(medium.screen, ScreenControls);
    EXPECT_EQ(glh::menu_ste.pageCounter, 0);  // the release found nothing to act on

    pointAt(62, 5);  // the page's button
    gameMouse(0, 0, 0, 0);
    EXPECT_EQ(glh::menu_ste.pageCounter, 1);  // the press: the help page
    gameMouse(0, 1, 0, 0);
    EXPECT_EQ(glh::menu_ste.pageCounter, 2);  // the release: still the help page
    EXPECT_EQ(medium.screen, ScreenControls);

    click();  // back to the main menu, the controls freed
    EXPECT_EQ(medium.screen, ScreenMainMenu);
    EXPECT_EQ(glh::menu_ste.pageCounter, 0);
    EXPECT_FALSE(loadedFlags.controls.textures);
    EXPECT_FALSE(loadedFlags.controls.model);
    EXPECT_TRUE(loadedFlags.mainMenu.textures);

    loadedFlags.controls = {true, true};
    pointAt(10, 30);
    click();
    pointAt(50, 5);  // beside the button: nothing
    click();
    EXPECT_EQ(glh::menu_ste.pageCounter, 0);
    EXPECT_EQ(medium.screen, ScreenControls);
}

TEST_F(Menus, CreditsGoBackAtTheFirstClick) {
    pointAt(10, 16);
    click();
    ASSERT_EQ(medium.screen, ScreenCredits);
    pointAt(69.5f, 8);  // the whole-number position (69, 7) is inside
    click();
    EXPECT_EQ(medium.screen, ScreenMainMenu);
    EXPECT_FALSE(loadedFlags.credits.textures);
}

TEST_F(Menus, ContinueWithNoLevelInProgressDoesNothing) {
    pointAt(20, 44);
    click();
    EXPECT_EQ(medium.screen, ScreenMainMenu);
    EXPECT_EQ(resumes, 0);
    EXPECT_TRUE(glh::menu_one.buttons.lit(mainMenu::continueGame));  // still under the pointer
}

TEST_F(Menus, EscapeLeavesTheLevelAndContinueResumesIt) {
    platform::scheduler().reset();
    platform::scheduler().setFixedStep(50);
    glh::reset.lastTick = 0;
    medium.screen = ScreenPlaying;
    medium.currentLevel = 4;
    medium.countdownActive = 1;
    glh::kontrol.clock.gameState = stageRunning;
    gameKeyboard(27, 0, 0);
    ASSERT_EQ(medium.screen, ScreenMainMenu);
    EXPECT_EQ(glh::kontrol.clock.gameState, stageStopped);

    for (int frame = 0; frame < 200; ++frame) platform::scheduler().advanceFrame();  // 10 s

    pointAt(20, 44);
    click();
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(medium.screen, ScreenPlaying);
    EXPECT_EQ(glh::kontrol.clock.gameState, stageRunning);
    EXPECT_EQ(medium.currentLevel, 4);
    // The ten seconds in the menu are not one frame of flight.
    EXPECT_EQ(glh::reset.lastTick, platform::timeGetTime());
    EXPECT_GE(glh::reset.lastTick, 10000u);
    platform::scheduler().reset();
    platform::scheduler().setFixedStep(0);
}

TEST_F(Menus, TheQuitQuestionHoldsTheMainMenuBehindIt) {
    pointAt(10, 9);  // quit
    click();
    ASSERT_EQ(medium.screen, ScreenQuit);

    pointAt(10, 30);  // the controls button shows behind, but does not react
    click();
    EXPECT_EQ(medium.screen, ScreenQuit);
    EXPECT_FALSE(glh::menu_one.buttons.lit(mainMenu::controls));

    pointAt(45, 26);  // no
    click();
    EXPECT_EQ(medium.screen, ScreenMainMenu);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(loadedFlags.quit.textures);  // kept for the next time

    pointAt(10, 9);
    click();
    pointAt(35, 26);  // yes
    gameMouse(0, 0, 0, 0);
    EXPECT_EQ(quits, 1);
}

TEST_F(Menus, FreeingAllMenusClearsEveryFlag) {
    freeAllMenus();
    for (const AssetFlags* flags :
         {&loadedFlags.mainMenu, &loadedFlags.quit, &loadedFlags.controls, &loadedFlags.credits}) {
        EXPECT_FALSE(flags->textures);
        EXPECT_FALSE(flags->model);
    }
    freeAllMenus();  // freeing what is free does nothing
    EXPECT_FALSE(loadedFlags.mainMenu.model);
}

// The best scores' tabs show another difficulty's table for looking only: the table of
// play and the difficulty stay, so the next level cannot write one difficulty's progress
// into another's file. A name typed before is kept, at most as long as the file keeps.
TEST_F(Menus, ARecordsTabLeavesTheTableOfPlayAndTheDifficultyAlone) {
    loadedFlags.results = {true, true};
    medium.difficulty = 1;
    tabwyn = ProgressTable{};
    tabwyn.unlocked[2] = 1;
    tabwyn.scores[0] = 1875;
    opera.editedRow = 0;
    showRecords();
    ASSERT_EQ(medium.screen, ScreenResults);
    for (char c : std::string("Ola and Ala!!")) gameKeyboard(static_cast<unsigned char>(c), 0, 0);
    gameKeyboard(8, 0, 0);
    EXPECT_EQ(tabwyn.names[0], "Ola and Ala!");
    for (char c : std::string("xyz")) gameKeyboard(static_cast<unsigned char>(c), 0, 0);
    EXPECT_EQ(tabwyn.names[0], "Ola and Ala!xy");  // 14 characters

    testing::internal::CaptureStderr();
    pointAt(30, 7);  // the second tab
    click();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(medium.difficulty, 1);
    EXPECT_EQ(tabwyn.unlocked[2], 1);
    EXPECT_EQ(tabwyn.scores[0], 1875);
    EXPECT_EQ(opera.editedRow, -1);  // the entry ended with the tab
    EXPECT_NE(&glh::menu_wyn.shownTable(), &tabwyn);
    gameKeyboard('q', 0, 0);
    EXPECT_EQ(tabwyn.names[0], "Ola and Ala!xy");

    pointAt(62, 5);  // back
    click();
    EXPECT_EQ(medium.screen, ScreenMainMenu);
    EXPECT_EQ(&glh::menu_wyn.shownTable(), &tabwyn);
    tabwyn = ProgressTable{};
}

// The summary's button leads by the outcome: the next level (after level 9, level 10), the
// main menu, or the best scores.
TEST_F(Menus, TheSummaryLeadsOnByItsOutcome) {
    static int started = 0;
    MenuFlow flow = menuFlow();
    flow.startLevel = [](int level) {
        started = level;
        return true;
    };
    connectMenus(flow);
    loadedFlags.summary = loadedFlags.results = {true, true};
    struct Case {
        int outcome, nextLevel;
        int screen, started;
    };
    const Case cases[] = {
        {resultNextLevel, 10, ScreenSummary, 10},
        {resultGameOver, 0, ScreenMainMenu, 0},
        {resultBestScores, 0, ScreenResults, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        started = 0;
        medium.screen = ScreenSummary;
        glh::kontrol.resultCode = c.outcome;
        glh::kontrol.nextLevel = c.nextLevel;
        pointAt(60, 30);  // off the button: nothing
        click();
        EXPECT_EQ(medium.screen, ScreenSummary);
        pointAt(70, 8);  // the continue button
        click();
        EXPECT_EQ(medium.screen, c.screen);
        EXPECT_EQ(started, c.started);
    }
}

// A level chosen on the level choice begins a new game: the running total starts from 0. A
// level that cannot start keeps the game in progress and its total.
TEST_F(Menus, AChosenLevelStartsTheRunningTotalFromZero) {
    static bool starts = false;
    MenuFlow flow = menuFlow();
    flow.startLevel = [](int level) {
        medium.screen = starts ? ScreenPlaying : ScreenMainMenu;
        if (starts) medium.currentLevel = level;
        return starts;
    };
    connectMenus(flow);
    tabwyn = ProgressTable{};
    for (bool canStart : {false, true}) {
        SCOPED_TRACE(canStart);
        starts = canStart;
        loadedFlags.levelChoice = {true, true};
        medium.screen = ScreenLevelChoice;
        glh::menu_zrec.buttons.setFromFlags(tabwyn.unlocked);
        opera.total = 1870;
        pointAt(10, 42);  // level 1
        click();
        EXPECT_EQ(medium.screen, canStart ? ScreenPlaying : ScreenMainMenu);
        EXPECT_EQ(opera.total, canStart ? 0 : 1870);
    }
}

// The three difficulties' progress files in a data tree of their own.
class MenusWithProgressFiles : public Menus {
  protected:
    void SetUp() override {
        Menus::SetUp();
        root_ = fs::temp_directory_path() / ("oxa-menus-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "STA");
        for (int d = 1; d <= 3; ++d) write(d, freshBytes());
        loadedFlags.difficulty = loadedFlags.levelChoice = loadedFlags.summary = {true, true};
    }
    void TearDown() override {
        dataTree().setRoot({});
        fs::remove_all(root_);
        tabwyn = ProgressTable{};
        opera = Opera{};
        Menus::TearDown();
    }
    static std::string freshBytes() { return updatedProgressBytes("", ProgressTable()); }
    fs::path file(int difficulty, const char* suffix = "") const {
        return root_ / "STA" / ("eloper" + std::to_string(difficulty) + ".mtt" + suffix);
    }
    void write(int difficulty, const std::string& bytes) {
        std::ofstream(file(difficulty), std::ios::binary) << bytes;
    }
    std::string read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The files are in place: the tree is indexed.
    void useTree() { dataTree().setRoot(root_); }
    fs::path root_;
};

// A level left with Escape, another difficulty chosen, back twice, "continue": the level goes
// on at the difficulty it was started with, and its win unlocks the next level in its own
// difficulty's progress file; the other difficulty's file is not touched.
TEST_F(MenusWithProgressFiles, APausedLevelKeepsItsDifficultyWhenAnotherIsChosen) {
    ProgressTable played;
    for (int k = 0; k < 4; ++k) played.unlocked[static_cast<size_t>(k)] = 1;
    write(1, updatedProgressBytes("", played));
    useTree();
    medium.difficulty = 1;
    tabwyn = played;
    medium.screen = ScreenPlaying;
    medium.currentLevel = 4;
    glh::kontrol.clock.gameState = stageRunning;
    gameKeyboard(27, 0, 0);  // Escape
    ASSERT_EQ(medium.screen, ScreenMainMenu);

    pointAt(16, 51);  // new game
    click();
    ASSERT_EQ(medium.screen, ScreenDifficulty);
    pointAt(40, 15);  // difficulty 2
    click();
    ASSERT_EQ(medium.screen, ScreenLevelChoice);
    EXPECT_EQ(medium.difficulty, 2);
    EXPECT_FALSE(tabwyn.isUnlocked(2));  // the level choice shows difficulty 2's levels
    pointAt(62, 5);                      // back
    click();
    ASSERT_EQ(medium.screen, ScreenDifficulty);
    pointAt(62, 5);  // back again
    click();
    ASSERT_EQ(medium.screen, ScreenMainMenu);
    pointAt(20, 44);  // continue
    click();
    ASSERT_EQ(resumes, 1);
    EXPECT_EQ(medium.difficulty, 1);
    EXPECT_TRUE(tabwyn.isUnlocked(4));

    opera.exitOpen = 1;  // the level is won
    tryCompleteStage();
    EXPECT_EQ(medium.screen, ScreenSummary);
    EXPECT_EQ(glh::kontrol.nextLevel, 5);
    played.unlocked[4] = 1;
    EXPECT_EQ(read(file(1)), updatedProgressBytes("", played));
    EXPECT_EQ(read(file(2)), freshBytes());
}

// A damaged progress file does not end the game when its difficulty is chosen: one line
// names it and the problem, it is kept beside itself, and the level choice opens on a
// fresh table, whose wins are saved in a fresh file.
TEST_F(MenusWithProgressFiles, ADamagedProgressFileIsKeptAsideAndPlayGoesOn) {
    write(3, "1\r\n1\r\n1\r\ncut short\r\n");
    useTree();
    pointAt(16, 51);  // new game
    click();
    pointAt(56, 15);  // difficulty 3
    testing::internal::CaptureStderr();
    click();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(medium.screen, ScreenLevelChoice);
    EXPECT_EQ(medium.difficulty, 3);
    EXPECT_TRUE(tabwyn.isUnlocked(1));
    EXPECT_FALSE(tabwyn.isUnlocked(2));
    EXPECT_EQ(said, "oxa: " + file(3).string() +
                        ":5: the progress file ends after 4 lines; it needs 26; kept as " +
                        file(3, ".damaged").string() + "; the game goes on with a fresh table\n");
    EXPECT_EQ(read(file(3, ".damaged")), "1\r\n1\r\n1\r\ncut short\r\n");
    EXPECT_EQ(read(file(3)), freshBytes());
}

// '!' and '6' keep their meaning while a best-score name is typed, and reach the name too.
TEST_F(Menus, TheFrameRateKeyStillWorksInTheNameEntry) {
    loadedFlags.results = {true, true};
    tabwyn = ProgressTable{};
    opera.editedRow = 2;
    showRecords();
    ASSERT_EQ(medium.screen, ScreenResults);
    for (char c : std::string("Ala!6")) gameKeyboard(static_cast<unsigned char>(c), 0, 0);
    EXPECT_EQ(tabwyn.names[2], "Ala!6");
    EXPECT_TRUE(medium.showFps);
    opera.editedRow = -1;
    tabwyn = ProgressTable{};
}

// The keys on the main menu: the first key, Enter too, only lights New game; the arrows and
// Tab move the lit face with the pointer's own hover values; the mouse takes over again.
TEST_F(Menus, TheKeysLightTheMainMenusButtonsAndTheMouseTakesOver) {
    key(13);
    EXPECT_EQ(medium.screen, ScreenMainMenu);
    EXPECT_EQ(litOnMainMenu(), "*......");
    EXPECT_TRUE(menuPointer.hidden);
    EXPECT_EQ(glh::menu_one.buttons.value(mainMenu::newGame), hoverInside);
    EXPECT_EQ(glh::menu_one.buttons.value(mainMenu::quit), hoverOutside);
    arrow(GLUT_KEY_DOWN);
    EXPECT_EQ(litOnMainMenu(), ".*.....");
    arrow(GLUT_KEY_UP);
    arrow(GLUT_KEY_UP);  // nothing above New game: it stays lit
    arrow(GLUT_KEY_LEFT);
    EXPECT_EQ(litOnMainMenu(), "*......");
    for (int k = 0; k < 6; ++k) key(9);
    EXPECT_EQ(litOnMainMenu(), "......*");
    key(9);  // Tab wraps
    EXPECT_EQ(litOnMainMenu(), "*......");

    pointAt(10, 30);  // the mouse moves onto the controls
    EXPECT_FALSE(menuPointer.hidden);
    EXPECT_EQ(highlightedButton(), -1);
    EXPECT_EQ(litOnMainMenu(), "...*...");
    arrow(GLUT_KEY_DOWN);  // the keys start again from the first button
    EXPECT_EQ(litOnMainMenu(), "*......");
}

// Enter presses the lit button with the screen's own click, press and release, so the
// controls page turns to the help page and the next press goes back, as with the mouse.
TEST_F(Menus, EnterPressesTheLitButtonAsAClickDoes) {
    key(9);
    for (int k = 0; k < 3; ++k) arrow(GLUT_KEY_DOWN);
    key(' ');
    ASSERT_EQ(medium.screen, ScreenControls);
    EXPECT_EQ(glh::menu_ste.pageCounter, 0);
    key(13);  // lights the page's button
    EXPECT_EQ(glh::menu_ste.pageCounter, 0);
    EXPECT_TRUE(glh::menu_ste.buttons.under(0));
    key(13);
    EXPECT_EQ(glh::menu_ste.pageCounter, 2);  // the help page
    EXPECT_EQ(medium.screen, ScreenControls);
    key(13);
    EXPECT_EQ(medium.screen, ScreenMainMenu);
    EXPECT_FALSE(loadedFlags.controls.textures);
    EXPECT_EQ(litOnMainMenu(), ".......");  // a new screen: nothing lit until the next key

    // The quit question: its first button is "no"; yes quits.
    key(27);
    ASSERT_EQ(medium.screen, ScreenQuit);
    arrow(GLUT_KEY_RIGHT);
    EXPECT_TRUE(glh::menu_ko.buttons.lit(quitMenu::no));
    EXPECT_FALSE(glh::menu_ko.buttons.lit(quitMenu::yes));
    arrow(GLUT_KEY_LEFT);
    key(13);
    // The game's quit ends at the press; the test's counts the release too, as a mouse
    // click's would.
    EXPECT_EQ(quits, 2);
}

// Escape takes each screen's own way back, and pauses a level as before.
TEST_F(Menus, EscapeTakesEachScreensWayBack) {
    struct Case {
        int screen;
        int pageCounter;
        int after;
    };
    const Case cases[] = {
        {ScreenMainMenu, 0, ScreenQuit},        {ScreenQuit, 0, ScreenMainMenu},
        {ScreenControls, 0, ScreenMainMenu},    {ScreenControls, 2, ScreenMainMenu},
        {ScreenCredits, 0, ScreenMainMenu},     {ScreenDifficulty, 0, ScreenMainMenu},
        {ScreenLevelChoice, 0, ScreenDifficulty}, {ScreenResults, 0, ScreenMainMenu},
        {ScreenSettings, 0, ScreenMainMenu},
        // The summary's one button leads on, to the next level even: Escape does nothing.
        {ScreenSummary, 0, ScreenSummary},
    };
    glh::menu_ust.actions.sizeAvailable = [](int, int) { return true; };
    glh::menu_ust.actions.desktopSize = [] { return settingsMenu::Resolution{1024, 768}; };
    glh::menu_zrec.buttons.setFromFlags(ProgressTable{}.unlocked);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        for (AssetFlags* flags :
             {&loadedFlags.mainMenu, &loadedFlags.quit, &loadedFlags.controls,
              &loadedFlags.credits, &loadedFlags.difficulty, &loadedFlags.levelChoice,
              &loadedFlags.results, &loadedFlags.summary, &loadedFlags.settings})
            *flags = {true, true};
        medium.screen = c.screen;
        glh::menu_ste.pageCounter = c.pageCounter;
        key(27);
        EXPECT_EQ(medium.screen, c.after);
        EXPECT_EQ(glh::menu_ste.pageCounter, 0);
    }
    glh::menu_ust.actions = glh::SettingsScreen::gameActions;
    EXPECT_EQ(quits, 0);
}

// In the name entry Space and Enter are the name's (the arrows and Tab the letter board's);
// Enter finishes the name, and then the keys move the common highlight among the buttons.
TEST_F(Menus, TheNameEntryKeepsTheTypedKeys) {
    loadedFlags.results = {true, true};
    tabwyn = ProgressTable{};
    opera.editedRow = 1;
    showRecords();
    ASSERT_EQ(medium.screen, ScreenResults);
    for (char c : std::string("Ala ma")) key(static_cast<unsigned char>(c));
    testing::internal::CaptureStderr();  // no progress file to write here
    key(13);
    EXPECT_EQ(medium.screen, ScreenResults);
    EXPECT_EQ(tabwyn.names[1], "Ala ma");
    EXPECT_EQ(opera.editedRow, -1);
    key(9);
    EXPECT_TRUE(glh::menu_wyn.buttons.under(recordsMenu::back));
    arrow(GLUT_KEY_LEFT);
    EXPECT_TRUE(glh::menu_wyn.buttons.lit(recordsMenu::tab3));
    key(' ');  // another difficulty's table, for looking
    EXPECT_NE(&glh::menu_wyn.shownTable(), &tabwyn);
    key(27);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(medium.screen, ScreenMainMenu);
    tabwyn = ProgressTable{};
}

// The level choice by keys: the first key lights the last open level, locked levels are
// passed over, Enter starts the lit one.
TEST_F(MenusWithProgressFiles, TheKeysChooseADifficultyAndALevel) {
    static int started = 0;
    MenuFlow flow = menuFlow();
    flow.startLevel = [](int level) {
        started = level;
        return true;
    };
    connectMenus(flow);
    ProgressTable played;
    for (int k = 0; k < 3; ++k) played.unlocked[static_cast<size_t>(k)] = 1;
    write(1, updatedProgressBytes("", played));
    useTree();
    key(13);
    key(13);  // New game
    ASSERT_EQ(medium.screen, ScreenDifficulty);
    arrow(GLUT_KEY_DOWN);
    EXPECT_TRUE(glh::menu_try.buttons.lit(difficultyMenu::easy));
    key(13);
    ASSERT_EQ(medium.screen, ScreenLevelChoice);
    EXPECT_EQ(medium.difficulty, 1);
    arrow(GLUT_KEY_RIGHT);
    EXPECT_EQ(glh::menu_zrec.buttons.state(2), LevelButtons::underPointer);  // level 3
    // Levels 4 and 5 are locked: nothing in line, the back button lies that way below.
    arrow(GLUT_KEY_RIGHT);
    EXPECT_EQ(highlightedButton(), levelMenu::backButton);
    EXPECT_EQ(glh::menu_zrec.buttons.state(levelMenu::backButton), LevelButtons::underPointer);
    EXPECT_EQ(glh::menu_zrec.buttons.state(2), LevelButtons::available);
    arrow(GLUT_KEY_UP);
    EXPECT_EQ(highlightedButton(), 2);
    arrow(GLUT_KEY_LEFT);
    EXPECT_EQ(glh::menu_zrec.buttons.state(1), LevelButtons::underPointer);  // level 2
    EXPECT_EQ(glh::menu_zrec.buttons.state(2), LevelButtons::available);
    key(13);
    EXPECT_EQ(started, 2);
}


// The best scores' own action handler types with the letter board in the menus' language
// during the name entry, and leaves every action to the common highlight otherwise.
TEST_F(Menus, TheLetterBoardTypesTheNameThroughTheScreensActionHandler) {
    loadedFlags.results = {true, true};
    tabwyn = ProgressTable{};
    setGameLanguage(Language::czech);
    opera.editedRow = 1;
    showRecords();
    const ScreenHandlers* handlers = currentScreenHandlers();
    ASSERT_TRUE(handlers && handlers->action);
    gameKeyboard('J', 0, 0);  // typing and the board together
    using enum MenuAction;
    // The first move lights A; down three rows and right three: Č (A to Z, then Á Č ...).
    for (MenuAction a : {Down, Down, Down, Down, Right, Right, Right, Press})
        EXPECT_TRUE(handlers->action(a));
    EXPECT_EQ(tabwyn.names[1], "J\xc8");
    gameKeyboard(13, 0, 0);  // a key is lit: the keyboard's Enter types it too
    EXPECT_EQ(tabwyn.names[1], "J\xc8\xc8");
    EXPECT_EQ(opera.editedRow, 1);
    EXPECT_TRUE(handlers->action(Back));  // Back takes a letter off
    EXPECT_EQ(tabwyn.names[1], "J\xc8");
    gameKeyboard('x', 0, 0);  // a typed letter puts the light out; Enter keeps the name
    testing::internal::CaptureStderr();
    gameKeyboard(13, 0, 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(opera.editedRow, -1);
    EXPECT_EQ(tabwyn.names[1], "J\xc8x");
    for (MenuAction a : {Up, Down, Left, Right, Next, Press, Back})
        EXPECT_FALSE(handlers->action(a));  // no entry: the common highlight's
    setGameLanguage(Language::english);
    tabwyn = ProgressTable{};
}

// The letter board by mouse: a click (press and release) on a key types it once, the gaps
// between keys and the table beside the board type nothing, Backspace and Done work, and
// the mouse's move puts out the keys' highlight, so the keyboard's Enter finishes again.
TEST_F(Menus, AClickOnTheLetterBoardTypesTheKeyOnce) {
    loadedFlags.results = {true, true};
    tabwyn = ProgressTable{};
    setGameLanguage(Language::german);
    opera.editedRow = 3;
    showRecords();
    const std::vector<BoardKey> keys = letterBoardKeys(Language::german);
    auto clickKey = [&](auto isKey) {
        for (const BoardKey& k : keys) {
            if (!isKey(k)) continue;
            const letterBoardPlace::Box b = letterBoardPlace::keyBox(k);
            // Near the key's corner, not its middle: the key is hit wherever it is drawn.
            pointAt(b.left + 0.3f, b.bottom + 0.3f);
            click();
            return;
        }
        FAIL() << "no such key";
    };
    auto letter = [](unsigned char c) { return [c](const BoardKey& k) { return k.windows1250 == c; }; };
    clickKey(letter('B'));
    clickKey(letter(0xdc));  // Ü
    clickKey(letter('E'));
    EXPECT_EQ(tabwyn.names[3], "B\xdc" "E");
    clickKey([](const BoardKey& k) { return k.kind == BoardKey::backspace; });
    EXPECT_EQ(tabwyn.names[3], "B\xdc");
    const letterBoardPlace::Box first = letterBoardPlace::keyBox(keys[0]);
    pointAt(first.right + 0.1f, first.top - 1);  // the gap between A and B
    click();
    pointAt(20, 30);  // the table
    click();
    EXPECT_EQ(tabwyn.names[3], "B\xdc");
    EXPECT_EQ(opera.editedRow, 3);

    const ScreenHandlers* handlers = currentScreenHandlers();
    ASSERT_TRUE(handlers && handlers->action);
    EXPECT_TRUE(handlers->action(MenuAction::Down));  // the keys light A
    pointAt(20, 30);  // the mouse moves: the light goes, and Enter finishes the name
    testing::internal::CaptureStderr();  // no progress file to write here
    key(13);
    EXPECT_EQ(opera.editedRow, -1);
    EXPECT_EQ(tabwyn.names[3], "B\xdc");

    opera.editedRow = 4;
    showRecords();
    clickKey(letter('O'));
    clickKey([](const BoardKey& k) { return k.kind == BoardKey::done; });
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(opera.editedRow, -1);
    EXPECT_EQ(tabwyn.names[4], "O");
    setGameLanguage(Language::english);
    tabwyn = ProgressTable{};
}

}  // namespace
