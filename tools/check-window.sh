#!/usr/bin/env bash
# Starts the given executable on a virtual display with an empty save, and fails unless its window
# appears and the game is still running a moment later.
set -euo pipefail

if [[ ${1-} != --on-display ]]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" --on-display "$1"
fi

home=$(mktemp -d)
HOME=$home XDG_DATA_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$2" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; rm -rf "$home"' EXIT

deadline=$((SECONDS + 60))
until xdotool search --onlyvisible --name Varnoquest >/dev/null 2>&1; do
  if ! kill -0 "$game" 2>/dev/null || ((SECONDS > deadline)); then
    echo "The game's window did not appear." >&2
    exit 1
  fi
  sleep 0.2
done
sleep 5
if ! kill -0 "$game" 2>/dev/null; then
  echo "The game stopped after opening its window." >&2
  exit 1
fi
echo "The game opened its window."
