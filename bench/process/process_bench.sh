#!/usr/bin/env bash
# Figures of the whole game process (not gates; goals in brackets):
#   start   - start to the first frame of the main menu: a headless run of one frame, exit
#             included, median of 9 runs (under 150 ms);
#   memory  - resident memory while playing: the peak of a headless run of 60 s of game time
#             started by a press on the player, every frame drawn (under 80 MB).
# The figures of a window (start-up, idle CPU, memory) are bench/window/window_bench.sh's.
# Run: bash bench/process/process_bench.sh [path/to/zarvo]   (default: build/zarvo)
default_zarvo=build/zarvo
source "$(dirname "$0")/common.sh"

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
