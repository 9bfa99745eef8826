#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it.
#   ./play.sh [--build-only]
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
cmake --preset release --log-level=WARNING >/dev/null

if [[ ${1-} == --build-only ]]; then
  cmake --build --preset release --target varnoquest varnoquest-drive
else
  cmake --build --preset release --target varnoquest
  exec build/varnoquest "$@"
fi
