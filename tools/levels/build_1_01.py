import json, os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import ROOT, replay, Script
# 1-01 lengthened: its first 67 tiles (the spike pit, the tall wall, the spike drop and the gap)
# stay as they were; the old exit wall gives way to a longer run with two stone-edged gaps and a
# step, coins, gems and three stars.
path = f'{ROOT}/assets/scenes/1-01.json'
scene = json.load(open(path))
OLD_WIDTH, WIDTH = 71, 152
for comp in scene["objects"][1]["components"]:
    rows = [r[:OLD_WIDTH] for r in comp["rows"]]
    extended = []
    for i, r in enumerate(rows):
        tail = [' '] * (WIDTH - OLD_WIDTH)
        def fill(x0, x1, ch):
            for x in range(x0, x1):
                tail[x - OLD_WIDTH] = ch
        y = len(rows) - 1 - i   # the cell spans [y, y+1]
        if y < 2:
            fill(OLD_WIDTH, 85, '#'); fill(88, 110, '#'); fill(113, WIDTH, '#')
        elif y == 2:
            fill(OLD_WIDTH, 85, 'G'); fill(88, 110, 'G'); fill(113, 125, 'G'); fill(125, WIDTH, '#')
        elif y in (3, 4):
            fill(84, 85, 'S'); fill(109, 110, 'S')
            fill(125, WIDTH, 'G' if y == 4 else '#')
        if y == 11 or y == 10:
            pass
        extended.append(r + ''.join(tail))
    comp["rows"] = extended
    if "palette" in comp:
        comp["palette"]["S"] = {"color": "#9E9E9E"}
    if "solid" in comp:
        comp["solid"] = "#GS"
objs = [o for o in scene["objects"] if o.get("id") not in ("exit",) and not str(o.get("id", "")).startswith(("c_", "gem_", "star"))]
player = objs.pop()  # the player stays last
def put(prefab, id_, pos, **members):
    o = {"prefab": prefab, "id": id_, "position": [pos[0], pos[1], 0]}
    o.update(members)
    objs.append(o)
for i in range(6):
    put("Coin", f"c_a{i}", (52 + i, 4))
for i in range(8):
    put("Coin", f"c_b{i}", (90 + i * 1.5, 4))
for i in range(6):
    put("Coin", f"c_c{i}", (130 + i, 6))
put("Gem", "gem_a", (62, 4))
put("Gem", "gem_b", (118, 4))
put("Gem", "gem_c", (140, 6))
for sid, pos in (("starA", (66, 4.2)), ("starB", (29, 14.5)), ("starC", (120, 4.2))):
    put("Star", sid, pos, overrides={"UniqueID": {"ID": f"1-01-{sid}"}})
objs.append({"prefab": "ExitGate", "id": "exit", "position": [147, 6, 0]})
hole = next(o for o in objs if o.get("id") == "hole")
hole["position"] = [WIDTH / 2, -4, 0]
hole["components"][0]["size"] = [WIDTH + 40, 2]
objs.append(player)
scene["objects"] = objs
open(path, 'w').write(json.dumps(scene, indent=2) + '\n')
import subprocess
subprocess.run(['python3', f'{ROOT}/tools/jsonfmt.py', path], check=True)

# The first 12 seconds are the old replay; from the gap on the player holds Right, stopped by the
# stones at the gaps' edges and by the step.
s = Script()
old = [(2.5, "press", "Right"), (4.35, "press", "Jump"), (4.85, "release", "Jump"), (6.3, "press", "Jump"),
       (6.8, "release", "Jump"), (7.42, "press", "Jump"), (7.47, "release", "Jump"), (9.05, "press", "Jump"),
       (9.1, "release", "Jump"), (10.35, "release", "Right"), (11.0, "press", "Shoot"), (11.1, "release", "Shoot"),
       (11.8, "press", "Jump"), (11.85, "press", "Right"), (12.3, "release", "Jump")]
s.ev.extend(old)
for t in (17.0, 21.0, 23.8):
    s.jump(t, 0.4)
s.release(30.0, "Right")
replay('1-01', s.events())
