#!/usr/bin/env bash
# Builds the game (release) and starts it. Extra arguments go to the game, e.g. --scene 1-01.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target platformer
exec build/release/app/platformer "$@"
