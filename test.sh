#!/usr/bin/env bash
# Installs what is missing, builds with ASan and UBSan and runs every test, with no display.
#   ./test.sh [CTEST_OPTIONS]      for example: ./test.sh -R Renderer
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
cmake --preset test --log-level=WARNING >/dev/null
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"
