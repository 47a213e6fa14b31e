#!/usr/bin/env bash
# How hard each stage is, as a player's luck and machine make it: both autopilot styles (the
# skilled player and the young child) fly every level at every difficulty, each stage alone
# from a fresh start, at several seeds of the game's random generator (where the spots and
# creatures stand) and several frame steps (a 60 Hz screen's 16 ms, a 30 Hz screen's 33 ms),
# in fixed steps without drawing the garden. One line per stage and style: the flights won,
# the median seconds left on the clock with the 10th to 90th percentile (a lost flight has 0
# left), and the median loads stolen by butterflies and dragonflies. Run by hand, not in CI;
# docs/challenge.md keeps the latest table.
#   scripts/challenge-table.sh BUILD_DIR
# Settings (environment):
#   OXA_CHALLENGE_SEEDS   the seeds (default "1 2 3 4 5"; 1 is the game's fixed start)
#   OXA_CHALLENGE_STEPS   the frame steps in ms (default "16 33")
#   OXA_CHALLENGE_STYLES  default "skilled child"
#   OXA_CHALLENGE_LEVELS, OXA_CHALLENGE_DIFFICULTIES  default all ten levels, all three
#   OXA_CHALLENGE_RUN=levels  fly all ten levels of each difficulty in one run (--levels 1-10)
#                         instead, where every garden stands elsewhere as the generator has
#                         moved on; the same table comes out, one line per stage
#   OXA_CHALLENGE_FLIGHTS=FILE  also keep every flight's line there
#   OXA_CHALLENGE_JOBS    flights at a time (default 2)
set -euo pipefail
build=$(cd "${1:?usage: scripts/challenge-table.sh BUILD_DIR}" && pwd)
seeds=${OXA_CHALLENGE_SEEDS:-1 2 3 4 5}
steps=${OXA_CHALLENGE_STEPS:-16 33}
styles=${OXA_CHALLENGE_STYLES:-skilled child}
levels=${OXA_CHALLENGE_LEVELS:-1 2 3 4 5 6 7 8 9 10}
difficulties=${OXA_CHALLENGE_DIFFICULTIES:-1 2 3}
run=${OXA_CHALLENGE_RUN:-stages}
work=$(mktemp -d)
export ALSOFT_DRIVERS=null LP_NUM_THREADS=1
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -t 20 number <&"$fd"
export DISPLAY=":$number"

# fly STYLE DIFFICULTY LEVEL STEP SEED: one flight on a data tree of its own (a run may
# write progress), its stage ends in $work/flights, one line each:
#   STYLE DIFFICULTY LEVEL STEP SEED won|lost TIME_LEFT STOLEN
# LEVEL "all" is a run of all ten levels.
fly() {
    local style=$1 difficulty=$2 level=$3 step=$4 seed=$5
    local name="$style-$difficulty-$level-$step-$seed" tree part
    tree="$work/data-$name"
    mkdir -p "$tree"
    for part in "$build"/data/*; do
        if [[ $(basename "$part") == STA ]]; then cp -r "$part" "$tree/"; else ln -s "$part" "$tree/"; fi
    done
    local which=(--level "$level" --once)
    [[ $level == all ]] && which=(--levels 1-10)
    nice -n 10 "$build/oxa" --data "$tree" --autopilot --autopilot-style "$style" "${which[@]}" \
        --difficulty "$difficulty" --seed "$seed" --fixed-step "$step" --nosound \
        --window-size 320x240 --no-drawing >"$work/$name.out" 2>&1 || true
    rm -rf "$tree"
    # "level 03 difficulty 1: won, nectar 100, time 255, total 2275, unlocked 3, stolen 0"
    # "level 09 difficulty 3: time up, nectar 120, ..., stolen 6"
    sed -nE 's/^level 0?([0-9]+) difficulty [0-9]: (won|time up), .*time ([0-9]+).*stolen ([0-9]+).*/\1 \2 \3 \4/p' \
        "$work/$name.out" | sed 's/ time up / lost /' | while read -r stage outcome left stolen; do
        echo "$style $difficulty $stage $step $seed $outcome $left $stolen"
    done >>"$work/flights.$style-$difficulty"
    grep -q '^level ' "$work/$name.out" ||
        echo "challenge-table: $name ended without a stage's line: $(tail -1 "$work/$name.out")" >&2
}
export -f fly
export build work

for style in $styles; do
    for difficulty in $difficulties; do
        if [[ $run == levels ]]; then
            for step in $steps; do for seed in $seeds; do echo "$style $difficulty all $step $seed"; done; done
            continue
        fi
        for level in $levels; do
            for step in $steps; do for seed in $seeds; do echo "$style $difficulty $level $step $seed"; done; done
        done
    done
done | xargs -P "${OXA_CHALLENGE_JOBS:-2}" -n 5 bash -c 'fly "$@"' fly

cat "$work"/flights.* | sort -k1,1r -k2,2n -k3,3n -k4,4n -k5,5n >"$work/all"
[[ -n ${OXA_CHALLENGE_FLIGHTS:-} ]] && cp "$work/all" "$OXA_CHALLENGE_FLIGHTS"

echo "seeds $seeds; steps $steps ms; $([[ $run == levels ]] && echo 'runs of all ten levels' || echo 'each stage alone')"
printf '| level | difficulty | style | won | time left: median | 10th-90th percentile | stolen: median |\n'
printf '|---:|---:|---|---:|---:|---:|---:|\n'
# Percentiles by nearest rank: the 10th of ten flights is the lowest, the 90th the ninth.
awk '
function rank(list, n, p,   k) { k = int(p * n + 0.999999); if (k < 1) k = 1; return list[k] }
function sorted(text, list,   n, i, j, t) {
    n = split(text, list, " ")
    for (i = 2; i <= n; ++i) { t = list[i] + 0; for (j = i - 1; j >= 1 && list[j] + 0 > t; --j) list[j + 1] = list[j]; list[j + 1] = t }
    return n
}
function median(list, n) { return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2 }
{
    key = $2 " " $3 " " $1
    if (!(key in flights)) order[++stages] = key
    flights[key]++; won[key] += ($6 == "won"); left[key] = left[key] " " $7; stolen[key] = stolen[key] " " $8
}
END {
    for (s = 1; s <= stages; ++s) {
        key = order[s]; split(key, part, " ")
        n = sorted(left[key], l); sorted(stolen[key], t)
        printf "| %d | %d | %s | %d/%d | %g | %d-%d | %g |\n", part[2], part[1], part[3], won[key], flights[key],
            median(l, n), rank(l, n, 0.1), rank(l, n, 0.9), median(t, n)
    }
}' "$work/all" | sort -t'|' -k4,4r -k3,3n -k2,2n
