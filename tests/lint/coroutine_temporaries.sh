#!/usr/bin/env bash
# Fails when a co_await operand holds a lambda whose captures may own something: GCC 12
# destroys such a temporary twice (see engine/scene/routine.h).
set -u
root="${1:?usage: coroutine_temporaries.sh SOURCE_ROOT}"
hits=$(grep -rnP 'co_await\b[^;]*\[(?!\s*(&|this|&\s*,\s*this|this\s*,\s*&)?\s*\])[^\]]*\]\s*[({]' \
  --include='*.cpp' --include='*.h' "$root"/engine "$root"/QV.* "$root"/game "$root"/tests 2>/dev/null)
if [ -n "$hits" ]; then
  echo "A co_await operand holds a capturing lambda; build the wait as a named local first:"
  echo "$hits"
  exit 1
fi
