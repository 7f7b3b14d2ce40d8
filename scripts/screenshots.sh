#!/usr/bin/env bash
# Makes the README's screenshots: plays each line of docs/screenshots.txt headless on the release
# build and writes its PNG into docs/. A line is: OUTPUT SCENE REPLAY FRAMES ("-" for no replay).
# PLATFORMER=path/to/platformer uses a game already built instead.
# A replay stopped mid-level does not meet its expected end; only the written picture counts here.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${PLATFORMER:-}"
if [[ -z "$bin" ]]; then
  scripts/deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target platformer
  bin=build/release/app/platformer
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
while read -r output scene replay frames; do
  [[ -z "$output" || "$output" == \#* ]] && continue
  args=(--headless --scene "$scene" --frames "$frames" --screenshot "docs/$output" --data-dir "$data/$output")
  [[ "$replay" != "-" ]] && args+=(--replay "$replay")
  echo "docs/$output: $scene, $frames frames${replay:+ of $replay}"
  rm -f "docs/$output"
  "$bin" "${args[@]}" >/dev/null 2>&1 || true
  [[ -s "docs/$output" ]] || { echo "no picture written for docs/$output" >&2; exit 1; }
done < docs/screenshots.txt
