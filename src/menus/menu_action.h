#pragma once
// What the keys and a game pad ask of a menu screen, whatever device sent it: the arrow
// keys, Tab, Enter, Space and Escape, the pad's d-pad, stick and buttons all end in one of
// these, so the screens never know which device the player holds.

enum class MenuAction {
    Up,
    Down,
    Left,
    Right,
    Next,   // Tab: the next button in reading order
    Press,  // Enter, Space, the pad's A: press the highlighted button
    Back,   // Escape, the pad's B: what the screen's way back does
};

// A pad's A and B reach the menus as special keys of their own (GLUT's stop well below
// these), so a recording keeps them, and the best scores' name entry tells the pad's A,
// which presses the letter board's key, from the keyboard's Enter, which finishes a name.
inline constexpr int padPressKey = 0x1000;
inline constexpr int padBackKey = 0x1001;
