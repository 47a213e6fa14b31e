// The display-mode file and the command line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/display_record.h"
#include "core/options.h"
#include "platform/data_paths.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a temporary directory named by its process id with an STA folder in it; read()
// writes the given text as STA/STA_SCR.MTT, points the data tree at the directory and reads the
// file into a record that starts at 1024 x 768 x 32, so any field still at those values shows the
// desktop mode was kept.
class ScreenModeFile : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs that overlap in time from sharing one directory.
        dir = fs::temp_directory_path() / ("oxa-mode-" + std::to_string(::getpid()));
        fs::create_directories(dir / "STA");
    }
    void TearDown() override { fs::remove_all(dir); }
    DisplayRecord read(const std::string& text) {
        // Binary mode keeps the "\r\n" endings byte for byte, and the temporary stream is closed
        // at the end of the statement, so the file is complete before it is read.
        std::ofstream(dir / "STA" / "STA_SCR.MTT", std::ios::binary) << text;
        dataTree().setRoot(dir);
        DisplayRecord record;
        record.width = 1024;
        record.height = 768;
        record.bitsPerPixel = 32;
        record.readScreenModeFile();
        return record;
    }
    fs::path dir;
};

TEST_F(ScreenModeFile, OnlyAFirstLineOfOneSwitchesTheMode) {
    struct Case {
        const char* text;
        int width, height, bits;
    };
    // Only a first line that reads as 1 switches: 1.9 truncates to 1, and a comma counts as the
    // decimal mark, so 640,7 gives 640. A 0 or 2, a size that is not a number, or a file cut short
    // leaves all three fields at the desktop's.
    const Case cases[] = {
        {"1\r\n800\r\n600\r\n16\r\n", 800, 600, 16},
        {"1.9\n640\n480\n32\n", 640, 480, 32},    // 1.9 truncates to 1
        {"1,0\n640,7\n480\n32\n", 640, 480, 32},  // the decimal comma
        {"0\n800\n600\n16\n", 1024, 768, 32},
        {"2\n800\n600\n16\n", 1024, 768, 32},
        {"1\n800\nsix hundred\n16\n", 1024, 768, 32},  // not a number: desktop, warned
        {"1\n800\n", 1024, 768, 32},                   // too short: the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DisplayRecord record = read(c.text);
        EXPECT_EQ(record.width, c.width);
        EXPECT_EQ(record.height, c.height);
        EXPECT_EQ(record.bitsPerPixel, c.bits);
    }
}

// A mode with no pixels, or a window larger than the screen, would end the start: the
// desktop's mode stays and one line says why. Full screen, a larger mode may be offered.
TEST_F(ScreenModeFile, AModeThatCannotBeShownKeepsTheDesktopMode) {
    struct Case {
        const char* text;
        bool windowed;
        int width, height;
    };
    // Zero or negative sizes are refused in both modes. Windowed, a side larger than the 1024 x
    // 768 desktop is refused: 1025 wide, or 4000 high. Exactly 1024 x 768 is accepted, and full
    // screen takes 1280 x 1024.
    const Case cases[] = {
        {"1\n0\n600\n32\n", true, 1024, 768},       {"1\n800\n0\n32\n", true, 1024, 768},
        {"1\n-800\n600\n32\n", true, 1024, 768},    {"1\n800\n-1\n32\n", false, 1024, 768},
        {"1\n0\n0\n32\n", false, 1024, 768},        {"1\n1025\n600\n32\n", true, 1024, 768},
        {"1\n800\n4000\n32\n", true, 1024, 768},    {"1\n1024\n768\n32\n", true, 1024, 768},
        {"1\n1280\n1024\n32\n", false, 1280, 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // windowedMode is set for this one read and cleared straight after, so the next case and
        // the other tests start full screen.
        windowedMode = c.windowed;
        testing::internal::CaptureStderr();
        DisplayRecord record = read(c.text);
        const std::string said = testing::internal::GetCapturedStderr();
        windowedMode = false;
        EXPECT_EQ(record.width, c.width);
        EXPECT_EQ(record.height, c.height);
        // Kept means the file was refused. For "1\n1025\n600" the width stays 1024, so one warning
        // containing ": a mode of " is expected; the 1024 x 768 file also ends at 1024 but was
        // accepted, so stderr must stay empty.
        const bool kept = c.width == 1024 && std::string(c.text) != "1\n1024\n768\n32\n";
        EXPECT_EQ(said.empty(), !kept) << said;
        if (kept) {
            EXPECT_NE(said.find(": a mode of "), std::string::npos) << said;
        }
    }
}

TEST_F(ScreenModeFile, AMissingFileKeepsTheDesktopMode) {
    // No file is written here, so the missing file is what is read; the width set beforehand must
    // survive.
    dataTree().setRoot(dir);
    DisplayRecord record;
    record.width = 1024;
    record.readScreenModeFile();
    EXPECT_EQ(record.width, 1024);
}

TEST(CommandLine, ParsesEveryOptionAndRefusesTheRest) {
    Options options;
    std::string error;
    EXPECT_EQ(parseOptions({"--data", "/d", "--windowed", "--fixed-step", "20", "--screenshot",
                            "a.png", "--frames", "30"},
                           options, error),
              OptionsResult::Run);
    EXPECT_EQ(options.dataDir, "/d");
    EXPECT_TRUE(options.windowed);
    EXPECT_EQ(options.fixedStep, 20u);
    EXPECT_EQ(options.screenshot, "a.png");
    EXPECT_EQ(options.frames, 30);
    EXPECT_FALSE(options.noSound);
    // This parse reuses the same Options as the first one.
    EXPECT_EQ(parseOptions({"--nosound", "--sound-log", "s.log"}, options, error),
              OptionsResult::Run);
    EXPECT_TRUE(options.noSound);
    EXPECT_EQ(options.soundLog, "s.log");
    // Each of the six codes is stored as given; "it", "de_DE" and an empty code are refused in the
    // list below.
    for (const char* lang : {"en", "pl", "de", "fr", "es", "cs"}) {
        EXPECT_EQ(parseOptions({"--lang", lang}, options, error), OptionsResult::Run) << lang;
        EXPECT_EQ(options.lang, lang);
    }

    EXPECT_EQ(parseOptions({"--autopilot", "--games", "3"}, options, error), OptionsResult::Run);
    EXPECT_EQ(options.games, 3);

    Options pilot;
    EXPECT_EQ(
        parseOptions({"--autopilot", "--autopilot-style", "child", "--level", "3", "--no-drawing"},
                     pilot, error),
        OptionsResult::Run);
    EXPECT_TRUE(pilot.childPilot);
    EXPECT_TRUE(pilot.noDrawing);
    Options skilled;
    EXPECT_EQ(parseOptions({"--autopilot", "--autopilot-style", "skilled"}, skilled, error),
              OptionsResult::Run);
    EXPECT_FALSE(skilled.childPilot);
    Options padPilot;
    EXPECT_EQ(parseOptions({"--pad-pilot", "--level", "1", "--once"}, padPilot, error),
              OptionsResult::Run);
    EXPECT_TRUE(padPilot.padPilot);
    EXPECT_FALSE(padPilot.autopilot);
    EXPECT_FALSE(skilled.seed);  // no --seed: the generator's fixed start
    // Seeds cover the whole unsigned 32-bit range, 0 to 4294967295; -1 and 4294967296 fall outside
    // it and are refused below.
    for (auto [text, seed] : {std::pair{"0", 0u}, {"1", 1u}, {"4294967295", 4294967295u}}) {
        Options seeded;
        EXPECT_EQ(parseOptions({"--autopilot", "--level", "2", "--seed", text}, seeded, error),
                  OptionsResult::Run);
        EXPECT_EQ(seeded.seed, seed) << text;
    }

    // Each of these must return Error and fill in the message: unknown flags, options missing
    // their value, values out of range or not numbers, and options that may not be combined, such
    // as --seed with --record or --replay.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--games", "0"},
        {"--games", "2"},  // no autopilot
        {"--autopilot", "--level", "1", "--games", "2"},
        {"--autopilot", "--autopilot-style", "baby"},
        {"--autopilot-style", "child"},
        {"--no-drawing", "--level", "1"},
        {"--pad-pilot", "--autopilot"},
        {"--pad-pilot", "--bench", "--level", "1"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "lucky"},
        {"--seed", "3", "--record", "r.replay"},
        {"--seed", "3", "--replay", "r.replay"},
        {"--lang", "it"},
        {"--lang", "de_DE"},
        {"--lang", ""},
        {"--lang"},
        {"--data"},
        {"--fixed-step", "0"},
        {"--fixed-step", "fast"},
        {"--frames", "-1"},
        {"--frames", "5"},
        {"--sound-log"},
        {"extra"}};
    for (const auto& args : bad) {
        Options o;
        // Each case starts from a fresh Options; its first argument is printed to tell the cases
        // apart when one fails.
        EXPECT_EQ(parseOptions(args, o, error), OptionsResult::Error) << args[0];
        EXPECT_FALSE(error.empty());
    }
    // --help and --version each give their own result, not Run.
    Options o;
    EXPECT_EQ(parseOptions({"--help"}, o, error), OptionsResult::Help);
    EXPECT_EQ(parseOptions({"--version"}, o, error), OptionsResult::Version);
    // The version names the licence.
    EXPECT_NE(std::string(versionText).find("GNU GPL version 3 or later"), std::string::npos);
}

}  // namespace
