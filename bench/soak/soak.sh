#!/usr/bin/env bash
# Soak: a long headless run at full speed with random touches across every screen (presses,
# drags and releases anywhere on the 1080x1920 screen, now and then the back key), from a
# seeded script. It passes when the game ran every minute asked for and exits cleanly, prints no
# "[error]" line, and its resident memory at the end is within 10% of the memory after the first
# minute of game time. It prints the game time the run covered, read from the run's state-hash
# log (one line per game second).
# The test suite runs the two-minute version (ctest -L soak); an hour of game time takes a good
# while even at full speed.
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

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

mkdir -p "$work/data"
echo "soak: $minutes minutes of game time ($frames frames), seed $seed, $(grep -c . "$work/touches.txt") input events"
SDL_AUDIODRIVER=dummy "$zarvo" --headless --frames "$frames" --seed "$seed" --input "$work/touches.txt" \
    --state-hash "$work/seconds.txt" --data-dir "$work/data" --screenshot "$first_minute:$work/first-minute.png" >"$work/output.txt" 2>&1 &
game=$!

# Memory is sampled every 20 ms. After the first minute: the highest sample from 50 ms to half a
# second after the first minute's picture is saved (the only drawn frame, which also fills the
# drawing caches). At the end: the highest sample of the last half second the game runs (its
# teardown frees memory). Both are the highest of a window, so one late sample on a busy machine
# does not decide the figure. Each sample also notes the game second it was taken at, for the
# memory profile printed at the end (a leak grows all along; a first use of a screen is one step).
marked=""
samples=()
times=()
seconds=()
while kill -0 "$game" 2>/dev/null; do
    sample=$(rss_kb "$game")
    now=$(date +%s%N)
    if [[ -n "$sample" ]]; then
        samples+=("$sample")
        times+=("$now")
        second=$(tail -n 1 "$work/seconds.txt" 2>/dev/null || true)
        seconds+=("${second%% *}")
        [[ -z "$marked" && -f "$work/first-minute.png" ]] && marked=$now
    fi
    sleep 0.02
done
window=500000000
baseline=""
last=""
if [[ ${#samples[@]} -gt 0 ]]; then
    end=${times[-1]}
    for i in "${!samples[@]}"; do
        if [[ -n "$marked" && ${times[i]} -ge $((marked + 50000000)) && ${times[i]} -le $((marked + window)) ]]; then
            [[ -z "$baseline" || ${samples[i]} -gt $baseline ]] && baseline=${samples[i]}
        fi
        if [[ ${times[i]} -ge $((end - window)) ]]; then
            [[ -z "$last" || ${samples[i]} -gt $last ]] && last=${samples[i]}
        fi
    done
fi
status=0
wait "$game" || status=$?
game=""

failed=0
covered=$(awk 'END { print $1 + 0 }' "$work/seconds.txt" 2>/dev/null || echo 0)
echo "soak: game time covered $((covered / 60)) min $((covered % 60)) s of $minutes min, in $SECONDS s of wall time"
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
if [[ -z "$baseline" || -z "$last" ]]; then
    echo "soak: FAILED: no memory figure after the first minute"
    failed=1
else
    echo "soak: resident memory after the first minute $((baseline / 1024)) MB, at the end $((last / 1024)) MB"
    # The highest sample in each tenth of the game time.
    profile=""
    for tenth in 1 2 3 4 5 6 7 8 9 10; do
        high=0
        for i in "${!samples[@]}"; do
            second=${seconds[i]:-0}
            if ((second * 10 > (tenth - 1) * minutes * 60 && second * 10 <= tenth * minutes * 60 && samples[i] > high)); then
                high=${samples[i]}
            fi
        done
        ((high > 0)) && profile+=" $((tenth * minutes * 6)) s: $((high / 1024)) MB;"
    done
    echo "soak: resident memory by game time:${profile%;}"
    if ((last * 10 > baseline * 11)); then
        echo "soak: FAILED: memory grew by more than 10%"
        failed=1
    fi
fi
[[ "$failed" -eq 0 ]] && echo "soak: passed"
exit "$failed"
