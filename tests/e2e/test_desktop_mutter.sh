#!/usr/bin/env bash
# The first minute of a new player under GNOME's compositor (mutter, headless, on a virtual
# 1920 x 1080 monitor; the game is an X client of its XWayland): the start-up film, the main
# menu, another program's window taking the focus and giving it back, New game, easy, level
# 1 and a few seconds of flight, another window again (the level waits on the main menu),
# Continue, Escape, Quit and Yes. At every step mutter must have the game full screen
# (_NET_WM_STATE_FULLSCREEN, the window at 0,0 covering the monitor); the game ends with
# status 0 and XWayland's RandR sizes are as they were. The shots of every step stay in the
# output folder (mutter alone cannot show its whole output: they are its X windows).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_mutter 1920x1080
play_first_minute
echo "PASS"
