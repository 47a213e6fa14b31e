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
