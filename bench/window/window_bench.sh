#!/usr/bin/env bash
# Figures of the game in a window without a GPU (Xvfb), medians (goals in brackets):
#   start   - launch to the painted main menu: a windowed run of one frame, from launch until
#             its first frame is shown and the process has left, median of 9 runs (under 150 ms);
#   idle    - CPU of the idle main menu: the game's CPU time over 5 s after 2 s of start-up, in
#             percent of one core, median of 5 runs (under 15%);
#   memory  - resident memory of that idle menu at the end of those 7 s, median of 5 runs
#             (under 100 MB).
# Run: bash bench/window/window_bench.sh [path/to/zarvo]   (default: build-rel/zarvo, a Release build)
default_zarvo=build-rel/zarvo
source "$(dirname "$0")/../process/common.sh"
start_xvfb

start_ms() {
    local data="$work/start-$1" t0 t1
    mkdir -p "$data"
    t0=$(date +%s%N)
    "$zarvo" --frames 1 --seed 1 --data-dir "$data" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000000))
}
"$zarvo" --frames 1 --seed 1 --data-dir "$work/warm" >/dev/null 2>&1 || true  # the files in the page cache
echo "window start-up, launch to painted menu: $(for i in $(seq 9); do start_ms "$i"; done | median) ms (goal < 150)"

# CPU share of one core of process $1 over $2 seconds, in percent; then its resident memory in MB.
idle_figures() {
    local hz before after
    hz=$(getconf CLK_TCK)
    ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
    before=$(ticks "$1")
    sleep "$2"
    after=$(ticks "$1")
    awk -v d=$((after - before)) -v hz="$hz" -v s="$2" 'BEGIN { printf "%.1f ", 100 * d / hz / s }'
    awk '/^VmRSS:/ { printf "%d\n", $2 / 1024 }' "/proc/$1/status"
}
idle_run() {
    local data="$work/idle-$1"
    mkdir -p "$data"
    "$zarvo" --seed 1 --data-dir "$data" >/dev/null 2>&1 &
    local game=$!
    sleep 2
    idle_figures "$game" 5
    kill -TERM "$game"
    wait "$game" || true
}
for i in $(seq 5); do idle_run "$i"; done >"$work/idle.txt"
echo "idle main menu in a window without a GPU: $(cut -d' ' -f1 "$work/idle.txt" | median)% of one core (goal < 15)"
echo "resident memory of the idle menu in that window: $(cut -d' ' -f2 "$work/idle.txt" | median) MB (goal < 100)"
