#!/bin/sh
# Links a program with each of the project's own archives taken whole, once: CMake repeats static
# libraries on the line for ordering, and a whole archive named twice defines everything twice.
# Usage: link-whole-archives.sh BUILD_DIR COMPILER ARGS...
build="$1"
shift
compiler="$1"
shift
seen=" "
for arg in "$@"; do
  shift
  case "$arg" in
    "$build"/*.a | [!/]*.a)
      case "$seen" in *" $arg "*) continue ;; esac
      seen="$seen$arg "
      set -- "$@" -Wl,--whole-archive "$arg" -Wl,--no-whole-archive
      ;;
    *) set -- "$@" "$arg" ;;
  esac
done
exec "$compiler" "$@"
