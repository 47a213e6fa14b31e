# Real desktops for the end-to-end tests: a window manager or a Wayland compositor started
# headless, the X display the game plays on, and what a player's desktop shows of the game.
# Sourced after lib.sh.
#
#   start_openbox | start_mutter | start_kwin | start_weston [WxH]    (default 1920x1080)
#
# Each sets DISPLAY (and XAUTHORITY where the X server asks for one), DESKTOP (its name) and
# DESKTOP_INPUT (1 when the X server takes synthetic input from xdotool). Everything started
# here, the compositor, its XWayland, the session bus and the helpers, is stopped by the exit
# trap, whatever made the script end. Display numbers and sockets are never fixed: other
# tests may run beside these.
#
# The checks speak of the window as the desktop sees it: full_screen_problem says what keeps
# the game's window from being full screen (_NET_WM_STATE and where the window really is),
# desktop_shot takes the whole screen as the desktop shows it, desktop_modes lists the
# desktop's RandR sizes. play_first_minute plays the first minute of a new player.

DESKTOP=""
DESKTOP_INPUT=0
DESKTOP_RUN=""     # the session's runtime folder (XDG_RUNTIME_DIR): sockets, the X authority
DESKTOP_PIDS=()    # the desktop's processes, stopped in this order
DESKTOP_BUS_PID="" # the session bus, stopped after the desktop
HELPER_PIDS=()     # small programs of the tests (another window, a bus monitor)
DESKTOP_LOCKS=()   # X lock files a compositor made itself, removed if it leaves them

# The default desktop is the size most players have.
DESKTOP_SIZE=1920x1080

# wait_until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, or fails naming WHAT.
wait_until() {
    local seconds=$1 what=$2 i
    shift 2
    for i in $(seq 1 $((seconds * 5))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    fail "$what within $seconds s"
}

running() { kill -0 "$1" 2>/dev/null; }

# stop_pid PID: TERM, then KILL after five seconds.
stop_pid() {
    local pid=$1 i
    kill -TERM "$pid" 2>/dev/null || return 0
    for i in $(seq 1 50); do
        running "$pid" || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

stop_desktop() {
    local pid lock
    for pid in "${HELPER_PIDS[@]}" "${DESKTOP_PIDS[@]}" $DESKTOP_BUS_PID; do stop_pid "$pid"; done
    HELPER_PIDS=() DESKTOP_PIDS=() DESKTOP_BUS_PID=""
    # A compositor that had to be killed leaves its X lock files (they hold its pid).
    for lock in "${DESKTOP_LOCKS[@]}"; do
        [[ -f $lock ]] || continue
        pid=$(tr -d ' \n' <"$lock" 2>/dev/null || true)
        if [[ -z $pid ]] || ! running "$pid"; then
            rm -f "$lock" "/tmp/.X11-unix/X$(sed 's/.*\.X\([0-9]*\)-lock/\1/' <<<"$lock")"
        fi
    done
    DESKTOP_LOCKS=()
    [[ -n $DESKTOP_RUN ]] && rm -rf "$DESKTOP_RUN"
    DESKTOP_RUN=""
}

desktop_cleanup() {
    set +e
    [[ -n "$GAME_PID" ]] && kill -KILL "$GAME_PID" 2>/dev/null
    stop_desktop
    cleanup
}
trap desktop_cleanup EXIT
# A test stopped from outside (ctest's timeout) stops its desktop too.
trap 'exit 143' TERM INT HUP

# desktop_session [BUS]: a runtime folder of the session's own (mode 0700, as logind makes
# it), private configuration folders for the compositor, and with BUS a session bus (what
# dbus-run-session gives, with a pid of our own to stop).
desktop_session() {
    # Short: Wayland and D-Bus socket paths must fit in 108 bytes.
    DESKTOP_RUN=$(mktemp -d /tmp/oxa-desktop.XXXXXX)
    chmod 700 "$DESKTOP_RUN"
    export XDG_RUNTIME_DIR="$DESKTOP_RUN"
    # The compositor's configuration and caches are the session's own: a desktop leaves
    # nothing in the home folder. It gets SIGTERM should the test itself be killed
    # (SIGKILL runs no trap). An array, not a function: "env ... &" keeps its pid in $!.
    COMPOSITOR_ENV=(setpriv --pdeathsig TERM env XDG_CONFIG_HOME="$DESKTOP_RUN/home/config"
        XDG_CACHE_HOME="$DESKTOP_RUN/home/cache" XDG_DATA_HOME="$DESKTOP_RUN/home/data")
    mkdir -p "$DESKTOP_RUN/home/config" "$DESKTOP_RUN/home/cache" "$DESKTOP_RUN/home/data"
    if [[ ${1:-} == bus ]]; then
        setpriv --pdeathsig TERM dbus-daemon --session --nofork --nopidfile \
            --address="unix:path=$DESKTOP_RUN/bus" >"$OUT/dbus.log" 2>&1 &
        DESKTOP_BUS_PID=$!
        wait_until 10 "the session bus did not start" test -S "$DESKTOP_RUN/bus"
        export DBUS_SESSION_BUS_ADDRESS="unix:path=$DESKTOP_RUN/bus"
    fi
}

# wait_for_x WHAT PID: the X server answers and a window manager has said it is there.
wait_for_x() {
    local i
    for i in $(seq 1 150); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        running "$2" || fail "$1 ended at its start (see $OUT)"
        sleep 0.2
    done
    fail "$1: no window manager on $DISPLAY within 30 s"
}

# start_openbox [WxH]: openbox on Xvfb.
start_openbox() {
    local size=${1:-$DESKTOP_SIZE}
    desktop_session bus
    start_xvfb "$size"
    "${COMPOSITOR_ENV[@]}" openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
    DESKTOP_PIDS+=($!)
    wait_for_x openbox "${DESKTOP_PIDS[0]}"
    DESKTOP=openbox DESKTOP_INPUT=1
}

# start_mutter [WxH]: GNOME's compositor on a virtual monitor. It picks its XWayland display
# itself (two numbers: the public one and one for its own services), says which in its log,
# and writes an X authority file into the runtime folder.
# await_display_in_log NAME PID LOG SED_SCRIPT ERRORS: waits up to 30 s for a compositor to
# name its X display in LOG (the number SED_SCRIPT prints); sets LOGGED_DISPLAY. Fails if
# the compositor ends first, quoting the end of ERRORS.
await_display_in_log() {
    local i
    LOGGED_DISPLAY=""
    for i in $(seq 1 150); do
        LOGGED_DISPLAY=$(sed -n "$4" "$3" 2>/dev/null || true)
        [[ -n $LOGGED_DISPLAY ]] && return 0
        running "$2" || fail "$1 ended at its start: $(tail -5 "$5")"
        sleep 0.2
    done
    fail "$1 named no X display within 30 s"
}

start_mutter() {
    local size=${1:-$DESKTOP_SIZE} pid number services i
    desktop_session bus
    "${COMPOSITOR_ENV[@]}" mutter --wayland --headless --virtual-monitor "$size" \
        --wayland-display=oxa-mutter >"$OUT/mutter.log" 2>&1 &
    pid=$!
    DESKTOP_PIDS+=("$pid")
    await_display_in_log mutter "$pid" "$OUT/mutter.log" 's/.*Using public X11 display :\([0-9]*\).*/\1/p' "$OUT/mutter.log"
    number=$LOGGED_DISPLAY
    services=$(sed -n 's/.*(using :\([0-9]*\) for managed services).*/\1/p' "$OUT/mutter.log")
    DESKTOP_LOCKS+=("/tmp/.X$number-lock" ${services:+"/tmp/.X$services-lock"})
    export DISPLAY=":$number" WAYLAND_DISPLAY=oxa-mutter
    wait_until 10 "mutter wrote no X authority file" compgen -G "$DESKTOP_RUN/.mutter-Xwaylandauth.*"
    XAUTHORITY=$(compgen -G "$DESKTOP_RUN/.mutter-Xwaylandauth.*" | head -1)
    export XAUTHORITY
    wait_for_x mutter "$pid"
    DESKTOP=mutter DESKTOP_INPUT=1
}

# start_kwin [WxH]: KDE's compositor with its virtual back end. It starts XWayland on the
# lowest free display and tells the number only to the programs it starts itself: it starts
# one that writes it down. Its X server asks for no authority.
start_kwin() {
    local size=${1:-$DESKTOP_SIZE} kwin=kwin_wayland pid
    desktop_session bus
    # Debian gives kwin_wayland a file capability (cap_sys_resource); where that capability
    # is not in the bounding set, as in some containers, exec says "Operation not
    # permitted". A copy has no capability and runs the same.
    if ! kwin_wayland --version >/dev/null 2>&1; then
        cp "$(command -v kwin_wayland)" "$DESKTOP_RUN/kwin_wayland"
        kwin="$DESKTOP_RUN/kwin_wayland"
    fi
    printf '#!/bin/sh\necho "$DISPLAY" >"%s/kwin-display"\n' "$DESKTOP_RUN" >"$DESKTOP_RUN/tell-display"
    chmod +x "$DESKTOP_RUN/tell-display"
    # The screenshot interface answers only the programs the desktop trusts, or everyone
    # with this variable.
    "${COMPOSITOR_ENV[@]}" KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$kwin" --virtual --xwayland \
        --width "${size%x*}" --height "${size#*x}" --socket oxa-kwin --no-lockscreen \
        --no-global-shortcuts --no-kactivities "$DESKTOP_RUN/tell-display" \
        >"$OUT/kwin.log" 2>&1 &
    pid=$!
    DESKTOP_PIDS+=("$pid")
    local i
    for i in $(seq 1 200); do
        [[ -s $DESKTOP_RUN/kwin-display ]] && break
        running "$pid" || fail "kwin ended at its start: $(tail -5 "$OUT/kwin.log")"
        sleep 0.2
    done
    [[ -s $DESKTOP_RUN/kwin-display ]] || fail "kwin started no XWayland within 40 s"
    DISPLAY=$(cat "$DESKTOP_RUN/kwin-display")
    export DISPLAY WAYLAND_DISPLAY=oxa-kwin
    unset XAUTHORITY
    DESKTOP_LOCKS+=("/tmp/.X${DISPLAY#:}-lock")
    wait_for_x kwin "$pid"
    DESKTOP=kwin DESKTOP_INPUT=1
}

# start_weston [WxH]: weston with its headless back end. Its XWayland takes the lowest free
# display number from :0 (weston makes the lock file and sockets itself, so a number another
# X server holds is passed over) and starts when the first X client comes; the log says
# which number it took. Headless weston has no seat: synthetic input (XTest) crashes its
# XWayland, so DESKTOP_INPUT stays 0.
start_weston() {
    local size=${1:-$DESKTOP_SIZE} pid number i
    desktop_session bus
    "${COMPOSITOR_ENV[@]}" weston --backend=headless-backend.so --use-pixman --xwayland \
        --width="${size%x*}" --height="${size#*x}" --socket=oxa-weston --idle-time=0 \
        --debug --log="$OUT/weston.log" >"$OUT/weston.out" 2>&1 &
    pid=$!
    DESKTOP_PIDS+=("$pid")
    await_display_in_log weston "$pid" "$OUT/weston.log" 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$OUT/weston.out"
    number=$LOGGED_DISPLAY
    DESKTOP_LOCKS+=("/tmp/.X$number-lock")
    export DISPLAY=":$number" WAYLAND_DISPLAY=oxa-weston
    unset XAUTHORITY
    wait_for_x weston "$pid"
    DESKTOP=weston DESKTOP_INPUT=0
}

# --- What the desktop shows.

# window_state WID: the window's freedesktop states (_NET_WM_STATE), comma-separated.
window_state() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/^_NET_WM_STATE(ATOM) = //p'
}
# window_geometry WID: "X,Y WxH", the window's place on the screen. Under a window manager
# the window sits in a frame of the manager's: its own position is within the frame, so
# this is the absolute one.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { printf "%d,%d %dx%d\n", x, y, w, h }'
}
screen_size() {
    xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { printf "%dx%d\n", w, h }'
}
# full_screen_problem WID: nothing when the desktop has the window full screen (its state
# says so and it covers the screen exactly, or it has a size XWayland emulates), else what
# it has instead.
full_screen_problem() {
    local state geometry
    state=$(window_state "$1")
    geometry=$(window_geometry "$1")
    if [[ ",${state// /}," == *,_NET_WM_STATE_FULLSCREEN,* ]]; then
        [[ $geometry == "0,0 $(screen_size)" ]] && return 0
        [[ $geometry == "0,0 "* ]] && emulated_size "${geometry#* }" && return 0
    fi
    echo "_NET_WM_STATE=${state:-(none)}, geometry $geometry"
}
# emulated_size WxH: XWayland offers WxH among its RandR modes. It gives it to a full-screen
# window of the client that asked (RandR tells that client the screen has that size) and
# the compositor scales the window to the whole output; to everyone else the screen keeps
# its size.
emulated_size() {
    local modes
    modes=$(xrandr -q)
    grep -q '^XWAYLAND' <<<"$modes" && awk '/^ / { print $1 }' <<<"$modes" | grep -qx "$1"
}

# desktop_shot FILE: the whole screen as the desktop shows it, as a PNG.
#   openbox: the X root window (Xvfb holds the whole screen).
#   weston:  weston-screenshooter (weston lets it with --debug).
#   kwin:    its screenshot interface on the session bus (org.kde.KWin.ScreenShot2).
#   mutter:  without GNOME Shell mutter has no screenshot interface (its screen cast needs
#            PipeWire), and the root of its XWayland cannot be read (rootless): the X
#            windows are laid on a black screen where they stand, bottom first.
desktop_shot() {
    case $DESKTOP in
        openbox) import -silent -window root -define png:compression-level=1 "$1" ;;
        weston) weston_shot "$1" ;;
        kwin) kwin_shot "$1" ;;
        *) x_windows_shot "$1" ;;
    esac
}
weston_shot() {
    local dir="$DESKTOP_RUN/shots"
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$dir"/wayland-screenshot-*.png "$1"
}
kwin_shot() {
    local fifo="$DESKTOP_RUN/shot.fifo" raw="$DESKTOP_RUN/shot.raw" reader reply w h stride
    rm -f "$fifo" "$raw"
    mkfifo "$fifo"
    cat "$fifo" >"$raw" &
    reader=$!
    # gdbus passes its descriptor 3 as the handle; kwin writes the picture into it.
    reply=$(gdbus call --session --dest org.kde.KWin --object-path /org/kde/KWin/ScreenShot2 \
        --method org.kde.KWin.ScreenShot2.CaptureWorkspace '{}' 3 3>"$fifo") ||
        fail "kwin took no screenshot"
    wait "$reader"
    w=$(sed -n "s/.*'width': <uint32 \([0-9]*\)>.*/\1/p" <<<"$reply")
    h=$(sed -n "s/.*'height': <uint32 \([0-9]*\)>.*/\1/p" <<<"$reply")
    stride=$(sed -n "s/.*'stride': <uint32 \([0-9]*\)>.*/\1/p" <<<"$reply")
    # A QImage of 32 bits a pixel (RGB32, ARGB32, premultiplied or not): B, G, R, A in memory.
    convert -size "$((stride / 4))x$h" -depth 8 "bgra:$raw" -crop "${w}x$h+0+0" +repage \
        -alpha off -define png:compression-level=1 "$1"
}
x_windows_shot() {
    local size windows=() id line x y args
    size=$(screen_size)
    args=(-size "$size" xc:black)
    # xwininfo lists the top-level windows top first.
    while read -r id; do windows=("$id" "${windows[@]}"); done < <(
        xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
    for id in "${windows[@]}"; do
        line=$(xwininfo -id "$id" 2>/dev/null) || continue
        grep -q 'Map State: IsViewable' <<<"$line" || continue
        read -r x y < <(awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
            END { print x, y }' <<<"$line")
        xwd -id "$id" -silent >"$DESKTOP_RUN/window.xwd" 2>/dev/null || continue
        convert "$DESKTOP_RUN/window.xwd" -define png:compression-level=1 \
            "$DESKTOP_RUN/window-$id.png" 2>/dev/null || continue
        args+=("$DESKTOP_RUN/window-$id.png" -geometry "+$x+$y" -composite)
    done
    convert "${args[@]}" -define png:compression-level=1 "$1"
    rm -f "$DESKTOP_RUN"/window*
}

# desktop_modes: the desktop's RandR screen, outputs and sizes (xrandr -q).
desktop_modes() { xrandr -q; }

# --- The game on a desktop.

# desktop_data: a data tree of the run's own in $OUT/data: STA copied (the settings and the
# progress are written there), the rest linked; sets DATA_DIR.
desktop_data() {
    local part
    rm -rf "$OUT/data"
    mkdir -p "$OUT/data"
    for part in "$(cd "$OXA_DATA" && pwd)"/*; do
        if [[ $(basename "$part") == STA ]]; then cp -r "$part" "$OUT/data/"; else ln -s "$part" "$OUT/data/"; fi
    done
    DATA_DIR="$OUT/data"
}

# window_picture NAME: the game window's picture at a quarter of its size, for telling
# screens apart ($OUT/pictures/NAME.png).
window_picture() {
    mkdir -p "$OUT/pictures"
    local i
    # While the desktop reconfigures the window (a mode change) it cannot be read for a
    # moment.
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xwd -id "$wid" -silent >"$OUT/pictures/window.xwd" 2>/dev/null &&
            convert "$OUT/pictures/window.xwd" -scale 25% "$OUT/pictures/$1.png" 2>/dev/null &&
            return 0
        [[ -n $GAME_PID ]] && ! running "$GAME_PID" && fail "the game ended: $(tail -2 "$OUT/game.err")"
        sleep 0.3
    done
    fail "the game's window could not be read (xwd -id $wid)"
}
# differ A B: how many pixels of two window pictures differ.
differ() {
    local n
    n=$(compare -metric AE -fuzz 3% "$OUT/pictures/$1.png" "$OUT/pictures/$2.png" null: 2>&1 || true)
    # Large counts come as 1.2e+05; pictures of two sizes (the window changed its size)
    # differ wholly.
    [[ $n =~ ^[0-9.e+]+$ ]] || n=$((W * H))
    awk -v n="$n" 'BEGIN { printf "%d\n", n }'
}
# A screen of the menus differs from another in more pixels than this; the pointer, a lit
# button or a soft edge in fewer.
screen_change() { echo $((W * H / 16 / 15)); }
# await_screen NAME OTHER WHAT: waits until the window shows a screen other than picture
# OTHER; keeps it as NAME.
await_screen() {
    local i
    for i in $(seq 1 40); do
        window_picture "$1"
        (($(differ "$1" "$2") > $(screen_change))) && return 0
        running "$GAME_PID" || fail "the game ended while waiting for $3"
        sleep 0.5
    done
    fail "$3 did not show: the screen stayed as $2"
}
# like_screen NAME OTHER: the window's picture NAME now shows what picture OTHER showed.
like_screen() {
    local i
    for i in $(seq 1 20); do
        window_picture "$1"
        (($(differ "$1" "$2") < $(screen_change))) && return 0
        sleep 0.5
    done
    return 1
}

# desktop_problem TEXT: what a check found. The tests stop at the first; with
# DESKTOP_FINDINGS set (scripts/desktops-check.sh) it is written there and the run goes on.
desktop_problem() {
    [[ -n ${DESKTOP_FINDINGS:-} ]] || fail "$1"
    echo "$1" >>"$DESKTOP_FINDINGS"
    echo "problem: $1" >&2
}
# desktop_result KEY VALUE: a column of scripts/desktops-check.sh's table.
desktop_result() {
    [[ -n ${DESKTOP_RESULTS:-} ]] && printf '%s\t%s\n' "$1" "$2" >>"$DESKTOP_RESULTS"
    return 0
}

SHOT_NUMBER=0
# step NAME WHEN: the game full screen WHEN ("after the film"), and the whole screen as
# $OUT/NN-NAME.png. Returns 1 if it was not full screen.
step() {
    local problem
    SHOT_NUMBER=$((SHOT_NUMBER + 1))
    problem=$(full_screen_problem "$wid")
    desktop_shot "$OUT/$(printf %02d "$SHOT_NUMBER")-$1.png"
    local how="full screen" size
    size=$(window_geometry "$wid" | sed 's/.* //')
    [[ $size == "$(screen_size)" ]] || how="full screen at $size, emulated by XWayland"
    echo "$DESKTOP: $2: ${problem:-$how}"
    [[ -z $problem ]] && return 0
    desktop_problem "not full screen $2: $problem"
    return 1
}

# another_window: a small window of another program, given the focus (another program's
# window opening over the game, a player's alt-tab); sets OTHER_WID.
another_window() {
    local title="another program $$-$SECONDS" i
    xmessage -title "$title" -geometry 400x120+300+300 "another program's window" >/dev/null 2>&1 &
    OTHER_PID=$!
    HELPER_PIDS+=("$OTHER_PID")
    OTHER_WID=""
    for i in $(seq 1 50); do
        OTHER_WID=$(xdotool search --name "^$title\$" 2>/dev/null | head -1 || true)
        [[ -n $OTHER_WID ]] && break
        sleep 0.2
    done
    [[ -n $OTHER_WID ]] || fail "xmessage showed no window"
    activate "$OTHER_WID" || fail "the focus did not go to another program's window"
}
# activate WID: asks the window manager to give the window the focus (_NET_ACTIVE_WINDOW);
# fails when the window has not got it.
activate() {
    timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    has_focus "$1"
}
has_focus() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$(($1))" ||
        $(xdotool getactivewindow 2>/dev/null) == "$(($1))" ]]
}
close_another_window() {
    kill "$OTHER_PID" 2>/dev/null || true
    wait "$OTHER_PID" 2>/dev/null || true
}

# The main menu's buttons and the others a player presses, in menu units.
NEW_GAME="16 51" CONTINUE="20.5 44" SETTINGS="21.5 37" QUIT="18.5 9" YES="34.67 26"
EASY="22 15.5" LEVEL_1="10.1 42.2" SETTINGS_800x600="51 38.8" SETTINGS_BACK="59.77 3.93"

# play_first_minute: what a new player does in the first minute, checked at every step:
# the start-up film, the main menu after it; another program's window takes the focus and
# gives it back; New game, easy, level 1 and a few seconds of flight; another window again,
# which pauses the level on the main menu; Continue, Escape back to the main menu, Quit and
# Yes: status 0, and the desktop's modes as they were. Needs DESKTOP_INPUT.
play_first_minute() {
    desktop_modes >"$OUT/modes-before.txt"
    desktop_data
    film_and_main_menu
    focus_away_on_main_menu
    new_game_level_1
    focus_away_in_level
    escape_to_main_menu
    quit_with_yes
    modes_result
}

# film_and_main_menu: the game started as a player starts it, its film, and the main menu
# after it (picture "menu").
film_and_main_menu() {
    read -r W H < <(screen_size | tr x ' ')
    WITH_INTRO=1 start_game
    wid=$(wait_window)
    wait_until 30 "the game's window did not show" viewable "$wid"
    local started=$SECONDS
    sleep 2
    step film "during the film" || true
    # The film lasts ten seconds; then the main menu stands still. Its last picture stands
    # still too, for a moment, so a busy machine's late start is given three seconds more.
    sleep $((started + 13 - SECONDS > 0 ? started + 13 - SECONDS : 0))
    still_picture menu
    if step main-menu "after the film"; then
        desktop_result film yes
    else
        desktop_result film "no: $(full_screen_problem "$wid")"
    fi
}

# main_menu_now: the game (on a fresh start without the film) shows its main menu; picture
# "menu".
main_menu_now() {
    read -r W H < <(screen_size | tr x ' ')
    wid=$(wait_window)
    wait_until 30 "the game's window did not show" viewable "$wid"
    sleep 1
    still_picture menu
}
# viewable WID: the window is mapped and can be seen (a window is found by its name before
# the game shows it).
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# still_picture NAME: waits until the window's picture stands still (a menu does, a film
# or a level does not); keeps it as NAME.
still_picture() {
    local i
    window_picture "$1-before"
    for i in $(seq 1 40); do
        sleep 0.5
        window_picture "$1"
        (($(differ "$1" "$1-before") < $(screen_change) / 10)) && return 0
        mv "$OUT/pictures/$1.png" "$OUT/pictures/$1-before.png"
    done
    fail "the picture did not stand still within 20 s"
}

focus_away_on_main_menu() {
    another_window
    activate "$wid" || fail "the focus did not come back to the game"
    close_another_window
    sleep 0.5
    step focus-back "when the focus came back to the main menu" || true
}

# new_game_level_1: New game, easy, level 1, and a few seconds of flight.
new_game_level_1() {
    menu_at $NEW_GAME
    menu_click
    await_screen difficulty menu "the difficulty screen after New game"
    step difficulty "on the difficulty screen" || true
    menu_at $EASY
    menu_click
    await_screen level-choice difficulty "the level choice after easy"
    step level-choice "on the level choice" || true
    menu_at $LEVEL_1
    menu_click
    await_screen level level-choice "level 1"
    # Loading, the countdown's five seconds, then a little flight to the right.
    sleep 7
    local x
    for x in 60 120 180; do
        xdotool mousemove --window "$wid" $((W / 2 + x)) $((H / 2))
        sleep 1
    done
    window_picture level
    step level-1 "during level 1" || true
}

# focus_away_in_level: another program's window during the level; back at the game, the
# level waits on the main menu. With ACTIVATE=0 (a desktop without _NET_ACTIVE_WINDOW) the
# other window takes the focus as it opens and gives it back as it closes.
focus_away_in_level() {
    if [[ ${ACTIVATE:-1} == 1 ]]; then
        another_window
        sleep 1
        activate "$wid" || fail "the focus did not come back to the game during level 1"
        close_another_window
    else
        another_window_unasked
        sleep 1
        close_another_window
    fi
    if like_screen paused menu; then
        desktop_result paused "yes: the main menu"
    else
        desktop_result paused "no: the level went on"
        desktop_problem "the level went on while another window had the focus (not paused on the main menu)"
    fi
    step paused "back from another window during level 1" || true
}
# another_window_unasked: another program's window, which takes the focus as it opens (if
# the desktop gives it).
another_window_unasked() {
    xmessage -geometry 400x120+300+300 "another program's window" >/dev/null 2>&1 &
    OTHER_PID=$!
    HELPER_PIDS+=("$OTHER_PID")
}

# escape_to_main_menu: back in the level (Continue, from the pause), then Escape.
escape_to_main_menu() {
    if like_screen paused menu; then
        menu_at $CONTINUE
        menu_click
        await_screen resumed menu "level 1 after Continue"
        sleep 2
    fi
    xdotool key --window "$wid" Escape
    like_screen escaped menu || fail "Escape did not go back to the main menu"
    step escaped "after Escape" || true
}

# settings_change: from the main menu, Settings, 800 x 600 (a size the desktop may not
# offer, or emulate) and back; the game must still be full screen. The window keeps the size
# it has then (W, H) for what follows.
settings_change() {
    menu_at $SETTINGS
    menu_click
    await_screen settings menu "the settings after Settings"
    menu_at $SETTINGS_800x600
    menu_click
    settled_window_size
    step settings-800x600 "after choosing 800 x 600" || true
    window_picture settings-800x600
    menu_at $SETTINGS_BACK
    menu_click
    await_screen settings-back settings-800x600 "the main menu after the settings"
    if step settings-back "after a settings change"; then
        desktop_result settings yes
    else
        desktop_result settings "no: $(full_screen_problem "$wid")"
    fi
    window_picture menu
}
# settled_window_size: waits until the window has kept its size for a second (a mode change
# takes the desktop a moment); sets W and H to it.
settled_window_size() {
    local size last=""
    sleep 1
    for _ in $(seq 1 20); do
        size=$(window_geometry "$wid" | sed 's/.* //')
        [[ $size == "$last" ]] && break
        last=$size
        sleep 1
    done
    W=${size%x*} H=${size#*x}
}

quit_with_yes() {
    menu_at $QUIT
    menu_click
    await_screen quit-question menu "the quit question"
    step quit-question "on the quit question" || true
    menu_at $YES
    menu_click
    wait_game_exit 20
    close_result "Quit and Yes"
}

# close_request: what the close button of the window's frame sends (WM_DELETE_WINDOW).
close_request() {
    "$OXA_CLOSE_WINDOW" "$wid"
    wait_game_exit 20
    close_result "a close request (WM_DELETE_WINDOW)"
}

# close_result HOW: the game's exit status after HOW.
close_result() {
    echo "$DESKTOP: the game ended with status $GAME_STATUS after $1"
    if [[ $GAME_STATUS == 0 ]]; then
        desktop_result close "yes: $1"
    else
        desktop_result close "no: status $GAME_STATUS after $1"
        desktop_problem "the game ended with status $GAME_STATUS after $1: $(tail -3 "$OUT/game.err")"
    fi
}
# modes_result: the desktop's modes now against those at the start.
modes_result() {
    desktop_modes >"$OUT/modes-after.txt"
    if diff -u "$OUT/modes-before.txt" "$OUT/modes-after.txt" >"$OUT/modes.diff"; then
        desktop_result modes yes
        echo "$DESKTOP: the desktop's modes are as they were"
    else
        desktop_result modes "no: see $OUT/modes.diff"
        desktop_problem "the desktop's modes changed: $(grep '^[-+][^-+]' "$OUT/modes.diff" | head -4 | tr '\n' ' ')"
    fi
}
