#pragma once
// What the game pads and the steering keys do in the game, once a frame: in a level they
// steer through the window system's input source (platform/input.h), Start pauses as
// Escape does and a pad pulled out pauses too; in the menus the d-pad and the left stick
// move the highlight, A presses, B and Start go back.

// Where the pads' actions go: a key as if typed (Escape), a special key (an arrow, the
// pad's press or back in the menus), and a pointer motion at the steered position (the
// bee's nose follows a moving pointer up and down). A recording queues them for the next
// frame; normal play hands them on at once.
struct PadDelivery {
    void (*key)(unsigned char key) = nullptr;
    void (*special)(int key) = nullptr;
    void (*motion)(int x, int y) = nullptr;
};

// Reads the pads and steps the steering; at the top of a frame of a player at the
// window's own controls (normal play or a recording).
void readPadsAndKeys(const PadDelivery& delivery);

// A letter typed or let go: in a level a, q, d, w, z and s steer; elsewhere (the best
// scores' name entry) letters are only typed. Every release is heard, so a letter held as
// a level ends lets go.
void noteSteeringLetter(unsigned char key, bool down);

// The pad pilot (--pad-pilot): the autopilot flies the levels up to `lastLevel` through
// the virtual pad, setting its stick and buttons as a child's hands would, and the game
// reads the pad; past that level it lets go and the clock runs out.
void enablePadPilot(int lastLevel);
