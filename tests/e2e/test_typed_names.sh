#!/usr/bin/env bash
# Best scores' names typed on the keyboards of four languages keep their letters: "Jürgen"
# on a German keyboard, "Ñandú" on a Spanish one (ñ, which Windows-1250 lacks, as n; ú with
# the dead acute), "Čapek" on a Czech one (Č with Caps Lock) and "Łucja" on a Polish one.
# Each is typed into the name entry after level 1's clock runs out (one second a frame) and
# the summary is clicked on; the progress file keeps each name's Windows-1250 bytes, and the best scores
# then draw the accents: ink above the capitals of Č and Ü, none above their neighbours.
# The letter board shows under each entry, in the menus' language (its pictures are kept
# in the test's output folder), and a fifth name, "OK", is clicked on it with the mouse. Under Xorg: Xvfb keeps its keyboard map whatever setxkbmap
# asks.
source "$(dirname "$0")/lib.sh"
start_xorg_dummy
copy_data
W=800 H=600

# to_name_entry LAYOUT LANG: one game of level 1 on the keyboard LAYOUT, in the menus'
# language LANG, until its clock runs out and the summary leads on to the name entry.
to_name_entry() {
    setxkbmap "$1" || fail "setxkbmap $1 failed"
    rm -f "$OUT/stage.dump"
    start_game --nosound --lang "$2" --window-size ${W}x${H} --level 1 --fixed-step 1000 \
        --dump "$OUT/stage.dump"
    wid=$(wait_window)
    local i
    for i in $(seq 1 1200); do
        [[ -s "$OUT/stage.dump" ]] && break
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended early: $(cat "$OUT/game.err")"
        sleep 0.1
    done
    [[ -s "$OUT/stage.dump" ]] || fail "level 1's clock did not run out"
    sleep 1
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
    menu_at 70 8.4 # the summary's button, on to the best scores
    menu_click
    sleep 1
}
stop_game() {
    kill -TERM "$GAME_PID"
    wait_game_exit 30
    [[ $GAME_STATUS -eq 0 ]] || fail "status $GAME_STATUS: $(cat "$OUT/game.err")"
}

# enter_name LAYOUT LANG KEYS...: KEYS and Return typed on LAYOUT in the name entry, then the
# game stopped. Leaves $OUT/board-LANG.png (the entry) and $OUT/table-LANG.png (the best
# scores after it).
enter_name() {
    local lang=$2
    to_name_entry "$1" "$2"
    shift 2
    import -window "$wid" "$OUT/board-$lang.png"
    xdotool key --delay 120 "$@" Return
    sleep 1
    import -window "$wid" "$OUT/table-$lang.png"
    stop_game
}

enter_name de de shift+j udiaeresis r g e n
enter_name es es shift+ntilde a n d dead_acute u
enter_name cz cs Caps_Lock ccaron Caps_Lock a p e k
enter_name pl pl ISO_Level3_Shift+shift+l u c j a

# A name clicked on the board with the mouse, O then K (each click a press and a release:
# one letter each), and Return. In menu units the board's top left key starts at 44, 55,
# its keys 4.3 apart and 4 wide, eight a row: O is the 15th letter, K the 11th.
to_name_entry us en
menu_at 70.3 50.2 # O's top left
import -window "$wid" "$OUT/board-mouse.png"
# The key under the pointer lights orange, as the keys' highlight: its bottom right corner.
read -r red green blue < <(convert "$OUT/board-mouse.png" -crop "$(menu_crop 73 73.5 46.9 47.4)" +repage \
    -format '%[fx:int(mean.r*255)] %[fx:int(mean.g*255)] %[fx:int(mean.b*255)]\n' info:)
((red > 200 && green > 110 && green < 190 && blue < 60)) ||
    fail "the key under the pointer is not lit: $red,$green,$blue (see $OUT/board-mouse.png)"
menu_click
menu_at 54.6 48.7 # K
menu_click
xdotool key Return
sleep 1
stop_game

# Every game put its score (0) on top: the names from the last typed down, each after the
# score's ten columns, in Windows-1250.
progress=$(grep -l . "$DATA_DIR"/STA/eloper[123].mtt | xargs ls -t | head -1)
names=$(sed -n '18,22p' "$progress" | tr -d '\r' | cut -c11- | od -An -tx1 | tr -s ' \n' ' ')
expected=" 4f 4b 0a a3 75 63 6a 61 0a c8 61 70 65 6b 0a 4e 61 6e 64 fa 0a 4a fc 72 67 65 6e 0a "
[[ "$names" == "$expected" ]] ||
    fail "$progress keeps the names as:$names(expected OK Łucja Čapek Nandú Jürgen:$expected)"
echo "ok: the progress file keeps OK (clicked) Łucja Čapek Nandú Jürgen in Windows-1250"

# Dark ink (the letters' outline) in a menu rectangle of the last table.
dark_pixels() {
    convert "$OUT/table-pl.png" -crop "$(menu_crop "$@")" +repage -colorspace Gray \
        -threshold 35% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Row k's text starts at x 5, its glyphs 2.8 apart, each 3 x 5 units from y = 55 - 5k; a
# capital's top is 3.7 units up, an accent above it. The name starts with the third glyph.
accent_ink() { # ROW GLYPH
    local x y
    x=$(awk -v g="$2" 'BEGIN { print 5 + 2.8 * g + 0.3 }')
    y=$((55 - 5 * $1))
    dark_pixels "$x" "$(awk -v x="$x" 'BEGIN { print x + 2.4 }')" "$(awk -v y=$y 'BEGIN { print y + 3.95 }')" \
        "$(awk -v y=$y 'BEGIN { print y + 4.9 }')"
}
caron=$(accent_ink 2 2)      # Č of ČAPEK
plain_a=$(accent_ink 2 3)    # its A
umlaut=$(accent_ink 4 3)     # Ü of JÜRGEN
plain_j=$(accent_ink 4 2)    # its J
echo "ink above Č $caron, A $plain_a; Ü $umlaut, J $plain_j"
((caron > 8 && umlaut > 8)) || fail "the best scores draw no accent over Č or Ü (see $OUT/table-pl.png)"
((plain_a <= 2 && plain_j <= 2)) || fail "ink above plain capitals: the rows are not where expected"

# The letter board showed under each entry (keys in green on the right of the table).
for lang in de es cs pl; do
    green=$(convert "$OUT/board-$lang.png" -crop "$(menu_crop 44 78 30 55)" +repage \
        -fx 'g > 0.4 && r < 0.35 && b < 0.35 ? 1 : 0' -format '%[fx:mean]' info:)
    awk -v g="$green" 'BEGIN { exit !(g > 0.2) }' ||
        fail "no letter board in the $lang name entry (see $OUT/board-$lang.png)"
done
echo "PASS: Jürgen, Ñandú (as Nandú), Čapek and Łucja typed, OK clicked on the board, kept and drawn with their accents"
