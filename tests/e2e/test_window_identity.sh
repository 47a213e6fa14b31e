#!/usr/bin/env bash
# What a desktop sees of the game window: the class a dock matches against the desktop
# entry's StartupWMClass, the game's own icon, its title, process and machine; and that a
# window manager took the window in with its class (openbox applies a rule for class "oxa"
# only when it takes a window in), without losing full screen. Once on a bare X server,
# once under openbox.
source "$(dirname "$0")/lib.sh"
command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps.sh --test)"

WM_PID=""
KEEPER_PID=""
stop_helpers() {
    [[ -z "$WM_PID" ]] || kill "$WM_PID" 2>/dev/null || true
    [[ -z "$KEEPER_PID" ]] || kill "$KEEPER_PID" 2>/dev/null || true
}
trap 'stop_helpers; cleanup' EXIT

# wait_for_property WINDOW PROPERTY PATTERN: up to fifteen seconds for xprop to match.
wait_for_property() {
    local i
    for i in $(seq 1 150); do
        xprop -id "$1" "$2" 2>/dev/null | grep -q -- "$3" && return 0
        sleep 0.1
    done
    fail "$2 of window $1 never matched '$3': $(xprop -id "$1" "$2" 2>&1)"
}

# check_identity WINDOW: the properties a desktop reads, as the game sets them.
check_identity() {
    local wid=$1
    wait_for_property "$wid" WM_CLASS 'WM_CLASS(STRING) = "oxa", "oxa"$'
    local entry="$OXA_SOURCE/packaging/io.github.oxa_game.oxa.desktop"
    local startup_class
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    xprop -id "$wid" WM_CLASS | grep -q "\"$startup_class\"\$" ||
        fail "the desktop entry's StartupWMClass ($startup_class) is not the window's class"
    [[ $(xprop -id "$wid" _NET_WM_NAME) == '_NET_WM_NAME(UTF8_STRING) = "OXA"' ]] ||
        fail "title: $(xprop -id "$wid" _NET_WM_NAME)"
    [[ $(xprop -id "$wid" _NET_WM_PID) == "_NET_WM_PID(CARDINAL) = $GAME_PID" ]] ||
        fail "process: $(xprop -id "$wid" _NET_WM_PID), the game is $GAME_PID"
    [[ $(xprop -id "$wid" WM_CLIENT_MACHINE) == "WM_CLIENT_MACHINE(STRING) = \"$(hostname)\"" ]] ||
        fail "machine: $(xprop -id "$wid" WM_CLIENT_MACHINE)"

    # The icon: 16, 32, 48 and 64 pixels, each a bee on a disc (clear corners, solid middle).
    xprop -id "$wid" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //' |
        tr -d ' ' | tr ',' '\n' >"$OUT/icon.txt"
    local summary
    summary=$(awk 'BEGIN { i = 1 }
        { v[NR] = $1 }
        END {
            while (i <= NR) {
                w = v[i]; h = v[i + 1]
                if (w < 1 || h < 1 || i + 1 + w * h > NR) { print "broken at " i; exit }
                corner = int(v[i + 2] / 16777216)
                middle = int(v[i + 2 + int(h / 2) * w + int(w / 2)] / 16777216)
                printf "%dx%d corner %d middle %d\n", w, h, corner, middle
                i += 2 + w * h
            }
        }' "$OUT/icon.txt")
    echo "$summary" >"$OUT/icon-sizes.txt"
    [[ "$summary" == $'16x16 corner 0 middle 255\n32x32 corner 0 middle 255\n48x48 corner 0 middle 255\n64x64 corner 0 middle 255' ]] ||
        fail "_NET_WM_ICON is not the game's icon: $summary"
}

start_xvfb 1280x1024
# Xvfb resets when its last client leaves, refusing connections meanwhile: one client
# stays for the whole test, so the window manager never meets a server between games.
xprop -root -spy >/dev/null 2>&1 &
KEEPER_PID=$!

# A bare X server: the properties are there and the window is shown.
start_game
wid=$(wait_window)
check_identity "$wid"
xwininfo -id "$wid" | grep -q 'Map State: IsViewable' || fail "the window is not shown"
kill -TERM "$GAME_PID"
wait_game_exit 10

# openbox, with a rule for the game's class that only a window taken in as "oxa" gets.
cat >"$OUT/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application class="oxa" name="oxa">
      <layer>below</layer>
    </application>
  </applications>
</openbox_config>
XML
openbox --config-file "$OUT/openbox.xml" >"$OUT/openbox.log" 2>&1 &
WM_PID=$!
for i in $(seq 1 151); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    ((i < 151)) || fail "openbox did not start: $(cat "$OUT/openbox.log")"
    sleep 0.1
done
start_game
wid=$(wait_window)
check_identity "$wid"
wait_for_property "$wid" _NET_WM_STATE _NET_WM_STATE_FULLSCREEN
xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_BELOW ||
    fail "openbox did not take the window in as class oxa: $(xprop -id "$wid" _NET_WM_STATE)"
read -r _ _ width height < <(xdotool getwindowgeometry "$wid" |
    sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/x y \1 \2/p')
[[ "$width" == 1280 && "$height" == 1024 ]] || fail "not full screen: ${width}x$height"
kill -TERM "$GAME_PID"
wait_game_exit 10
echo "PASS: window identity"
