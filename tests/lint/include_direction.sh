#!/usr/bin/env bash
# Fails when an include runs against the layers (game -> framework -> engine -> libraries):
# the engine includes no framework or game header, QV.Core no framework module, the framework
# no game header; and SDL, Box2D and libsndfile headers appear only under engine/ (tests reach
# them through engine helpers).
set -u
root="${1:?usage: include_direction.sh SOURCE_ROOT}"
cd "$root" || exit 2
status=0

# check DESCRIPTION PATTERN FOLDERS...: reports every include line of PATTERN in FOLDERS.
check() {
  local description="$1" pattern="$2"
  shift 2
  local hits
  hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" --include='*.h' --include='*.cpp' \
    --include='*.hpp' "$@" 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "$description:"
    echo "$hits"
    status=1
  fi
}

framework_modules=$(ls -d QV.* | grep -v '^QV\.Core$' | sed 's/\./\\./g' | paste -sd '|')
check "The engine includes a framework or game header" 'QV\.|game/|app/' engine
check "QV.Core includes a framework module" "($framework_modules)/" QV.Core
check "The framework includes a game header" 'game/|app/' QV.*
check "A library header of the engine's appears outside engine/" 'SDL|box2d/|sndfile' \
  $(ls -d QV.* game app tests bench tools 2>/dev/null)
exit $status
