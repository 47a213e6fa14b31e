#!/usr/bin/env bash
# The first minute of a new player under a window manager (openbox on a 1920 x 1080 screen):
# the start-up film, the main menu, another program's window taking the focus and giving it
# back, New game, easy, level 1 and a few seconds of flight, another window again (the level
# waits on the main menu), Continue, Escape, Quit and Yes. At every step the window manager
# must have the game full screen (_NET_WM_STATE_FULLSCREEN, the window at 0,0 covering the
# screen); the game ends with status 0 and the desktop's RandR modes are as they were. The
# whole-screen shots of every step stay in the output folder to look at.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_openbox 1920x1080
play_first_minute
echo "PASS"
