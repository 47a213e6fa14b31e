#include "platform/input.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cctype>

#include "platform/window.h"

namespace platform {

namespace {

class XInput : public InputSource {
  public:
    CursorPosition cursor() override {
        if (steering.driving()) {
            const PointerPosition steered =
                steeringPointer(steering.turn(), steering.climb(), centreX, centreY);
            return {steered.x, steered.y};
        }
        return realPointer();
    }
    CursorPosition realPointer() {
        Display* display = glXGetCurrentDisplay();
        Window window = glXGetCurrentDrawable();
        if (!display || !window) return {};
        Window root, child;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned mask = 0;
        if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &winX, &winY, &mask))
            return {};  // on another screen of the display
        return {winX, winY};
    }
    void setCursor(int x, int y) override {
        Display* display = glXGetCurrentDisplay();
        Window window = glXGetCurrentDrawable();
        if (!display || !window) return;
        XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
        lastPointer = {x, y};  // the game moved it, not the player
        // The motion the warp causes is queued before this returns, so the next pass over
        // the events delivers it, not some later frame.
        XSync(display, False);
    }
    bool held(ArrowKey key) override {
        return key == ArrowKey::Up ? up || padFasterHeld : down || padSlowerHeld;
    }

    bool up = false;
    bool down = false;
    SteeringKeys steeringKeys;
    Steering steering;
    bool padFasterHeld = false, padSlowerHeld = false;
    int centreX = 0, centreY = 0;
    CursorPosition lastPointer{-1, -1};  // where the real pointer was at the last frame
};

FedInput fedInput;
XInput xInput;
InputSource* current = &fedInput;
bool confined = false;

// Focus events come on a connection of their own, so GLUT's event loop is left as it is.
// The two connections are not in step: a key press X sent before the focus went can reach
// GLUT's callbacks after this connection has seen the focus go. So after a FocusOut no key
// press counts until the FocusIn, and at the FocusIn the arrows are read from the keyboard
// as it is (a key pressed as the focus came back, whose press came first, is held).
Display* focusConnection = nullptr;
bool focused = true;
bool focusGone = false;  // a FocusOut came and no FocusIn since

void (*typedLetterHandler)(unsigned char) = nullptr;

bool arrowDown(Display* display, KeySym key) {
    char keys[32];
    XQueryKeymap(display, keys);
    const KeyCode code = XKeysymToKeycode(display, key);
    return code && (keys[code / 8] & (1 << (code % 8)));
}

// Whether the keyboard's events reach `window` now: it has the focus, or the focus follows
// the pointer and the pointer is in it.
bool hasFocusNow(Display* display, Window window) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == window) return true;
    if (focus != PointerRoot) return false;
    // The pointer inside the window (a window manager's frame around it changes nothing).
    Window root, child;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned mask = 0;
    XWindowAttributes attributes;
    if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &winX, &winY, &mask) ||
        !XGetWindowAttributes(display, window, &attributes))
        return false;
    return winX >= 0 && winY >= 0 && winX < attributes.width && winY < attributes.height;
}

}  // namespace

InputSource& input() {
    return *current;
}
void setInputSource(InputSource* source) {
    current = source ? source : &fedInput;
}
InputSource& windowSystemInput() {
    return xInput;
}

void noteSpecialKey(int glutKey, bool down) {
    if (down && focusGone) return;
    SteeringKeys& keys = xInput.steeringKeys;
    switch (glutKey) {
        case GLUT_KEY_UP:
            xInput.up = down;
            break;
        case GLUT_KEY_DOWN:
            xInput.down = down;
            break;
        case GLUT_KEY_LEFT:
            keys.left = down;
            break;
        case GLUT_KEY_RIGHT:
            keys.right = down;
            break;
        case GLUT_KEY_PAGE_UP:
            keys.climb = down;
            break;
        case GLUT_KEY_PAGE_DOWN:
            keys.sink = down;
            break;
        default:
            break;
    }
}

// The letters that steer, in either case: a, d, w and s where QWERTY has them, q and z
// where AZERTY puts a and w.
struct SteeringLetter {
    char letter;
    bool SteeringKeys::*key;
};
constexpr SteeringLetter steeringLetters[] = {
    {'a', &SteeringKeys::left},  {'q', &SteeringKeys::left},  {'d', &SteeringKeys::right},
    {'w', &SteeringKeys::climb}, {'z', &SteeringKeys::climb}, {'s', &SteeringKeys::sink},
};

bool noteSteeringLetter(unsigned char key, bool down) {
    if (down && focusGone) return false;
    const int letter = std::tolower(key);
    for (const SteeringLetter& steering : steeringLetters) {
        if (steering.letter != letter) continue;
        xInput.steeringKeys.*steering.key = down;
        return true;
    }
    return false;
}

void advanceSteering(const PadState& pad, float seconds, int centreX, int centreY) {
    const CursorPosition pointer = xInput.realPointer();
    const bool moved = xInput.lastPointer.x >= 0 &&
                       (pointer.x != xInput.lastPointer.x || pointer.y != xInput.lastPointer.y);
    xInput.lastPointer = pointer;
    if (moved) xInput.steering.pointerMoved();
    xInput.steering.advance(pad, xInput.steeringKeys, seconds);
    xInput.padFasterHeld = padFaster(pad);
    xInput.padSlowerHeld = padSlower(pad);
    xInput.centreX = centreX;
    xInput.centreY = centreY;
}

void noteNonPointerInput() {
    xInput.steering.noteNonPointerInput();
}

bool pointerHidden() {
    return xInput.steering.driving();
}

void setTypedLetterHandler(void (*handler)(unsigned char letter)) {
    typedLetterHandler = handler;
}

unsigned char windows1250OfLatin2Keysym(unsigned long keysym) {
    struct Letter {
        unsigned long keysym;
        unsigned char windows1250;
    };
    // X's Latin-2 letters: Polish, Czech, Slovak, Hungarian, Romanian, Slovenian, Croatian.
    static constexpr Letter letters[] = {
        {XK_aogonek, 0xB9},      {XK_Aogonek, 0xA5},      {XK_cacute, 0xE6},
        {XK_Cacute, 0xC6},       {XK_eogonek, 0xEA},      {XK_Eogonek, 0xCA},
        {XK_lstroke, 0xB3},      {XK_Lstroke, 0xA3},      {XK_nacute, 0xF1},
        {XK_Nacute, 0xD1},       {XK_sacute, 0x9C},       {XK_Sacute, 0x8C},
        {XK_zacute, 0x9F},       {XK_Zacute, 0x8F},       {XK_zabovedot, 0xBF},
        {XK_Zabovedot, 0xAF},    {XK_ccaron, 0xE8},       {XK_Ccaron, 0xC8},
        {XK_dcaron, 0xEF},       {XK_Dcaron, 0xCF},       {XK_ecaron, 0xEC},
        {XK_Ecaron, 0xCC},       {XK_ncaron, 0xF2},       {XK_Ncaron, 0xD2},
        {XK_rcaron, 0xF8},       {XK_Rcaron, 0xD8},       {XK_scaron, 0x9A},
        {XK_Scaron, 0x8A},       {XK_tcaron, 0x9D},       {XK_Tcaron, 0x8D},
        {XK_zcaron, 0x9E},       {XK_Zcaron, 0x8E},       {XK_uring, 0xF9},
        {XK_Uring, 0xD9},        {XK_lcaron, 0xBE},       {XK_Lcaron, 0xBC},
        {XK_lacute, 0xE5},       {XK_Lacute, 0xC5},       {XK_racute, 0xE0},
        {XK_Racute, 0xC0},       {XK_abreve, 0xE3},       {XK_Abreve, 0xC3},
        {XK_dstroke, 0xF0},      {XK_Dstroke, 0xD0},      {XK_odoubleacute, 0xF5},
        {XK_Odoubleacute, 0xD5}, {XK_udoubleacute, 0xFB}, {XK_Udoubleacute, 0xDB},
        {XK_scedilla, 0xBA},     {XK_Scedilla, 0xAA},     {XK_tcedilla, 0xFE},
        {XK_Tcedilla, 0xDE},
    };
    for (const Letter& letter : letters)
        if (letter.keysym == keysym) return letter.windows1250;
    return 0;
}

void releaseHeldKeys() {
    xInput.up = false;
    xInput.down = false;
    xInput.steeringKeys = {};
}

bool steadyHeldKeys() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return false;
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
}

bool pollWindowFocus() {
    const Window window = windowId();
    if (!window) return true;
    if (!focusConnection) {
        focusConnection = XOpenDisplay(nullptr);
        if (!focusConnection) return true;
        XSelectInput(focusConnection, window, FocusChangeMask | KeyPressMask | StructureNotifyMask);
        focused = hasFocusNow(focusConnection, window);
    }
    while (XPending(focusConnection)) {
        XEvent event;
        XNextEvent(focusConnection, &event);
        if (event.type == MappingNotify) {  // a new keyboard layout: look keys up in it
            XRefreshKeyboardMapping(&event.xmapping);
            continue;
        }
        if (event.type == KeyPress) {
            // Held keys repeat as presses, so a held letter repeats as GLUT's keys do.
            KeySym keysym = NoSymbol;
            char bytes[8];
            XLookupString(&event.xkey, bytes, sizeof bytes, &keysym, nullptr);
            const unsigned char letter = windows1250OfLatin2Keysym(keysym);
            if (letter && !focusGone && typedLetterHandler) typedLetterHandler(letter);
            continue;
        }
        if (event.type == UnmapNotify) {  // minimized: the keys go with the window
            focused = false;
            focusGone = true;
            releaseHeldKeys();
            continue;
        }
        if (event.type != FocusIn && event.type != FocusOut) continue;
        // Focus moving between the window and a window inside it changes nothing.
        if (event.xfocus.detail == NotifyInferior) continue;
        if (event.type == FocusOut) {
            focused = false;
            focusGone = true;
            releaseHeldKeys();
        } else if (event.type == FocusIn) {
            focused = true;
            if (focusGone) {
                focusGone = false;
                xInput.up = arrowDown(focusConnection, XK_Up);
                xInput.down = arrowDown(focusConnection, XK_Down);
            }
        }
    }
    return focused;
}

void flushWindowSystem() {
    if (Display* display = glXGetCurrentDisplay()) XFlush(display);
}

void hideSystemCursor() {
    if (windowOpen()) glutSetCursor(GLUT_CURSOR_NONE);
}

void confinePointer(bool confine) {
    if (confine == confined || !windowOpen()) return;
    Display* display = glXGetCurrentDisplay();
    Window window = glXGetCurrentDrawable();
    if (!display || !window) return;
    if (confine) {
        // Owner events keep GLUT's callbacks flowing while the grab holds the pointer in.
        int result = XGrabPointer(display, window, True,
                                  PointerMotionMask | ButtonPressMask | ButtonReleaseMask,
                                  GrabModeAsync, GrabModeAsync, window, None, CurrentTime);
        if (result != GrabSuccess) return;  // try again next frame
    } else {
        XUngrabPointer(display, CurrentTime);
    }
    XFlush(display);
    confined = confine;
}

}  // namespace platform
