# Shared by the scripts that measure the game's process: sourced, not run.
# Sets `zarvo` (the binary: $1 or the given default) and `work` (a folder removed on exit, with
# the Xvfb started by start_xvfb), and gives `median` (of numbers on standard input).
set -euo pipefail

zarvo=$(realpath "${1:-$default_zarvo}")
work=$(mktemp -d)
xvfb=""
cleanup() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A virtual screen without a GPU on a display number of this process's own (runs side by side
# do not meet), made DISPLAY.
start_xvfb() {
    local screen=$((100 + $$ % 800))
    Xvfb ":$screen" -screen 0 1280x2000x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X$screen" ]] && break; sleep 0.1; done
    export DISPLAY=":$screen"
    unset SDL_VIDEODRIVER
}
