#!/usr/bin/env bash
# Runs clang-tidy over src, tests and tools, or over the sources named, and fails on any finding.
# The whole tree takes minutes, so .ci/run leaves it out.
#   [JOBS=N] tools/tidy.sh [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh clang-tidy-19
cmake --preset dev --log-level=WARNING >/dev/null
# The compile commands refer to the precompiled headers.
cmake --build --preset dev --target standard-headers testing-headers >/dev/null

sources=("$@")
(($# > 0)) || mapfile -t sources < <(find src tests tools -name '*.cpp')
printf '%s\0' "${sources[@]}" |
  xargs -0 -n 1 -P "${JOBS:-4}" clang-tidy-19 -p build-dev --quiet --extra-arg=-fno-caret-diagnostics
