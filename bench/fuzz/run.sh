#!/usr/bin/env bash
# Fuzzes every reader of files from outside the program with libFuzzer, each for a bounded time, and prints
# each target's runs and findings: the preferences decoder, the stored-record readers, the song loader
# (libsndfile on in-memory files) and the analysis cache reader. Not a CI gate: run it by hand.
#
#   bench/fuzz/run.sh [BUILD_DIR]      (default: build-fuzz beside the sources)
#   FUZZ_SECONDS=N                     seconds per target (default 60)
#   FUZZ_TARGETS="prefs_fuzz ..."      a part of the targets
#
# Exits 1 when a target found something; its inputs are kept in BUILD_DIR/findings/<target>/.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
targets="${FUZZ_TARGETS:-prefs_fuzz records_fuzz song_fuzz cache_fuzz}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: installing clang (libFuzzer comes with it)"
  apt-get update -qq && apt-get install -y -qq clang >/dev/null || exit 1
fi

# Each target is built from the readers' own sources (clang's libFuzzer; the rest of the engine is not
# needed, and not all of it builds with this clang).
mkdir -p "$build"
prefs="engine/prefs/preference_document.cpp engine/prefs/preference_value_json.cpp engine/prefs/preference_table.cpp
       engine/prefs/base64.cpp engine/prefs/utf8.cpp engine/files/json_salvage.cpp"
records="game/scripts/Gifts/gift.cpp game/scripts/Gifts/gift_time.cpp game/scripts/MusicMode/track_container.cpp"
song="engine/audio/audio_file.cpp engine/audio/decoder_notes.cpp engine/audio/sample_buffer.cpp engine/files/regular_file.cpp"
cache="game/rhythm/cache/song_data_format.cpp"
sndfile="$(pkg-config --cflags --libs sndfile)"
compile() {  # compile OUTPUT SANITIZERS SOURCES...
  local out="$1" sanitizers="$2"
  shift 2
  (cd "$root" && clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize="$sanitizers" -I"$root" "$@" $sndfile \
    -o "$build/$out") >>"$build/build.log" 2>&1 || { echo "fuzz: $out did not build ($build/build.log)"; exit 1; }
}
: >"$build/build.log"
# shellcheck disable=SC2086
{
  compile prefs_fuzz fuzzer,address,undefined bench/fuzz/prefs_fuzz.cpp $prefs
  compile records_fuzz fuzzer,address,undefined bench/fuzz/records_fuzz.cpp $records
  compile song_fuzz fuzzer,address,undefined bench/fuzz/song_fuzz.cpp $song
  compile cache_fuzz fuzzer,address,undefined bench/fuzz/cache_fuzz.cpp $cache
  compile fuzz_seeds address,undefined bench/fuzz/fuzz_seeds.cpp $prefs $records $song $cache
}
bin="$build"
"$bin/fuzz_seeds" "$build/corpus" || exit 1

found=0
export LSAN_OPTIONS="suppressions=$root/bench/fuzz/lsan.supp:print_suppressions=0"
for target in $targets; do
  rm -rf "$build/findings/$target"
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  log="$build/findings/$target.log"
  # -close_fd_mask=2: the decoders' own notes on stderr would drown the figures; findings still print.
  "$bin/$target" -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=2 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$target/" "$build/corpus/$target" >"$log" 2>&1
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  artifacts=$(find "$build/findings/$target" -type f | wc -l)
  echo "$target: ${runs:-?} runs in ${seconds}s, corpus $(find "$build/corpus/$target" -type f | wc -l) inputs, findings: $artifacts"
  if [ "$artifacts" -gt 0 ]; then
    found=1
    grep -m 5 -E 'ERROR|SUMMARY|deadly signal' "$log" | sed 's/^/  /'
    echo "  inputs in $build/findings/$target/, log in $log"
  fi
done
exit "$found"
