#!/usr/bin/env bash
# Formats every C++ file, or with --check fails when one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

case ${1-} in
  "") mode=(-i) ;;
  --check) mode=(--dry-run --Werror) ;;
  *) echo "usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 16 -P "$(nproc)" clang-format-19 "${mode[@]}"
