#!/usr/bin/env bash
# Two monitors under a window manager (openbox on Xorg with the dummy driver): 1024x768 on
# the left, the primary 800x600 on its right. After the start-up film the game's monitor
# switches to the 640x480 of STA\sta_scr.mtt and the window stays full screen on it, with
# no frame, at that monitor's corner; at the end both monitors are as they were.
source "$(dirname "$0")/lib.sh"
copy_data
printf '1\r\n640\r\n480\r\n32\r\n' >"$DATA_DIR/STA/sta_scr.mtt"

start_xorg_dummy
xrandr --addmode DUMMY1 800x600
xrandr --addmode DUMMY1 640x480
xrandr --output DUMMY1 --mode 800x600 --right-of DUMMY0 --primary
desktop=$(xrandr -q | grep -E '^(Screen|DUMMY)')

openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

# full_screen_at WHAT GEOMETRY: the window has the full-screen state and that geometry.
full_screen_at() {
    local state geometry
    state=$(xprop -id "$wid" _NET_WM_STATE)
    geometry=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { printf "%s,%s %sx%s", x, y, w, h }')
    [[ "$state" == *_NET_WM_STATE_FULLSCREEN* && "$geometry" == "$2" ]] ||
        fail "not full screen $1: $state, geometry $geometry (expected $2)"
    echo "full screen $1: $geometry"
}

WITH_INTRO=1 start_game
wid=$(wait_window)
# The film (about ten seconds), then the main menu on the switched monitor.
for _ in $(seq 1 250); do
    xrandr -q | grep -q '^DUMMY1 connected primary 640x480+1024+0' && break
    sleep 0.1
done
sleep 1
full_screen_at "after the film" "1024,0 640x480"
xwd -root -silent | convert xwd:- "$OUT/after-film.png"

# A click in the menu's middle and the focus on the other monitor's desktop and back.
xdotool mousemove 1344 240 click 1
xdotool mousemove 200 200
sleep 0.5
xdotool windowactivate "$wid"
sleep 1
full_screen_at "with the focus back" "1024,0 640x480"

kill -TERM "$GAME_PID"
wait_game_exit 10
[[ "$GAME_STATUS" == 0 ]] || fail "the game ended with status $GAME_STATUS"
[[ "$(xrandr -q | grep -E '^(Screen|DUMMY)')" == "$desktop" ]] ||
    fail "the monitors are not as they were: $(xrandr -q | grep -E '^(Screen|DUMMY)')"
echo "PASS"
