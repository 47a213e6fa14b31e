#!/usr/bin/env bash
# The game's window on the desktops players have, run by hand before a release (not in CI:
# it needs four desktops and takes ten minutes or so). Under openbox (on Xvfb), GNOME's
# mutter, KDE's kwin and weston, each started headless on a 1920 x 1080 screen with the game
# as an X client (of XWayland on the last three), it plays the first minute of a new player
# as tests/e2e/desktop.sh's play_first_minute does (the film, the main menu, another
# window taking the focus, New game, easy, level 1, Escape, Quit and Yes), then starts the
# game again for a settings change (Settings, 800 x 600, back), and prints one table:
#
#   full screen after the film   _NET_WM_STATE_FULLSCREEN, the window at 0,0 covering the
#                                screen, once the film has ended and the main menu is up
#   after a settings change      the same, back on the main menu after choosing 800 x 600
#   paused on focus loss         another program's window took the focus during level 1:
#                                back at the game, its picture is the main menu
#   screen saver held off        during level 1, with no input for a few seconds: an Inhibit
#                                call on the session bus (org.freedesktop.ScreenSaver or
#                                org.gnome.SessionManager), the X screen saver or DPMS
#                                switched off (xset q), or the X idle time kept low
#                                (xprintidle). "n/a" while no desktop shows any of them:
#                                the game does not ask yet
#   close with status 0          Quit and Yes (or a close request, WM_DELETE_WINDOW, where
#                                there is no input)
#   desktop modes unchanged      xrandr -q at the end as at the start
#
# Weston 10's headless back end has no seat: synthetic input crashes its XWayland, so there
# only what needs no input is checked (the film, a level started from the command line and
# another window opening over it, a close request); the table says so.
#
# The whole-screen shots of the main menu after the film are copied to the output folder as
# main-menu-after-the-film-NAME.png; each desktop's folder keeps the shots of every step and
# the logs. The exit status is 0 when no cell says "no".
#
# usage: scripts/desktops-check.sh [--out DIR] [--only NAME,...] [BUILD_DIR]
#   BUILD_DIR (default build/rel, else build/test) gives oxa, its data and oxa-close-window;
#   OXA_BIN=FILE plays another binary on that data.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
root=$(pwd)

usage() {
    sed -n 's/^# usage: /usage: /p' "$0" >&2
    exit 2
}
die() {
    echo "desktops-check: $*" >&2
    exit 2
}

all_desktops=(openbox mutter kwin weston)

# --- One desktop, in a shell of its own (lib.sh's exit trap stops it, whatever happens):
# results in $DESKTOP_RESULTS, one "column<TAB>value" line each.
if [[ ${1:-} == --one ]]; then
    name=$2
    source "$root/tests/e2e/lib.sh"
    source "$root/tests/e2e/desktop.sh"
    "start_$name" 1920x1080
    desktop_result input "$DESKTOP_INPUT"
    desktop_modes >"$OUT/modes-at-start.txt"
    xset q >"$OUT/xset-at-start.txt" 2>&1 || true
    # Whoever asks the session to hold the screen saver off.
    dbus-monitor --session "type='method_call',member='Inhibit'" \
        "type='method_call',member='SimulateUserActivity'" >"$OUT/bus-inhibit.log" 2>&1 &
    HELPER_PIDS+=($!)

    # During level 1: the X screen saver's timeout made 3 s, then 5 s without input. Is the
    # X screen saver on (the X screen saver extension's state), and did the game ask the
    # session bus?
    during_level() {
        local timeout
        timeout=$(sed -n 's/.*timeout: *\([0-9]*\).*/\1/p' "$OUT/xset-at-start.txt")
        xset s 3 0
        sleep 5
        xset q >"$OUT/xset-in-level.txt" 2>&1 || true
        xprintidle >"$OUT/idle-in-level.txt" 2>&1 || true
        if [[ -x ${OXA_SCREEN_SAVER_STATE:-} ]]; then
            "$OXA_SCREEN_SAVER_STATE" >"$OUT/saver-in-level.txt" 2>"$OUT/saver-in-level.err" || true
        fi
        xset s reset
        xset s "${timeout:-600}" "${timeout:-600}"
    }
    saver_result() {
        local state idle
        state=$(grep -xE 'on|off|disabled' "$OUT/saver-in-level.txt" 2>/dev/null || true)
        idle=$(cat "$OUT/idle-in-level.txt" 2>/dev/null || true)
        if grep -q 'member=Inhibit' "$OUT/bus-inhibit.log"; then
            desktop_result saver "yes: $(grep -o 'interface=[^;]*; member=Inhibit' "$OUT/bus-inhibit.log" | head -1)${state:+, X screen saver $state}"
        elif [[ $state == off ]]; then
            desktop_result saver "yes: the X screen saver held off (3 s timeout, 5 s without input)"
        elif grep -q 'DPMS is Disabled' "$OUT/xset-in-level.txt" && ! grep -q 'DPMS is Disabled' "$OUT/xset-at-start.txt"; then
            desktop_result saver "yes: DPMS off during the level"
        elif [[ $idle =~ ^[0-9]+$ ]] && ((idle < 2500)); then
            desktop_result saver "yes: the X idle time kept at ${idle} ms after 5 s without input"
        else
            [[ $idle =~ ^[0-9]+$ ]] && idle="X idle time $idle ms after 5 s without input" ||
                idle="the X server has no screen saver extension"
            desktop_result saver "none: no Inhibit on the session bus, ${state:+X screen saver $state, }$idle"
        fi
    }

    desktop_data
    if ((DESKTOP_INPUT)); then
        desktop_modes >"$OUT/modes-before.txt"
        film_and_main_menu
        focus_away_on_main_menu
        new_game_level_1
        during_level
        saver_result
        focus_away_in_level
        escape_to_main_menu
        quit_with_yes
        # Again without the film, on the same data: a settings change.
        start_game
        main_menu_now
        settings_change
        quit_with_yes
    else
        film_and_main_menu
        close_request
        desktop_result settings "n/a: no synthetic input on this desktop"
        # A level started from the command line, and another window opening over it.
        start_game --level 1
        wid=$(wait_window)
        wait_until 30 "the game's window did not show" viewable "$wid"
        sleep 8
        window_picture level
        during_level
        saver_result
        if has_focus "$wid"; then
            ACTIVATE=0 focus_away_in_level
        else
            desktop_result paused "n/a: no window has the keyboard focus here (no seat: the X focus stays PointerRoot)"
        fi
        close_request
    fi
    # Every run on this desktop is over: its modes against those before the first.
    cp "$OUT/modes-at-start.txt" "$OUT/modes-before.txt"
    modes_result
    exit 0
fi

# --- The table.
out=""
only=""
build=""
while (($#)); do
    case $1 in
        --out)
            out=${2:?--out takes a folder}
            shift 2
            ;;
        --only)
            only=${2:?--only takes desktop names}
            shift 2
            ;;
        -h | --help | -*) usage ;;
        *)
            build=$1
            shift
            ;;
    esac
done
if [[ -z $build ]]; then
    for build in build/rel build/test; do [[ -x $build/oxa ]] && break; done
fi
build=$(cd "$build" 2>/dev/null && pwd) || die "no build folder $build"
export OXA_BIN=${OXA_BIN:-$build/oxa}
export OXA_DATA=$build/data
export OXA_CLOSE_WINDOW=$build/tests/oxa-close-window
export OXA_SCREEN_SAVER_STATE=$build/tests/oxa-screen-saver-state # where the build has it
[[ -x $OXA_BIN ]] || die "no game binary $OXA_BIN"
[[ -d $OXA_DATA ]] || die "no data tree $OXA_DATA"
[[ -x $OXA_CLOSE_WINDOW ]] || die "no $OXA_CLOSE_WINDOW (build the target oxa-close-window)"
desktops=("${all_desktops[@]}")
[[ -n $only ]] && IFS=, read -r -a desktops <<<"$only"
for name in "${desktops[@]}"; do
    [[ " ${all_desktops[*]} " == *" $name "* ]] || die "no desktop '$name' (${all_desktops[*]})"
done
out=${out:-$root/build/desktops-check/$(date +%Y%m%d-%H%M%S)}
mkdir -p "$out"
out=$(cd "$out" && pwd)

scripts/install-deps.sh --desktops || die "the packages the check needs could not be installed"
export ALSOFT_DRIVERS=null
echo "desktops check: $OXA_BIN on ${desktops[*]}; shots and logs in $out"

for name in "${desktops[@]}"; do
    echo "=== $name"
    results="$out/$name.results"
    : >"$results"
    OXA_TEST_OUT="$out" DESKTOP_RESULTS="$results" DESKTOP_FINDINGS="$out/$name.findings" \
        timeout 900 bash "$0" --one "$name" >"$out/$name.log" 2>&1
    status=$?
    # lib.sh names the run's folder after this script; each desktop's gets its own name.
    rm -rf "${out:?}/$name"
    mv "$out/desktops-check" "$out/$name"
    if ((status != 0)); then
        why=$(grep '^FAIL: ' "$out/$name.log" | tail -1 | sed 's/^FAIL: //')
        why=${why:-status $status after: $(grep -v '^/.*Killed' "$out/$name.log" | tail -1)}
        echo "stopped early: $why" | tee -a "$out/$name.findings"
        printf 'stopped\t%s\n' "$why" >>"$results"
    fi
    [[ -f $out/$name/02-main-menu.png ]] &&
        cp "$out/$name/02-main-menu.png" "$out/main-menu-after-the-film-$name.png"
done

# cell NAME COLUMN: the value of a column (the last line of that column wins).
cell() {
    awk -F '\t' -v c="$2" '$1 == c { v = $2 } END { print v }' "$out/$1.results"
}
columns=(film settings paused saver close modes)
titles=("full screen after the film" "after a settings change" "paused on focus loss"
    "screen saver held off" "close with status 0" "desktop modes unchanged")
# The screen saver column counts only once the game asks on some desktop.
saver_asked=0
for name in "${desktops[@]}"; do [[ $(cell "$name" saver) == yes* ]] && saver_asked=1; done

notes=()
failed=0
printf '\n%-8s' desktop
for t in "${titles[@]}"; do printf ' | %s' "$t"; done
printf '\n'
for name in "${desktops[@]}"; do
    printf '%-8s' "$name"
    stopped=$(cell "$name" stopped)
    for k in "${!columns[@]}"; do
        value=$(cell "$name" "${columns[k]}")
        if [[ -z $value ]]; then
            value="not reached: ${stopped:-the run stopped before}"
        elif [[ ${columns[k]} == saver && $value == none* ]]; then
            ((saver_asked)) && value="no: ${value#none: }" || value="n/a: the game does not ask yet (${value#none: })"
        fi
        short=${value%%:*}
        if [[ $value == *:* ]]; then
            notes+=("$name, ${titles[k]}: ${value#*: }")
            short="$short (${#notes[@]})"
        fi
        [[ $short == no* || $short == "not reached"* ]] && failed=1
        printf ' | %-*s' "${#titles[k]}" "$short"
    done
    printf '\n'
done
echo
for k in "${!notes[@]}"; do echo "($((k + 1))) ${notes[k]}"; done
echo
echo "main menu after the film, whole screen:"
for name in "${desktops[@]}"; do
    [[ -f $out/main-menu-after-the-film-$name.png ]] && echo "  $out/main-menu-after-the-film-$name.png"
done
((failed)) && {
    echo "desktops check: SOMETHING FAILED"
    exit 1
}
echo "desktops check: all well"
