#pragma once
// Who the game window belongs to, as a desktop asks: the class a dock matches against the
// desktop entry's StartupWMClass (res_name and res_class "oxa"), the game's own icon at
// 16 to 64 pixels, the title in UTF-8, and the process and machine that own the window.

namespace platform {

// Call once, right after glutCreateWindow and before the window is asked to go full
// screen. GLUT has mapped the window by then, and some window managers (openbox, and the
// tiling ones whose rules match a class) read the class only when they take a window in:
// where a window manager runs, the window is handed back and shown again (a few
// milliseconds) so that it is taken in with all of the above. Does nothing before the
// window exists.
void setWindowIdentity();

}  // namespace platform
