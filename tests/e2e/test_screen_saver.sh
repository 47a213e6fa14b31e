#!/usr/bin/env bash
# The X server's screen saver stays off while a level is played, however long nobody
# touches anything, and comes on in the menus; once the game has ended nothing holds it off.
# There is no session bus here, so this is the game's X screen saver extension path.
source "$(dirname "$0")/lib.sh"
: "${OXA_SCREEN_SAVER_STATE:?OXA_SCREEN_SAVER_STATE must name the oxa-screen-saver-state helper}"

unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$OUT/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

start_xvfb
# Xvfb forgets its settings when its last client leaves: one stays for the whole test.
xprop -root -spy >/dev/null 2>&1 &
KEEPER_PID=$!
trap 'kill "$KEEPER_PID" 2>/dev/null || true; cleanup' EXIT
sleep 0.3
xset s 2 2

# after_idle SECONDS: the saver's state after that long without input.
after_idle() {
    xset s reset
    sleep "$1"
    "$OXA_SCREEN_SAVER_STATE"
}

[[ $(after_idle 3) == on ]] || fail "the screen saver does not come on without the game"

start_game --level 1
wait_window >/dev/null
# Twice the saver's timeout without input, a few times over: the level may take a moment
# to load on a busy machine, and from then on the saver must stay off.
held=no
for attempt in 1 2 3 4 5; do
    state=$(after_idle 4)
    [[ "$state" == off ]] && held=yes && break
done
[[ "$held" == yes ]] || fail "the screen saver came on during a level ($state)"

kill -TERM "$GAME_PID"
wait_game_exit 10
state=$(after_idle 3)
[[ "$state" == on ]] || fail "the screen saver is still held off after the game ended ($state)"

start_game
wait_window >/dev/null
state=$(after_idle 3)
[[ "$state" == on ]] || fail "the screen saver is held off in the menus ($state)"
kill -TERM "$GAME_PID"
wait_game_exit 10
echo "PASS: screen saver"
