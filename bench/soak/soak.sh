#!/usr/bin/env bash
# Soak: a long headless run at full speed with random touches across every screen (presses,
# drags and releases anywhere on the 1080x1920 screen, now and then the back key), from a
# seeded script. It passes when the game ran every minute asked for and exits cleanly, prints no
# "[error]" line, and its resident memory at the end is within 10% of the memory after the first
# minute of game time; both are taken over windows of game time, read from the run's state-hash
# log (one line per game second). It prints the game time the run covered, the pictures it shared
# and the memory in each tenth of the game time.
# The test suite runs the two-minute version (ctest -L soak); an hour of game time takes some
# seconds of wall time on a Release build.
# Run: bash bench/soak/soak.sh [--minutes N] [--seed S] [--zarvo path/to/zarvo]
#      (defaults: 60 minutes, seed 1, build/zarvo; --minutes 2 for a short version)
set -euo pipefail

minutes=60
seed=1
zarvo=build/zarvo
while [[ $# -gt 0 ]]; do
    case "$1" in
        --minutes) minutes=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --zarvo) zarvo=$2; shift 2 ;;
        *) echo "soak: unknown option $1" >&2; exit 2 ;;
    esac
done
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || { echo "soak: --minutes takes a whole number above 0" >&2; exit 2; }
[[ "$minutes" -ge 2 ]] || { echo "soak: --minutes must be at least 2 (the first minute is the baseline)" >&2; exit 2; }

work=$(mktemp -d)
game=""
cleanup() {
    [[ -n "$game" ]] && kill "$game" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

frames=$((minutes * 3600))
first_minute=3600

# The touches: a gesture every 0.5-3 s, a press, a few moves and a release, anywhere on the
# screen (so every button of every screen is hit in time); one gesture in twenty is the back key.
# The back key may open the exit question, whose "Exit" would end the run early: each back key is
# followed by a tap on its "Stay" answer (540, 1170) before any other touch.
awk -v frames="$frames" -v seed="$seed" 'BEGIN {
    srand(seed)
    frame = 30
    while (frame < frames - 60) {
        if (rand() < 0.05) {
            printf "%d key escape down\n%d key escape up\n", frame, frame + 1
            frame += 45
            printf "%d down 540 1170\n%d up 540 1170\n", frame, frame + 2
        } else {
            x = int(rand() * 1080); y = int(rand() * 1920)
            printf "%d down %d %d\n", frame, x, y
            moves = int(rand() * 6)
            for (m = 1; m <= moves; m++) {
                x = int(rand() * 1080); y = int(rand() * 1920)
                printf "%d move %d %d\n", frame + m * 5, x, y
            }
            printf "%d up %d %d\n", frame + moves * 5 + 2, x, y
        }
        frame += 30 + int(rand() * 150)
    }
}' >"$work/touches.txt"

page_kb=$(($(getconf PAGESIZE) / 1024))

mkdir -p "$work/data" "$work/home"
: >"$work/seconds.txt"
mkfifo "$work/pause"
echo "soak: $minutes minutes of game time ($frames frames), seed $seed, $(grep -c . "$work/touches.txt") input events"
started_us=${EPOCHREALTIME//[^0-9]/}
# HOME is the run's own, so the pictures it shares are saved there and counted, not in the user's.
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" SDL_AUDIODRIVER=dummy "$zarvo" --headless --frames "$frames" \
    --seed "$seed" --input "$work/touches.txt" --state-hash "$work/seconds.txt" --data-dir "$work/data" \
    --screenshot "$first_minute:$work/first-minute.png" >"$work/output.txt" 2>&1 &
game=$!

# The game runs hundreds of times faster than real time (a game second takes a few milliseconds
# of wall time), so memory is sampled about every millisecond, with shell builtins only, and each
# sample is put at the game second last logged: the memory is read first and the second after,
# so a sample is never put earlier than it was taken. Samples put at the last second are the
# teardown's (the game holds more memory while it quits) and count in no figure.
exec {seconds_log}<"$work/seconds.txt" {pause}<>"$work/pause"
samples=()
seconds=()
second=0
partial=""
while kill -0 "$game" 2>/dev/null; do
    if read -r _ resident _ 2>/dev/null <"/proc/$game/statm"; then
        while IFS= read -r line <&"$seconds_log"; do
            line=$partial$line
            partial=""
            second=${line%% *}
        done
        partial+=$line  # a line still being written
        samples+=($((resident * page_kb)))
        seconds+=("$second")
    fi
    read -r -t 0.001 <&"$pause" || true
done
exec {seconds_log}<&- {pause}<&-

# The windows, in game seconds: after the first minute, the twenty seconds after its picture (the
# one drawn frame, which also fills the drawing caches), from second 61, as a sample taken while
# the picture is made may be put at second 60; at the end, the last twenty seconds before the
# teardown. Each figure is the highest sample of its window, so one late sample on a busy machine
# does not decide it.
window=20
total=$((minutes * 60))
highest_between() {  # first last: the highest sample put in those game seconds, and their count
    local i high=0 count=0
    for i in "${!samples[@]}"; do
        if ((seconds[i] >= $1 && seconds[i] <= $2)); then
            ((count += 1))
            ((samples[i] > high)) && high=${samples[i]}
        fi
    done
    echo "$high $count"
}
after_first=$((first_minute / 60 + 1))-$((first_minute / 60 + window))
at_end=$((total - window))-$((total - 1))
read -r baseline baseline_count < <(highest_between "${after_first%-*}" "${after_first#*-}")
read -r last last_count < <(highest_between "${at_end%-*}" "${at_end#*-}")
status=0
wait "$game" || status=$?
game=""
wall_ms=$(((${EPOCHREALTIME//[^0-9]/} - started_us) / 1000))

failed=0
covered=$(awk 'END { print $1 + 0 }' "$work/seconds.txt" 2>/dev/null || echo 0)
echo "soak: game time covered $((covered / 60)) min $((covered % 60)) s of $minutes min, in $(printf '%d.%02d' $((wall_ms / 1000)) $((wall_ms % 1000 / 10))) s of wall time"
if ((covered < minutes * 60)); then
    echo "soak: FAILED: the game stopped after $covered s of game time"
    failed=1
fi
if [[ "$status" -ne 0 ]]; then
    echo "soak: FAILED: the game exited with status $status"
    failed=1
fi
if grep -q '^\[error\]' "$work/output.txt"; then
    echo "soak: FAILED: error lines:"
    grep '^\[error\]' "$work/output.txt" | head -20
    failed=1
fi
echo "soak: $(find "$work/home" -name '*.png' | wc -l) pictures shared"
if ((baseline_count == 0 || last_count == 0)); then
    echo "soak: FAILED: a memory window has no sample (game seconds $after_first: $baseline_count, $at_end: $last_count)"
    failed=1
else
    echo "soak: resident memory after the first minute $((baseline / 1024)) MB, at the end $((last / 1024)) MB" \
        "(the highest of $baseline_count and $last_count samples, game seconds $after_first and $at_end)"
    # The highest sample in each tenth of the game time.
    highs=()
    for i in "${!samples[@]}"; do
        second=${seconds[i]}
        ((second > 0 && second < total)) || continue
        tenth=$(((second * 10 - 1) / total))
        ((samples[i] > ${highs[tenth]:-0})) && highs[tenth]=${samples[i]}
    done
    profile=""
    for tenth in "${!highs[@]}"; do
        profile+=" $(((tenth + 1) * total / 10)) s: $((highs[tenth] / 1024)) MB;"
    done
    echo "soak: resident memory by game time:${profile%;}"
    if ((last * 10 > baseline * 11)); then
        echo "soak: FAILED: memory grew by more than 10%"
        failed=1
    fi
fi
[[ "$failed" -eq 0 ]] && echo "soak: passed"
exit "$failed"
