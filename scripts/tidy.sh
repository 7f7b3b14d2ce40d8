#!/usr/bin/env bash
# clang-tidy (warnings as errors) on the C++ sources changed against the merge base with main (the
# committed and the uncommitted changes of a branch), so the check stays quick.
# Usage: scripts/tidy.sh BUILD_DIR (it needs the build's compile_commands.json). TIDY_BASE=REV
# compares against REV instead (e.g. to check what a merge brought into main).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/ci}"
command -v clang-tidy >/dev/null || { echo "clang-tidy is not installed (scripts/deps.sh installs it)"; exit 1; }
base="${TIDY_BASE:-}"
for ref in main origin/main; do
  [[ -n "$base" ]] && break
  if git rev-parse --verify -q "$ref" >/dev/null; then
    base=$(git merge-base HEAD "$ref")
    break
  fi
done
# On main itself (CI's clone) nothing is changed against the merge base: each branch was checked.
[[ -n "$base" ]] || { echo "no main branch to compare with; nothing to check"; exit 0; }
mapfile -t files < <(git diff --name-only --diff-filter=AMR "$base" -- 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp' |
                     while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
if ((${#files[@]} == 0)); then
  echo "no changed C++ sources against ${base:0:12}"
  exit 0
fi
echo "clang-tidy on ${#files[@]} file(s) changed against ${base:0:12}"
printf '%s\n' "${files[@]}" | xargs -P "${TIDY_JOBS:-4}" -n 1 clang-tidy -p "$build" --quiet \
  --extra-arg=-Wno-unknown-warning-option  # GCC-only flags in the compile commands (release's -Wno-error=restrict)
