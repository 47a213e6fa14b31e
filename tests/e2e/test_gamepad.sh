#!/usr/bin/env bash
# A child with a game pad alone, through SDL's virtual pad (OXA_VIRTUAL_PAD feeds it):
#   1. the start-up film ends on the pad's A;
#   2. the whole game on the pad: New game, the difficulty, level 1 flown by the autopilot
#      through the pad's stick and buttons (--pad-pilot), the pad pulled out mid-level (the
#      level pauses) and plugged back (it goes on), the summary, level 2's clock run out, a
#      name entered on the letter board, the best scores, then Quit;
#   3. a level started at once (--level 1) and recorded: the pad pulled out pauses it, and
#      once the pad is back and the level continued, the autopilot wins it through the
#      pad; the recording, replayed without any pad, ends the level exactly as it went.
# The pad's menu moves reach the menus as special keys (the arrows, the pad's own press and
# back), so step 3's recording keeps the Continue pressed on the pad too.
source "$(dirname "$0")/lib.sh"

W=320 H=240
start_xvfb 640x480
copy_data
mkfifo "$OUT/pad"
exec 3<>"$OUT/pad" # held open both ways: the game never sees the feed end
export OXA_VIRTUAL_PAD="$OUT/pad"

pad() {
    echo "$*" >&3
    sleep 0.3
}
# tap BUTTON: pressed and let go well within the menus' repeat delay (0.4 s).
tap() {
    echo "press $1" >&3
    sleep 0.1
    echo "release $1" >&3
    sleep 0.8
}
# shot NAME: the game's window as the X server holds it.
shot() {
    sleep 0.3
    xwd -id "$wid" -silent | convert xwd:- "$OUT/$1.png"
}
# changed A B: how many pixels differ between two screenshots.
changed() {
    local n
    n=$(compare -metric AE -fuzz 3% "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 || true)
    echo "${n%%.*}"
}
same() {
    local n
    n=$(changed "$1" "$2")
    ((n < 200)) || fail "$1 and $2 differ in $n pixels"
}
different() {
    local n
    n=$(changed "$1" "$2")
    ((n > $3)) || fail "$1 and $2 differ in only $n pixels"
}
# wait_for_line FILE PATTERN SECONDS
wait_for_line() {
    local i
    for i in $(seq 1 $(($3 * 10))); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended early: $(cat "$OUT/game.err")"
        sleep 0.1
    done
    fail "no '$2' in $1 within $3 s"
}

# press_first: the first A lights the screen's first button, the second presses it.
press_first() {
    tap a
    tap a
}

# 1. The film, ended by A.
pad plug
WITH_INTRO=1 start_game --window-size ${W}x${H} --nosound --pad-pilot --menu-levels 1-1 \
    --fixed-step 33 --dump "$OUT/game.dump"
wid=$(wait_window)
sleep 1.5
shot film
tap a
sleep 1
shot main
different film main 5000
sleep 1
shot main-later
same main main-later # the menu stands still: the film (over 7 s long) ended on A
echo "ok: the film ended on the pad's A"

# 2. New game, the easy difficulty and level 1: on each screen the first A lights the
# screen's first button (New game, Easy, the next level to play), the second presses it.
press_first
press_first
press_first
# Pulled out as the level starts: it starts paused on the main menu, as Escape leaves it.
pad unplug
sleep 1
shot paused
sleep 1
shot still-paused
same paused still-paused
[[ ! -s "$OUT/game.dump" ]] || fail "level 1 was played with the pad pulled out: $(cat "$OUT/game.dump")"
same main paused # the main menu, a level paused
# Back in: Continue is the first button of a paused game; the level goes on.
pad plug
press_first
wait_for_line "$OUT/game.dump" '^level 01 difficulty 1 won' 300
# The summary leads on to level 2, whose clock runs out with the pad let go.
sleep 2
press_first
wait_for_line "$OUT/game.dump" '^level 02 difficulty 1 time-up' 300
sleep 2
press_first # the last summary: on to the best scores and the letter board
sleep 1
shot board
# A name on the board: the first A lights its A, two more type it twice; down to the last
# row (Space, Backspace, Done) and right to Done.
tap a
tap a
tap a
for k in 1 2 3 4; do tap dpdown; done
# Right along the last row until Done shows lit (orange, not the keys' green).
for k in 1 2 3 4 5 6; do
    shot board-done
    [[ "$(convert "$OUT/board-done.png" -format '%[pixel:p{296,90}]' info:)" == "srgb(255,153,0)" ]] &&
        break
    tap dpright
done
tap a
sleep 1
shot records
[[ "$(od -An -c "$DATA_DIR/STA/eloper1.mtt" | tr -d ' \n')" == *AA* ]] ||
    fail "the name typed on the board is not in the progress file"
tap b # back to the main menu
# Quit: B asks, the first move lights "no", left to "yes", A.
tap b
tap dpright
tap dpleft
tap a
wait_game_exit 20
[[ $GAME_STATUS -eq 0 ]] || fail "the game ended with status $GAME_STATUS: $(cat "$OUT/game.err")"
echo "ok: a whole game on the pad alone, the pad pulled out and back mid-level"

# 3. Level 1 at once, flown by the autopilot through the pad; pulled out, it pauses.
: >"$OUT/level.dump"
pad plug
start_game --window-size ${W}x${H} --nosound --pad-pilot --level 1 --once --fixed-step 33 \
    --dump "$OUT/level.dump" --record "$OUT/level.replay"
wid=$(wait_window)
sleep 1    # the game has seen the pad plugged in
shot flying
pad unplug # during the level's countdown: it is paused at once
sleep 1
shot level-paused
same main level-paused
sleep 1
shot level-still-paused
same level-paused level-still-paused
[[ ! -s "$OUT/level.dump" ]] || fail "the level ended while paused: $(cat "$OUT/level.dump")"
pad plug
press_first # Continue
sleep 0.5
shot resumed
different level-paused resumed 5000
# A bad line in the feed is one clear line on stderr, naming the feed and its line, and
# the game plays on.
pad press q
wait_for_line "$OUT/game.err" "^oxa: $OUT/pad:[0-9]*: no button 'q'$" 10
wait_for_line "$OUT/level.dump" '^level 01 difficulty 1 won' 300
wait_game_exit 30
[[ $GAME_STATUS -eq 0 ]] || fail "the game ended with status $GAME_STATUS: $(cat "$OUT/game.err")"
cat "$OUT/level.dump"
[[ $(wc -l <"$OUT/game.err") -eq 1 ]] || fail "unexpected messages: $(cat "$OUT/game.err")"
echo "ok: level 1 won through the pad's stick and buttons; pulled out, the pad paused it"

# The recording holds the pad's steering as pointer positions and its pause as Escape:
# replayed with no pad at all, the level ends the same.
grep -q 'K:27,' "$OUT/level.replay" || fail "the pad's pause is not in the recording"
grep -q "S:$((0x1000))," "$OUT/level.replay" || fail "the pad's press on Continue is not in the recording"
unset OXA_VIRTUAL_PAD
start_game --nosound --replay "$OUT/level.replay" --dump "$OUT/replayed.dump"
wait_game_exit 300
[[ $GAME_STATUS -eq 0 ]] || fail "the replay ended with status $GAME_STATUS: $(cat "$OUT/game.err")"
diff "$OUT/level.dump" "$OUT/replayed.dump" || fail "the replay ended otherwise"
echo "ok: the recording of the pad's level replays exactly"
