#!/usr/bin/env bash
# Times zarvo-analyze against aubioonset plus aubiotrack (Debian's aubio-tools) on the benchmark's
# generated 3-minute stereo MP3, side by side, each pinned to one core, best of several runs.
# A comparison tool only: it installs aubio-tools when missing and is never run in CI.
#
# usage: bench/rhythm/compare_aubio.sh [BUILD_DIR] [RUNS]
set -euo pipefail

build=${1:-build}
runs=${2:-5}
analyze="$build/game/rhythm/zarvo-analyze"
bench="$build/bench/rhythm/rhythm_bench"
for tool in "$analyze" "$bench"; do
    [[ -x "$tool" ]] || { echo "compare_aubio: $tool is not built (cmake --build $build)" >&2; exit 1; }
done

if ! command -v aubioonset >/dev/null || ! command -v aubiotrack >/dev/null; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    $sudo apt-get install -y aubio-tools >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
song="$work/song.mp3"
"$bench" --write-song="$song"

pin=()
if command -v taskset >/dev/null; then pin=(taskset -c 0); fi

# Best wall time in seconds of RUNS runs of a command, its output discarded.
best_time() {
    local best="" start end
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s.%N)
        "${pin[@]}" "$@" >/dev/null 2>&1
        end=$(date +%s.%N)
        best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; print (b == "" || t < b) ? t : b }')
    done
    echo "$best"
}

zarvo=$(best_time "$analyze" "$song")
onset=$(best_time aubioonset -i "$song")
track=$(best_time aubiotrack -i "$song")

awk -v z="$zarvo" -v o="$onset" -v t="$track" -v song=180 'BEGIN {
    row = "%-34s %9.3f %12.0f\n"
    printf "%-34s %9s %12s\n", "3-minute 44.1 kHz stereo MP3", "seconds", "x real time"
    printf row, "zarvo-analyze (decode + analysis)", z, song / z
    printf row, "aubioonset", o, song / o
    printf row, "aubiotrack", t, song / t
    printf row, "aubioonset + aubiotrack", o + t, song / (o + t)
    printf "zarvo-analyze is %.1f times as fast as aubioonset + aubiotrack\n", (o + t) / z
}'
