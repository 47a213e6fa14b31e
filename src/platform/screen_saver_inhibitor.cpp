#include "platform/screen_saver_inhibitor.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

namespace {

const char serviceName[] = "org.freedesktop.ScreenSaver";
// The standard path first; older KDE and gnome-screensaver answer only at the second.
const char* const objectPaths[] = {"/org/freedesktop/ScreenSaver", "/ScreenSaver"};
// Long enough for a busy desktop, short enough that a hung one delays only the next change.
const int callTimeoutMs = 1000;

// The session bus the way libdbus finds it, minus its X11 "autolaunch": a game must not
// start a bus daemon of its own where the session has none.
std::string sessionBusAddress() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return address;
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeDir || !*runtimeDir) return {};
    const std::string socketPath = std::string(runtimeDir) + "/bus";
    struct stat info {};
    if (stat(socketPath.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
    char* escaped = dbus_address_escape_value(socketPath.c_str());
    if (!escaped) return {};
    std::string result = std::string("unix:path=") + escaped;
    dbus_free(escaped);
    return result;
}

bool oneOf(const DBusError& error, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (dbus_error_has_name(&error, name)) return true;
    return false;
}

}  // namespace

struct ScreenSaverInhibitor::Worker {
    std::string application;
    std::string reason;

    std::mutex mutex;
    std::condition_variable changed;
    bool wanted = false;
    bool stopping = false;

    // The thread's own: the connection and the inhibition it holds.
    DBusConnection* bus = nullptr;
    bool held = false;
    dbus_uint32_t cookie = 0;
    const char* heldAt = nullptr;

    std::thread thread;

    void run();
    bool connect();
    void disconnect();
    void inhibit();
    void release();
    void discardIncoming();
};

void ScreenSaverInhibitor::Worker::run() {
    bool done = false;  // the wish last carried out, or tried
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return stopping || wanted != done; });
        if (stopping) break;
        done = wanted;
        lock.unlock();
        if (done)
            inhibit();
        else
            release();
        lock.lock();
    }
    lock.unlock();
    release();
    disconnect();
}

bool ScreenSaverInhibitor::Worker::connect() {
    if (bus && dbus_connection_get_is_connected(bus)) return true;
    disconnect();
    const std::string address = sessionBusAddress();
    if (address.empty()) return false;
    DBusError error;
    dbus_error_init(&error);
    bus = dbus_connection_open_private(address.c_str(), &error);
    if (bus) {
        // The bus going away must not end the game (libdbus would call _exit).
        dbus_connection_set_exit_on_disconnect(bus, FALSE);
        if (!dbus_bus_register(bus, &error)) disconnect();
    }
    dbus_error_free(&error);
    return bus != nullptr;
}

void ScreenSaverInhibitor::Worker::disconnect() {
    if (!bus) return;
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    bus = nullptr;
    held = false;
}

void ScreenSaverInhibitor::Worker::inhibit() {
    if (held || !connect()) return;
    const char* app = application.c_str();
    const char* why = reason.c_str();
    for (const char* path : objectPaths) {
        DBusMessage* call = dbus_message_new_method_call(serviceName, path, serviceName, "Inhibit");
        if (!call) return;
        // Where no screen saver runs, the game does not start one.
        dbus_message_set_auto_start(call, FALSE);
        dbus_message_append_args(call, DBUS_TYPE_STRING, &app, DBUS_TYPE_STRING, &why,
                                 DBUS_TYPE_INVALID);
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply =
            dbus_connection_send_with_reply_and_block(bus, call, callTimeoutMs, &error);
        dbus_message_unref(call);
        if (reply) {
            if (dbus_message_get_args(reply, &error, DBUS_TYPE_UINT32, &cookie,
                                      DBUS_TYPE_INVALID)) {
                held = true;
                heldAt = path;
            }
            dbus_message_unref(reply);
        }
        // Only a desktop that has the service but not at this path is asked at the next.
        const bool elsewhere =
            !reply && oneOf(error, {DBUS_ERROR_UNKNOWN_OBJECT, DBUS_ERROR_UNKNOWN_METHOD,
                                    DBUS_ERROR_UNKNOWN_INTERFACE});
        dbus_error_free(&error);
        if (!elsewhere) break;
    }
    discardIncoming();
}

void ScreenSaverInhibitor::Worker::release() {
    if (!held || !bus) return;
    held = false;
    DBusMessage* call = dbus_message_new_method_call(serviceName, heldAt, serviceName, "UnInhibit");
    if (!call) return;
    dbus_message_append_args(call, DBUS_TYPE_UINT32, &cookie, DBUS_TYPE_INVALID);
    dbus_message_set_no_reply(call, TRUE);
    dbus_connection_send(bus, call, nullptr);
    dbus_connection_flush(bus);
    dbus_message_unref(call);
    discardIncoming();
}

// Nothing here listens to the bus; what it sends unasked (NameAcquired) would pile up.
void ScreenSaverInhibitor::Worker::discardIncoming() {
    dbus_connection_read_write(bus, 0);
    while (DBusMessage* message = dbus_connection_pop_message(bus)) dbus_message_unref(message);
}

ScreenSaverInhibitor::ScreenSaverInhibitor(std::string application, std::string reason)
    : worker(std::make_unique<Worker>()) {
    worker->application = std::move(application);
    worker->reason = std::move(reason);
    worker->thread = std::thread([w = worker.get()] { w->run(); });
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    {
        std::lock_guard lock(worker->mutex);
        worker->stopping = true;
    }
    worker->changed.notify_one();
    worker->thread.join();
}

void ScreenSaverInhibitor::hold(bool on) {
    {
        std::lock_guard lock(worker->mutex);
        worker->wanted = on;
    }
    worker->changed.notify_one();
}

}  // namespace platform
