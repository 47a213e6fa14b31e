#!/usr/bin/env bash
# Flying with the keyboard alone, as the recording of a level shows it: the Left arrow, d,
# Page Up (Prior) and s, then AZERTY's q and z, move the steering pointer from the centre to the
# screen's edge over a short ramp (a few frames in between, not a jump) and back to the
# centre at once when let go; each new height is also a pointer motion, so the bee's nose
# follows as with a mouse. The real pointer moved takes the steering back.
source "$(dirname "$0")/lib.sh"

W=320 H=240
start_xvfb 640x480
start_game --level 1 --window-size ${W}x${H} --nosound --record "$OUT/keys.replay"
wid=$(wait_window)
xdotool mousemove --window "$wid" 160 120
sleep 4 # the countdown
hold() {
    xdotool keydown "$1"
    sleep 0.8
    xdotool keyup "$1"
    sleep 0.5
}
hold Left
hold d
hold Prior
hold s
hold q
hold z
xdotool mousemove --window "$wid" 100 60
sleep 0.5
kill -TERM "$GAME_PID"
wait_game_exit 10

# The pointer positions of the recording, one a line ("X Y"), in frame order.
awk 'NR > 1 { print $2, $3 }' "$OUT/keys.replay" >"$OUT/positions"
# steered AXIS EDGE: the positions on AXIS (x or y) between the centre and EDGE.
check_ramp() {
    local axis=$1 edge=$2 what=$3 column centre
    [[ $axis == x ]] && column=1 centre=160 || column=2 centre=120
    local values
    values=$(awk -v c="$column" '{ print $c }' "$OUT/positions" | uniq)
    grep -qx "$edge" <<<"$values" || fail "$what never reached $edge: $(tr '\n' ' ' <<<"$values")"
    local between
    between=$(awk -v c="$centre" -v e="$edge" '($1 - c) * ($1 - e) < 0' <<<"$values" | wc -l)
    ((between >= 3)) || fail "$what jumped to the edge ($between positions between)"
}
check_ramp x 0 "Left"
check_ramp x 320 "d"
check_ramp y 0 "Page Up"
check_ramp y 240 "s"
# AZERTY's left and climb: the pointer at the left edge, then at the top, after s.
awk '{ print $1 " " $2 }' "$OUT/positions" | uniq | awk '
    $2 == 240 { sunk = 1 } sunk && $1 == 0 { left = 1 } left && $1 == 160 && $2 == 0 { top = 1 }
    END { exit !(sunk && left && top) }' || fail "q and z did not steer after s"
# Back at the centre between the keys, and a pointer motion at each new height.
grep -q '^[0-9]* 160 120 ' "$OUT/keys.replay" || fail "never back at the centre"
grep -q 'M:160,0' "$OUT/keys.replay" || fail "no pointer motion at the top"
# The real pointer takes over at the end.
tail -1 "$OUT/positions" | grep -qx '100 60' || fail "the pointer did not take over: $(tail -1 "$OUT/positions")"
echo "ok: arrows, QWERTY and AZERTY letters and Page Up steer with a ramp; the pointer takes over again"
