#!/usr/bin/env bash
# While playing, the pointer stays inside the game window (a second monitor cannot
# swallow it); in the menus it is free. A 640x480 window on a 1024x768 screen shows both.
source "$(dirname "$0")/lib.sh"
start_xvfb 1024x768
copy_data
printf '1\r\n640\r\n480\r\n32\r\n' >"$DATA_DIR/STA/sta_scr.mtt"

pointer() { xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/'; }

# With no window manager the focus follows the pointer: it rests in the window while the
# level loads (the game pauses a level that loses the focus), and leaves only once the
# level plays. On a busy machine loading may outlast the wait, so a game whose level was
# not playing yet is tried again; a pointer that is never held fails every time.
for attempt in 1 2 3; do
    start_game --windowed --level 1
    wid=$(wait_window)
    xdotool mousemove --window "$wid" 320 240
    sleep $((3 * attempt))
    read -r w h < <(xdotool getwindowgeometry --shell "$wid" | sed -n 's/WIDTH=//p;s/HEIGHT=//p' | xargs)
    [[ "$w" == 640 && "$h" == 480 ]] || fail "the window is ${w}x${h}"
    xdotool mousemove 1000 700
    sleep 0.3
    read -r x y < <(pointer)
    echo "in play (try $attempt) the pointer sent to 1000,700 is at $x,$y"
    kill -TERM "$GAME_PID"
    wait_game_exit 10
    ((x < 640 && y < 480)) && break
done
((x < 640 && y < 480)) || fail "the pointer left the window while playing"

start_game --windowed
wait_window >/dev/null
# The game puts the pointer at the window's centre once, when its display is set up; on a
# busy machine that may come after the first move, so the move is tried again a few times.
# A pointer held in the menus would come back every time.
for try in 1 2 3 4 5; do
    sleep 1
    xdotool mousemove 1000 700
    sleep 0.3
    read -r x y < <(pointer)
    ((x == 1000 && y == 700)) && break
done
echo "in the menus the pointer sent to 1000,700 is at $x,$y"
((x == 1000 && y == 700)) || fail "the pointer is held in the menus"
kill -TERM "$GAME_PID"
wait_game_exit 10
echo "PASS"
