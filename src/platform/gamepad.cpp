/*
 * Opens each game controller SDL reports as plugged in and merges all open pads into one PadState
 * at every poll, along with the buttons pressed since the last poll and whether one was pulled
 * out. A virtual SDL joystick can be plugged, unplugged, pressed and tilted either directly or by
 * lines read from the pipe that OXA_VIRTUAL_PAD names. These lines are read at the start of each
 * poll, before SDL's events. The open pads, the latest poll and the virtual pad are shared
 * file-wide. startGamepads has to succeed first; until it does, polls return an empty result and
 * the virtual pad cannot be plugged.
 */
#include "platform/gamepad.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace platform {

// The loops and casts below use PadButton and PadAxis values as SDL's button and axis numbers
// directly, so the two numberings must match.
static_assert(padButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);
static_assert(static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(PadButton::DpadUp) == SDL_CONTROLLER_BUTTON_DPAD_UP);
static_assert(padAxisCount == SDL_CONTROLLER_AXIS_MAX);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

namespace {

bool started = false;
bool available = false;
// Keyed by instance ID, so a second device-added event for a pad that is already open leaves only
// one handle.
std::map<SDL_JoystickID, SDL_GameController*> pads;  // open pads by instance
// Returned by reference from pollGamepads and rewritten at each poll.
PadPoll latest;

// The virtual pad of the tests.
struct VirtualPad {
    SDL_Joystick* joystick = nullptr;
    std::string feedPath;
    int feed = -1;
    std::string pending;  // a line read in part
    long lineNumber = 0;
} virtualPad;

void openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        std::fprintf(stderr, "oxa: cannot open the game controller %s: %s\n",
                     SDL_GameControllerNameForIndex(deviceIndex), SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // A duplicate open is closed again at once, which keeps one open per instance ID.
    if (pads.count(id)) {
        SDL_GameControllerClose(pad);  // already open: SDL counted one more use
        return;
    }
    pads[id] = pad;
}

void closePad(SDL_JoystickID id) {
    auto found = pads.find(id);
    if (found == pads.end()) return;
    SDL_GameControllerClose(found->second);
    pads.erase(found);
    // Set only for a pad this file had opened; an unknown ID changes nothing.
    latest.unplugged = true;
}

float axisValue(Sint16 raw) {
    // A raw value of -32768 divided by 32767 gives slightly less than -1, so the result is held at
    // -1; 32767 gives exactly 1.
    return std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
}

void readPads() {
    PadState& state = latest.state;
    // Rebuilt from nothing on every poll, so a pad that was pulled out leaves nothing held behind.
    state = {};
    state.connected = !pads.empty();
    for (const auto& [id, pad] : pads) {
        for (int b = 0; b < padButtonCount; ++b)
            if (SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(b)))
                state.buttons[b] = true;
        for (int a = 0; a < padAxisCount; ++a) {
            const float value =
                axisValue(SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(a)));
            // The value farthest from rest wins across pads: left X at 0.3 on one pad and -0.7 on
            // another gives -0.7. On a tie the first pad in ID order keeps its value.
            if (std::fabs(value) > std::fabs(state.axes[a])) state.axes[a] = value;
        }
    }
}

void unplugVirtualPad() {
    if (!virtualPad.joystick) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(virtualPad.joystick);
    SDL_JoystickClose(virtualPad.joystick);
    virtualPad.joystick = nullptr;
    // Closing the joystick does not remove the virtual device; its device index has to be found
    // again by instance ID so it can be detached.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

void runVirtualPadCommand(const VirtualPadCommand& command) {
    switch (command.kind) {
        case VirtualPadCommand::Plug:
            plugVirtualPad();
            return;
        case VirtualPadCommand::Unplug:
            unplugVirtualPad();
            return;
        case VirtualPadCommand::Press:
        case VirtualPadCommand::Release:
            setVirtualPadButton(static_cast<PadButton>(command.control),
                                command.kind == VirtualPadCommand::Press);
            return;
        case VirtualPadCommand::Axis:
            setVirtualPadAxis(static_cast<PadAxis>(command.control), command.value);
            return;
    }
}

// The lines written to the feed since the last poll. The pipe is opened without waiting
// for a writer, and a writer may come and go: the end of the file is only "nothing yet".
void readVirtualPadFeed() {
    if (virtualPad.feed < 0) return;
    char buffer[512];
    for (;;) {
        // Reads until read returns 0 (no writer now) or -1 (nothing more without waiting, since
        // the descriptor does not block).
        const ssize_t got = read(virtualPad.feed, buffer, sizeof buffer);
        if (got <= 0) break;
        virtualPad.pending.append(buffer, static_cast<size_t>(got));
    }
    // As a real pad's: SDL hears one change of a button, or one plug, per poll; a press and
    // its release written together are a tap, seen over two polls, never lost.
    bool buttonChanged[padButtonCount] = {};
    bool plugChanged = false;
    size_t end;
    while ((end = virtualPad.pending.find('\n')) != std::string::npos) {
        const std::string line = virtualPad.pending.substr(0, end);
        std::string error;
        const auto command = parseVirtualPadLine(line, error);
        if (command) {
            const bool isButton = command->kind == VirtualPadCommand::Press ||
                                  command->kind == VirtualPadCommand::Release;
            const bool isPlug = command->kind == VirtualPadCommand::Plug ||
                                command->kind == VirtualPadCommand::Unplug;
            // The line stays in pending because the erase below has not happened yet. For example,
            // "press a" then "release a" gives a press in this poll and the release in the next.
            if ((isButton && buttonChanged[command->control]) || (isPlug && plugChanged))
                break;  // the next poll's
            // Lines that fail to parse mark nothing, so a bad line never holds back the lines
            // after it.
            if (isButton) buttonChanged[command->control] = true;
            if (isPlug) plugChanged = true;
        }
        // Removed before it runs, and counted even when blank or bad, so the line numbers in
        // reports follow the file.
        virtualPad.pending.erase(0, end + 1);
        ++virtualPad.lineNumber;
        if (command)
            runVirtualPadCommand(*command);
        else if (!error.empty())
            std::fprintf(stderr, "oxa: %s:%ld: %s\n", virtualPad.feedPath.c_str(),
                         virtualPad.lineNumber, error.c_str());
    }
    // No command is this long: a feed that is not one is not kept in memory.
    constexpr size_t longestLine = 256;
    // Skipped when a complete line is still waiting for the next poll. A partial line of 300
    // characters is dropped and reported under the number of the line it would have been.
    if (virtualPad.pending.find('\n') == std::string::npos &&
        virtualPad.pending.size() > longestLine) {
        std::fprintf(stderr, "oxa: %s:%ld: a line longer than %zu characters\n",
                     virtualPad.feedPath.c_str(), virtualPad.lineNumber + 1, longestLine);
        virtualPad.pending.clear();
    }
}

void openVirtualPadFeed() {
    const char* path = std::getenv("OXA_VIRTUAL_PAD");
    if (!path || !*path) return;
    virtualPad.feedPath = path;
    // O_NONBLOCK lets opening a named pipe for reading return at once even when no writer has
    // opened it yet.
    virtualPad.feed = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (virtualPad.feed < 0)
        std::fprintf(stderr, "oxa: %s: cannot open the virtual pad's feed (OXA_VIRTUAL_PAD): %s\n",
                     path, std::strerror(errno));
}

}  // namespace

void startGamepads() {
    if (started) return;
    // Set before SDL_Init, so a failed start is not tried again at every call.
    started = true;
    // The game has its own window, signal handlers and screen-saver rules: SDL is here for
    // the pads alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Keeps pad events coming while another window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "oxa: no game controllers: %s\n", SDL_GetError());
        return;
    }
    available = true;
    // The feed is opened only once SDL is running, because without SDL its lines could do nothing.
    openVirtualPadFeed();
}

const PadPoll& pollGamepads() {
    // Presses and unplugging describe only this poll. They are cleared even when SDL never
    // started, so the result is then always empty.
    std::fill(std::begin(latest.pressed), std::end(latest.pressed), false);
    latest.unplugged = false;
    if (!available) return latest;
    // Runs before the events are pumped, so changes from this poll's lines are handled in the same
    // poll as SDL's events.
    readVirtualPadFeed();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                openPad(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                closePad(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                // Counts only buttons within the game's range and only pads this file opened.
                if (event.cbutton.button < padButtonCount && pads.count(event.cbutton.which))
                    latest.pressed[event.cbutton.button] = true;
                break;
            default:
                break;
        }
    }
    // Runs after the events so that pads added or removed in this poll are already in the map.
    readPads();
    latest.connected = static_cast<int>(pads.size());
    return latest;
}

void plugVirtualPad() {
    // A second plug while one is plugged does nothing.
    if (!available || virtualPad.joystick) return;
    SDL_VirtualJoystickDesc description;
    SDL_zero(description);
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "OXA virtual pad";
    // SDL reports the new device with a device-added event, which pollGamepads then opens like any
    // pad.
    const int device = SDL_JoystickAttachVirtualEx(&description);
    if (device < 0) {
        std::fprintf(stderr, "oxa: cannot plug the virtual pad: %s\n", SDL_GetError());
        return;
    }
    virtualPad.joystick = SDL_JoystickOpen(device);
    // Its triggers rest let go, not half pulled.
    for (int trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
        SDL_JoystickSetVirtualAxis(virtualPad.joystick, trigger, 0);
}

bool virtualPadPlugged() {
    return virtualPad.joystick != nullptr;
}

void setVirtualPadButton(PadButton button, bool down) {
    if (virtualPad.joystick)
        SDL_JoystickSetVirtualButton(virtualPad.joystick, static_cast<int>(button), down ? 1 : 0);
}

void setVirtualPadAxis(PadAxis axis, float value) {
    if (!virtualPad.joystick) return;
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    // For example, 0.5 becomes lround(16383.5) = 16384, which axisValue reads back as about
    // 0.50002; values outside -1..1 are held at the ends first.
    SDL_JoystickSetVirtualAxis(virtualPad.joystick, static_cast<int>(axis),
                               static_cast<Sint16>(std::lround(clamped * 32767)));
}

}  // namespace platform
