// Holding off the desktop's screen saver over the session bus: a private bus daemon and a
// small org.freedesktop.ScreenSaver service of the test's own, which records every call.

#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/screen_saver.h"
#include "platform/screen_saver_inhibitor.h"

// Tests holding off the screen saver by starting a private dbus-daemon, pointing
// DBUS_SESSION_BUS_ADDRESS at it, and standing up a RecordingScreenSaver that takes the name
// org.freedesktop.ScreenSaver and records Inhibit and UnInhibit calls on its own dispatch thread.
// The tests drive platform::holdOffScreenSaver or platform::ScreenSaverInhibitor, then poll the
// recorded calls with waitForCalls. They check the order of calls, the application name, the
// object path, and that each UnInhibit carries the cookie its Inhibit was given. environ is
// declared here so posix_spawnp can hand the daemon the test's own environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// dbus-daemon --session on a socket of its own, for as long as the object lives.
class PrivateBus {
  public:
    // The daemon's stdout goes into a pipe, and the first line it prints is taken as the address.
    // If the pipe or the spawn fails, address stays empty and SetUp stops the test with a hint;
    // pid stays 0 so the destructor kills nothing.
    PrivateBus() {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // The child has no use for the read end; only the parent reads the printed address.
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                        const_cast<char*>("--nofork"), const_cast<char*>("--print-address"),
                        nullptr};
        if (posix_spawnp(&pid, "dbus-daemon", &actions, nullptr, argv, environ) != 0) pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops its write end so fgets sees end of file if the daemon exits without
        // printing, instead of blocking forever.
        close(out[1]);
        FILE* printed = fdopen(out[0], "r");
        char line[1024] = {};
        if (printed && std::fgets(line, sizeof line, printed)) address = line;
        if (printed) std::fclose(printed);
        // --print-address ends the line with a newline, which must not become part of the address
        // handed to libdbus and setenv.
        if (!address.empty() && address.back() == '\n') address.pop_back();
    }
    ~PrivateBus() {
        if (pid <= 0) return;
        // Reaping after SIGTERM keeps the daemon from outliving the fixture or lingering as a
        // zombie.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    std::string address;

  private:
    pid_t pid = 0;
};

// The desktop's side: answers Inhibit with a new cookie (unless told to hang) at the object
// paths it is given, and records Inhibit and UnInhibit calls.
class RecordingScreenSaver {
  public:
    struct Call {
        std::string method;
        std::string path;
        std::string application;
        dbus_uint32_t cookie = 0;  // given by Inhibit, taken by UnInhibit
    };

    // named is true only when opening, registering and requesting the name raised no DBusError;
    // the tests assert it before relying on the service. With answers false, calls are still
    // recorded but Inhibit gets no reply, which stands in for a hung desktop.
    RecordingScreenSaver(const std::string& address, std::vector<std::string> paths,
                         bool answers = true)
        : answers(answers) {
        DBusError error;
        dbus_error_init(&error);
        bus = dbus_connection_open_private(address.c_str(), &error);
        if (bus && dbus_bus_register(bus, &error))
            dbus_bus_request_name(bus, "org.freedesktop.ScreenSaver", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                  &error);
        named = bus && !dbus_error_is_set(&error);
        dbus_error_free(&error);
        if (!named) return;
        // Only the message callback is set; `this` is passed as user data for each path so the
        // static handle can reach this object.
        static const DBusObjectPathVTable table = {nullptr, handle,  nullptr,
                                                   nullptr, nullptr, nullptr};
        for (const std::string& path : paths)
            dbus_connection_register_object_path(bus, path.c_str(), &table, this);
        // The dispatch loop waits at most 10 ms each turn, so a set stopping flag is seen
        // promptly. handle runs on this thread, which is why recorded is guarded by mutex.
        serving = std::thread([this] {
            while (!stopping) dbus_connection_read_write_dispatch(bus, 10);
        });
    }
    ~RecordingScreenSaver() {
        // The thread must be stopped and joined before the connection it dispatches on is closed
        // and released.
        stopping = true;
        if (serving.joinable()) serving.join();
        if (bus) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
    }

    // A copy is returned under the lock so callers can inspect it while the serving thread keeps
    // appending.
    std::vector<Call> calls() {
        std::lock_guard lock(mutex);
        return recorded;
    }

    bool named = false;

  private:
    // Inhibit must carry two strings and UnInhibit one uint32. Any other message, or one whose
    // arguments fail to parse, is left NOT_YET_HANDLED and is not recorded.
    static DBusHandlerResult handle(DBusConnection* bus, DBusMessage* message, void* self) {
        auto* saver = static_cast<RecordingScreenSaver*>(self);
        Call call;
        call.path = dbus_message_get_path(message);
        const char* application = "";
        const char* reason = "";
        if (dbus_message_is_method_call(message, "org.freedesktop.ScreenSaver", "Inhibit") &&
            dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &application,
                                  DBUS_TYPE_STRING, &reason, DBUS_TYPE_INVALID)) {
            call.method = "Inhibit";
            call.application = application;
            // Cookies count up from lastCookie: the first Inhibit gets 41 and the next gets 42,
            // which is why a second hold gets a cookie different from the first.
            call.cookie = ++saver->lastCookie;
            if (saver->answers) {
                DBusMessage* reply = dbus_message_new_method_return(message);
                dbus_message_append_args(reply, DBUS_TYPE_UINT32, &call.cookie, DBUS_TYPE_INVALID);
                dbus_connection_send(bus, reply, nullptr);
                dbus_message_unref(reply);
            }
        } else if (dbus_message_is_method_call(message, "org.freedesktop.ScreenSaver",
                                               "UnInhibit") &&
                   dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &call.cookie,
                                         DBUS_TYPE_INVALID)) {
            call.method = "UnInhibit";
        } else {
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        }
        std::lock_guard lock(saver->mutex);
        saver->recorded.push_back(call);
        return DBUS_HANDLER_RESULT_HANDLED;
    }

    const bool answers;
    DBusConnection* bus = nullptr;
    // Starting at 40 keeps every issued cookie nonzero, distinct from the default 0 in Call.
    dbus_uint32_t lastCookie = 40;
    std::atomic<bool> stopping{false};
    std::thread serving;
    std::mutex mutex;
    std::vector<Call> recorded;
};

// Waits up to five seconds for the service to have seen `count` calls.
bool waitForCalls(RecordingScreenSaver& saver, size_t count) {
    // calls() is polled every 5 ms because the service records calls on its own thread, some time
    // after the game's call returns.
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    while (saver.calls().size() < count && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return saver.calls().size() >= count;
}

// Keeps an environment variable as it was before the test.
class SavedVariable {
  public:
    // Only the pointer is kept, so name must outlive the object; string literals are used here.
    explicit SavedVariable(const char* name) : name(name) {
        const char* value = std::getenv(name);
        had = value != nullptr;
        if (had) saved = value;
    }
    ~SavedVariable() {
        if (had)
            setenv(name, saved.c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    const char* name;
    std::string saved;
    bool had = false;
};

class ScreenSaverOnSessionBus : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address.empty()) << "dbus-daemon did not start (package dbus-daemon)";
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);
    }

    // Members are built in declaration order, so both variables are saved before the bus starts.
    // They are destroyed in reverse, so the bus stops before the variables are restored.
    SavedVariable busAddress{"DBUS_SESSION_BUS_ADDRESS"};
    SavedVariable runtimeDir{"XDG_RUNTIME_DIR"};
    PrivateBus bus;
};

// What the game calls every frame: one Inhibit for a whole level however often it asks,
// and UnInhibit with the cookie that Inhibit gave.
TEST_F(ScreenSaverOnSessionBus, GameHoldsOffOncePerLevelAndLetsGoWithItsCookie) {
    RecordingScreenSaver saver(bus.address, {"/org/freedesktop/ScreenSaver"});
    ASSERT_TRUE(saver.named);
    platform::holdOffScreenSaver(false);
    for (int frame = 0; frame < 100; ++frame) platform::holdOffScreenSaver(true);
    // Waiting here lets the Inhibit be recorded first. The next 100 holds must add nothing, and
    // the 100 releases must add exactly one UnInhibit, so the total stays at 2.
    ASSERT_TRUE(waitForCalls(saver, 1));
    for (int frame = 0; frame < 100; ++frame) platform::holdOffScreenSaver(true);
    for (int frame = 0; frame < 100; ++frame) platform::holdOffScreenSaver(false);
    ASSERT_TRUE(waitForCalls(saver, 2));

    const std::vector<RecordingScreenSaver::Call> calls = saver.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "Inhibit");
    EXPECT_EQ(calls[0].application, "OXA");
    EXPECT_EQ(calls[1].method, "UnInhibit");
    EXPECT_EQ(calls[1].cookie, calls[0].cookie);
}

// Desktops answer at either path; each level holds off anew, and an inhibitor that ends
// while holding lets go.
TEST_F(ScreenSaverOnSessionBus, EachPathDesktopsUseIsFound) {
    for (const std::string path : {"/org/freedesktop/ScreenSaver", "/ScreenSaver"}) {
        SCOPED_TRACE(path);
        RecordingScreenSaver saver(bus.address, {path});
        ASSERT_TRUE(saver.named);
        {
            platform::ScreenSaverInhibitor inhibitor("OXA", "test");
            inhibitor.hold(true);
            ASSERT_TRUE(waitForCalls(saver, 1));
            inhibitor.hold(false);
            ASSERT_TRUE(waitForCalls(saver, 2));
            inhibitor.hold(true);
            ASSERT_TRUE(waitForCalls(saver, 3));
        }
        ASSERT_TRUE(waitForCalls(saver, 4));
        const std::vector<RecordingScreenSaver::Call> calls = saver.calls();
        ASSERT_EQ(calls.size(), 4u);
        for (const auto& call : calls) EXPECT_EQ(call.path, path);
        EXPECT_EQ(calls[0].method, "Inhibit");
        EXPECT_EQ(calls[1].method, "UnInhibit");
        EXPECT_EQ(calls[1].cookie, calls[0].cookie);
        EXPECT_EQ(calls[2].method, "Inhibit");
        EXPECT_NE(calls[2].cookie, calls[0].cookie);
        EXPECT_EQ(calls[3].method, "UnInhibit");
        EXPECT_EQ(calls[3].cookie, calls[2].cookie);
    }
}

// A desktop that never answers must not hold up a frame, nor the end for long.
TEST_F(ScreenSaverOnSessionBus, HungDesktopNeverStallsTheGame) {
    // With answers set to false, the Inhibit is recorded but never replied to.
    RecordingScreenSaver saver(bus.address, {"/org/freedesktop/ScreenSaver"}, false);
    ASSERT_TRUE(saver.named);
    const auto start = Clock::now();
    {
        platform::ScreenSaverInhibitor inhibitor("OXA", "test");
        inhibitor.hold(true);
        // hold must return within 100 ms even though no reply will ever come. The whole block,
        // including the destructor, gets 3 s.
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));
        ASSERT_TRUE(waitForCalls(saver, 1));
        inhibitor.hold(false);
        inhibitor.hold(true);
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
    }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

// No screen saver on the bus, or no bus at all: nothing to hold off, and nothing waits.
TEST_F(ScreenSaverOnSessionBus, NoScreenSaverOrNoBusIsQuietAndQuick) {
    // Removing the address and pointing XDG_RUNTIME_DIR at a missing directory leaves libdbus no
    // session bus to fall back on.
    const std::function<void()> noBus = [] {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    };
    // The first arrangement changes nothing: the private bus runs, but no service owns the screen
    // saver name.
    for (const auto& arrange : {std::function<void()>([] {}), noBus}) {
        arrange();
        const auto start = Clock::now();
        {
            platform::ScreenSaverInhibitor inhibitor("OXA", "test");
            inhibitor.hold(true);
            inhibitor.hold(false);
            inhibitor.hold(true);
        }
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    }
}

}  // namespace
