#!/usr/bin/env bash
# Figures of the whole game process (not gates; goals in brackets):
#   start   - start to the first frame of the main menu: a headless run of one frame, exit
#             included, median of 9 runs (under 150 ms);
#   memory  - resident memory while playing: the peak of a headless run of 60 s of game time
#             started by a press on the player, every frame drawn (under 80 MB);
#   idle    - CPU the idle main menu takes in a window without a GPU: the game in Xvfb, its
#             CPU time over 5 s after 2 s of start-up, median of 3 runs (under 15% of one core).
# Run: bash bench/process/process_bench.sh [path/to/zarvo]   (default: build/zarvo)
set -euo pipefail

zarvo=$(realpath "${1:-build/zarvo}")
work=$(mktemp -d)
xvfb=""
cleanup() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

start_ms() {
    local data="$work/start-$1"
    mkdir -p "$data"
    local t0 t1
    t0=$(date +%s%N)
    "$zarvo" --headless --frames 1 --seed 1 --data-dir "$data" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000000))
}

echo "start to first menu frame: $(for i in 1 2 3 4 5 6 7 8 9; do start_ms "$i"; done | median) ms (goal < 150)"

mkdir -p "$work/play"
echo "30 down 540 1560" >"$work/play.txt"
peak_kb=$(/usr/bin/time -f %M "$zarvo" --headless --frames 3600 --draw-every-frame --seed 1 \
    --input "$work/play.txt" --data-dir "$work/play" 2>&1 >/dev/null | tail -n 1)
echo "resident memory while playing: $((peak_kb / 1024)) MB peak (goal < 80)"

# CPU share of one core of process $1 over $2 seconds, in percent.
cpu_percent() {
    local ticks before after hz
    hz=$(getconf CLK_TCK)
    ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
    before=$(ticks "$1")
    sleep "$2"
    after=$(ticks "$1")
    awk -v d=$((after - before)) -v hz="$hz" -v s="$2" 'BEGIN { printf "%.1f\n", 100 * d / hz / s }'
}

Xvfb :99 -screen 0 1280x2000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
idle_run() {
    local data="$work/idle-$1"
    mkdir -p "$data"
    DISPLAY=:99 "$zarvo" --seed 1 --data-dir "$data" >/dev/null 2>&1 &
    local game=$!
    sleep 2
    cpu_percent "$game" 5
    kill -TERM "$game"
    wait "$game" || true
}
echo "idle main menu in Xvfb: $(for i in 1 2 3; do idle_run "$i"; done | median)% of one core (goal < 15)"
