#!/usr/bin/env bash
# Fuzzes the analysis cache reader with libFuzzer for a bounded time (FUZZ_SECONDS, default 60) and prints
# what it covered. Not a CI gate: run it by hand.
#
#   bench/rhythm/fuzz_cache.sh [BUILD_DIR]     (default: build-fuzz beside the sources)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz_cache: installing clang (libFuzzer comes with it)"
  apt-get update -qq && apt-get install -y -qq clang >/dev/null
fi

mkdir -p "$build/corpus"
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
  -I"$root" "$root/bench/rhythm/cache_fuzz.cpp" "$root/game/rhythm/cache/song_data_format.cpp" \
  -o "$build/cache_fuzz"

# One small valid record to start from: a band "low" of 2 frames with an onset, a beat, a change.
python3 - "$build/corpus/seed" <<'PY'
import struct, sys
def u32(v): return struct.pack("<I", v)
def i32(v): return struct.pack("<i", v)
def f32(v): return struct.pack("<f", v)
def text(s): return u32(len(s)) + s.encode()
band = text("low") + b"".join(u32(2) + f32(1.0) + f32(2.0) for _ in range(4)) + u32(1) + i32(1) + f32(3.0) + i32(5)
record = b"RTHM" + u32(1) + u32(1) + band + u32(1) + f32(15.0) + f32(120.0) + i32(0) \
    + u32(1) + i32(1) + f32(-2.5) + text("song") + i32(2)
open(sys.argv[1], "wb").write(record)
PY

"$build/cache_fuzz" -max_total_time="$seconds" -print_final_stats=1 "$build/corpus"
