#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

Engine: core, then serialize, then the other modules (each on the modules its library links); app on
all of them; the SDL backend (sdl) on the app. Game: foundation, services, data, level (with
level/player), mechanisms on the level, enemies on the mechanisms, the front end on the level; the
game never includes a library header directly. The sets below mirror the library targets in engine/ and game/ CMakeLists.txt.
"""

import pathlib
import re
import sys

BASE = {"core", "serialize"}
ENGINE = {
    "core": {"core"},
    "serialize": {"core", "serialize"},
    "async": BASE | {"async"},
    "tween": BASE | {"tween"},
    "storage": BASE | {"storage"},
    "physics": BASE | {"physics"},
    "audio": BASE | {"audio", "async"},
    "render": BASE | {"render"},
    "ui": BASE | {"ui", "render"},
    "anim": BASE | {"anim", "render", "ui"},
    "camera": BASE | {"camera", "render", "tween"},
    "platform": BASE | {"platform"},
}
ENGINE["app"] = set(ENGINE) | {"app"}
ENGINE["sdl"] = ENGINE["app"] | {"sdl"}  # the SDL backend, opened by the app at run time

LEVEL = {"foundation", "services", "data", "level"}
GAME = {
    "foundation": {"foundation"},
    "services": {"foundation", "services"},
    "data": {"foundation", "services", "data"},
    "level": LEVEL,
    "mechanisms": LEVEL | {"mechanisms"},
    "enemies": LEVEL | {"mechanisms", "enemies"},
    "frontend": LEVEL | {"frontend"},
}

# Library headers only the engine may name.
LIBRARY = re.compile(r"^(nlohmann/|SDL|box2d/|sqlite3|fmt/|spdlog/|CLI/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def check(root: pathlib.Path) -> list[str]:
    problems = []
    for path in sorted(list(root.glob("engine/**/*")) + list(root.glob("game/**/*"))):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(root).parts
        side, folder = rel[0], rel[1]
        allowed = (ENGINE if side == "engine" else GAME).get(folder)
        if allowed is None:
            problems.append(f"{path.relative_to(root)}: folder '{folder}' has no place in the layer order")
            continue
        for match in INCLUDE.finditer(path.read_text(encoding="utf-8", errors="replace")):
            kind, header = match.groups()
            line = path.read_text(encoding="utf-8", errors="replace")[: match.start()].count("\n") + 1
            where = f"{path.relative_to(root)}:{line}: includes {header}"
            if kind == "<":
                if side == "game" and LIBRARY.match(header):
                    problems.append(f"{where}: game code never includes a library header")
                continue
            parts = header.split("/")
            if len(parts) < 3:
                continue
            if parts[0] in ("app", "tests", "bench", "fuzz"):
                problems.append(f"{where}: the library includes outside code")
            elif side == "engine" and parts[0] == "game":
                problems.append(f"{where}: the engine includes the game")
            elif parts[0] == side and parts[1] not in allowed:
                problems.append(f"{where}: '{parts[1]}' is above or beside '{folder}'")
    return problems


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layer order")
        return 1
    print("includes follow the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
