#!/usr/bin/env bash
# Makes the README's screenshots: plays each line of docs/screenshots.txt headless on the release
# build and writes its PNG into docs/. A line is: OUTPUT SCENE REPLAY FRAMES ("-" for no replay).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target platformer
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
while read -r output scene replay frames; do
  [[ -z "$output" || "$output" == \#* ]] && continue
  args=(--headless --scene "$scene" --frames "$frames" --screenshot "docs/$output" --data-dir "$data/$output")
  [[ "$replay" != "-" ]] && args+=(--replay "$replay")
  echo "docs/$output: $scene, $frames frames${replay:+ of $replay}"
  build/release/app/platformer "${args[@]}" >/dev/null
done < docs/screenshots.txt
