#!/usr/bin/env bash
# The challenge's curve keeps its order: the young child (the autopilot's child style) flies
# a few stages alone at two seeds, 33 ms a frame, without drawing. At difficulty 1 she wins
# them all and has less time left at level 5 than at 1 and at 10 than at 5; at difficulty 2
# less at level 10 than at 1; at difficulty 3 the creatures take loads from her at level 5
# and she loses level 10. scripts/challenge-table.sh measures the whole curve
# (docs/challenge.md); this is the cheap guard against a data change that breaks it.
source "$(dirname "$0")/lib.sh"

start_xvfb 640x480
copy_data
seeds=(1 2)

# fly DIFFICULTY LEVEL SEED: one stage alone; its report line in $OUT/D-L-S.
fly() {
    "$OXA_BIN" --data "$DATA_DIR" --autopilot --autopilot-style child --level "$2" --once \
        --difficulty "$1" --seed "$3" --fixed-step 33 --nosound --window-size 320x240 \
        --no-drawing >"$OUT/$1-$2-$3" 2>"$OUT/$1-$2-$3.err" || fail "difficulty $1 level $2 seed $3: status $?: $(cat "$OUT/$1-$2-$3.err")"
    grep -q "^level 0*$2 difficulty $1: " "$OUT/$1-$2-$3" ||
        fail "difficulty $1 level $2 seed $3: no report: $(cat "$OUT/$1-$2-$3" "$OUT/$1-$2-$3.err")"
}
stages=("1 1" "1 5" "1 10" "2 1" "2 10" "3 5" "3 10")
# Two flights at a time (the X server is a job too: wait for the flights by their ids).
flights=()
for stage in "${stages[@]}"; do
    for seed in "${seeds[@]}"; do
        fly $stage "$seed" &
        flights+=($!)
        if ((${#flights[@]} == 2)); then
            wait "${flights[@]}" || fail "a flight failed"
            flights=()
        fi
    done
done
((${#flights[@]} == 0)) || wait "${flights[@]}" || fail "a flight failed"

# left D L: the seconds left summed over the seeds (a lost stage has 0); won, stolen alike.
sum() {
    local total=0 seed line
    for seed in "${seeds[@]}"; do
        line=$(cat "$OUT/$2-$3-$seed")
        case $1 in
        left) [[ $line == *": won,"* ]] && total=$((total + $(sed -E 's/.*time ([0-9]+).*/\1/' <<<"$line"))) ;;
        won) [[ $line == *": won,"* ]] && total=$((total + 1)) ;;
        stolen) total=$((total + $(sed -E 's/.*stolen ([0-9]+).*/\1/' <<<"$line"))) ;;
        esac
    done
    echo "$total"
}
for stage in "${stages[@]}"; do
    echo "difficulty ${stage% *} level ${stage#* }: won $(sum won $stage) of ${#seeds[@]}," \
        "seconds left $(sum left $stage), loads stolen $(sum stolen $stage)"
done
for level in 1 5 10; do
    (($(sum won 1 "$level") == ${#seeds[@]})) || fail "the child lost level $level at difficulty 1"
done
(($(sum left 1 1) > $(sum left 1 5))) || fail "difficulty 1: level 5 left more time than level 1"
(($(sum left 1 5) > $(sum left 1 10))) || fail "difficulty 1: level 10 left more time than level 5"
(($(sum left 2 1) > $(sum left 2 10))) || fail "difficulty 2: level 10 left more time than level 1"
(($(sum left 1 10) > $(sum left 2 10))) || fail "level 10 left more time at difficulty 2 than at 1"
(($(sum stolen 3 5) > 0)) || fail "difficulty 3: nothing was stolen at level 5"
(($(sum won 3 10) < ${#seeds[@]})) || fail "difficulty 3: the child won level 10 at every seed"
echo "ok: the child's curve keeps its order"
