#!/usr/bin/env bash
# Times zarvo-analyze against aubioonset plus aubiotrack (Debian's aubio-tools) on generated songs,
# a 3-minute stereo MP3 and a 10-minute stereo WAV, each pinned to one core: the median wall time of
# several runs and the peak resident memory of one run. Goals: zarvo-analyze takes at most 0.2x the
# time of aubioonset + aubiotrack, and no more memory than the larger of the two, whatever the length.
# A comparison tool only, never run in CI; without aubio-tools (apt-get install aubio-tools) it
# prints zarvo-analyze's own figures and says the comparison was skipped.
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
aubio=1
if ! command -v aubioonset >/dev/null || ! command -v aubiotrack >/dev/null; then
    aubio=0
    echo "compare_aubio: aubio-tools is not installed: the comparison is skipped (apt-get install aubio-tools)"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pin=()
if command -v taskset >/dev/null; then pin=(taskset -c 0); fi

# Median wall time in seconds of RUNS runs of a command, its output discarded.
median_time() {
    local times=() start end
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s.%N)
        "${pin[@]}" "$@" >/dev/null 2>&1
        end=$(date +%s.%N)
        times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}

# Peak resident memory in MB of one run.
peak_mb() {
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>&1
    awk '{ printf "%.1f", $1 / 1024 }' "$work/rss"
}

compare() {
    local label=$1 song=$2 seconds=$3
    local z zm
    z=$(median_time "$analyze" "$song")
    zm=$(peak_mb "$analyze" "$song")
    echo
    printf '%-34s %9s %12s %9s\n' "$label" "seconds" "x real time" "peak MB"
    printf '%-34s %9.3f %12.0f %9s\n' "zarvo-analyze (decode + analysis)" "$z" "$(awk -v s="$seconds" -v t="$z" 'BEGIN { print s / t }')" "$zm"
    [[ $aubio == 1 ]] || return 0
    local o t om tm
    o=$(median_time aubioonset -i "$song")
    t=$(median_time aubiotrack -i "$song")
    om=$(peak_mb aubioonset -i "$song")
    tm=$(peak_mb aubiotrack -i "$song")
    awk -v z="$z" -v o="$o" -v t="$t" -v s="$seconds" -v zm="$zm" -v om="$om" -v tm="$tm" 'BEGIN {
        row = "%-34s %9.3f %12.0f %9.1f\n"
        printf row, "aubioonset", o, s / o, om
        printf row, "aubiotrack", t, s / t, tm
        printf "%-34s %9.3f %12.0f\n", "aubioonset + aubiotrack", o + t, s / (o + t)
        m = om > tm ? om : tm
        printf "time against aubioonset + aubiotrack: %.2fx (goal <= 0.2x)\n", z / (o + t)
        printf "peak memory against the larger aubio: %.2fx (goal <= 1x, flat in the length)\n", zm / m
    }'
}

"$bench" --write-song="$work/song3.mp3" --seconds=180
compare "3-minute 44.1 kHz stereo MP3" "$work/song3.mp3" 180
"$bench" --write-song="$work/song10.wav" --seconds=600
compare "10-minute 44.1 kHz stereo WAV" "$work/song10.wav" 600
