#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers, warnings as errors,
# and runs every test, the format check included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)"
