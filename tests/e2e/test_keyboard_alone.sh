#!/usr/bin/env bash
# A whole game with the keyboard alone, not one pointer event: the film skipped with a key,
# New game and the easy difficulty chosen with the arrows and Enter, level 1 flown with
# the keys until its clock runs out, the summary, a name typed into the best scores, back
# with Escape, and Quit through the question with Escape, the arrows and Enter (status 0).
# Every button the keys light chimes as under the pointer (the sound log).
source "$(dirname "$0")/lib.sh"

W=640 H=480
start_xvfb ${W}x${H}
copy_data

# shot NAME: the window's picture as the X server holds it.
shot() {
    sleep 0.4
    xwd -root -silent >"$OUT/$1.xwd"
}
# changed A B [CROP]: how many pixels differ between two shots (in a crop).
changed() {
    local crop=${3:-${W}x${H}+0+0} n
    n=$(compare -metric AE -fuzz 3% "$OUT/$1.xwd[$crop]" "$OUT/$2.xwd[$crop]" null: 2>&1 || true)
    echo "${n%%.*}"
}
same() {
    local n
    n=$(changed "$1" "$2" "${3:-}")
    ((n < 400)) || fail "$1 and $2 differ in $n pixels"
}
different() {
    local n
    n=$(changed "$1" "$2" "${3:-}")
    ((n > $4)) || fail "$1 and $2 differ in only $n pixels"
}
# press KEY...: keys typed through XTest, as a keyboard types them, a moment apart; the
# game's window, under the pointer, has the focus.
press() {
    xdotool key --delay 250 "$@"
    sleep 0.5
}
chimes() {
    grep -c 'start MOV.diam.wav' "$OUT/sound.log" || true
}

WITH_INTRO=1 start_game --window-size ${W}x${H} --fixed-step 33 --dump "$OUT/run.dump" \
    --sound-log "$OUT/sound.log"
wid=$(wait_window)
sleep 2
xdotool windowfocus --sync "$wid" 2>/dev/null || true
shot film
press space
sleep 1
shot main
different film main "" 20000

# The first key lights New game; Down and Up move the lit face, each with a chime.
before=$(chimes)
press Down
shot new-game-lit
new_game=$(menu_crop 2 30 48 54)
continue_button=$(menu_crop 2 39 41 47)
different main new-game-lit "$new_game" 500
same main new-game-lit "$continue_button"
press Down
shot continue-lit
different new-game-lit continue-lit "$continue_button" 500
press Up
shot new-game-again
same new-game-lit new-game-again
(($(chimes) >= before + 3)) || fail "three buttons lit, $(($(chimes) - before)) chimes"

# Escape asks whether to quit; Escape again says no.
press Escape
shot quit-question
different new-game-again quit-question "" 5000
press Escape
shot back-from-quit
different quit-question back-from-quit "" 5000

# New game, the first difficulty, the level choice's first open level: Enter lights, Enter
# presses.
press Return Return
shot difficulty
different back-from-quit difficulty "" 50000
press Return Return
shot level-choice
different difficulty level-choice "" 50000
press Return Return
sleep 3
shot level
different level-choice level "" 50000

# Level 1, flown with the keys (faster, turns, climbs) until its clock runs out.
xdotool keydown Up
for i in $(seq 1 600); do
    grep -q '^level 01' "$OUT/run.dump" 2>/dev/null && break
    if ((i % 20 == 0)); then
        xdotool key --delay 200 Left Right a d w s Prior Next
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended in the level: $(cat "$OUT/game.err")"
    sleep 0.5
done
xdotool keyup Up
grep -q '^level 01 difficulty 1' "$OUT/run.dump" || fail "level 1 did not end: $(cat "$OUT/run.dump")"
sleep 1
shot summary
different level summary "" 50000

# The summary's button, then the best scores: a new best score takes a name.
press Return Return
shot records
different summary records "" 20000
xdotool type --delay 150 "KEYS ONLY"
press Return
press Escape
shot main-again
different records main-again "" 20000

# Quit: Escape, the first key lights "no", Left lights "yes", Enter.
press Escape Right Left Return
wait_game_exit 20
[[ $GAME_STATUS -eq 0 ]] || fail "the game ended with status $GAME_STATUS: $(cat "$OUT/game.err")"
[[ ! -s "$OUT/game.err" ]] || fail "unexpected messages: $(cat "$OUT/game.err")"
grep -q 'KEYS ONLY' "$DATA_DIR/STA/eloper1.mtt" || fail "the typed name is not in the progress file"
for name in main new-game-lit quit-question difficulty level-choice level summary records; do
    convert "$OUT/$name.xwd" "$OUT/$name.png"
done
rm -f "$OUT"/*.xwd
echo "ok: a whole game with the keyboard alone: $(cat "$OUT/run.dump"), $(chimes) chimes"
