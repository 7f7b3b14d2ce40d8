"""Builds level scenes (terrain rows, template instances with their overrides) and their replays.

Each build_NAME.py describes one level and its winning replay; run it to rewrite
assets/scenes/NAME.json and assets/replays/NAME.json."""
import json, subprocess
import os
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOLID = "#GS"             # the terrain characters that collide
DEATH_ZONE_WIDTH = 400    # the DeathZone template's box
class Level:
    def __init__(self, name, width, height=16):
        self.name, self.w, self.h = name, width, height
        self.cells = [[' ']*width for _ in range(height)]
        self.objects = []
        self.ids = set()
    def fill(self, x0, x1, y0, y1, ch='#', top='G'):
        for x in range(x0, x1):
            for y in range(y0, y1):
                if 0 <= x < self.w and 0 <= y < self.h:
                    self.cells[self.h-1-y][x] = top if (y == y1-1 and top) else ch
    def ground(self, x0, x1, top):
        self.fill(x0, x1, 0, top)
    def put(self, prefab, id_, pos, **members):
        assert id_ not in self.ids, id_
        self.ids.add(id_)
        o = {"prefab": prefab, "id": id_, "position": [pos[0], pos[1], 0]}
        o.update(members)
        self.objects.append(o)
        return o
    def path(self, id_, points):
        self.ids.add(id_)
        self.objects.append({"id": id_, "name": "Path", "children": [{"position": [p[0], p[1], 0]} for p in points]})
        return id_
    def coins(self, prefix, x0, y, n, dx=1.0):
        for i in range(n):
            self.put("Coin", f"{prefix}{i}", (x0 + i*dx, y))
    def star(self, id_, pos):
        self.put("Star", id_, pos, overrides={"UniqueID": {"ID": f"{self.name}-{id_}"}})
    def hole(self):
        """The death zone under the level: the template's 400 wide, centred, or the level's whole
        width when an open column lies beyond that."""
        hole = {"prefab": "DeathZone", "id": "hole", "position": [self.w/2, -4, 0]}
        reach = (self.w - DEATH_ZONE_WIDTH) / 2, (self.w + DEATH_ZONE_WIDTH) / 2
        solid = [any(row[x] in SOLID for row in self.cells) for x in range(self.w)]
        if any(not solid[x] and not reach[0] <= x <= reach[1] for x in range(self.w)):
            hole["overrides"] = {"BoxCollider2D": {"size": [self.w + 40, 2]}}
        return hole
    def write(self, start, extra_rig=None):
        rows = [''.join(r) for r in self.cells]
        terrain = {"id": "terrain", "name": "Terrain", "layer": "Ground", "position": [0, self.h, 0], "components": [
            {"type": "TileMap", "cellSize": [1, 1], "rows": rows, "sortingOrder": 0,
             "palette": {"#": {"color": "#7A5230"}, "G": {"color": "#4CAF50"}, "S": {"color": "#9E9E9E"}}},
            {"type": "TilemapCollider2D", "cellSize": [1, 1], "solid": SOLID, "friction": 0.4, "rows": rows}]}
        rig = {"prefab": "LevelRig", "id": "rig"}
        if extra_rig: rig.update(extra_rig)
        objs = [rig, terrain,
                {"prefab": "CheckPoint", "id": "respawn", "position": [start[0], start[1], 0], "tag": "Respawn"},
                self.hole()]
        objs += self.objects
        objs.append({"prefab": "Player", "id": "player", "position": [start[0], start[1], 0]})
        path = f'{ROOT}/assets/scenes/{self.name}.json'
        open(path, 'w').write(json.dumps({"objects": objs}, indent=2) + '\n')
        subprocess.run(['python3', f'{ROOT}/tools/jsonfmt.py', path], check=True)

def replay(name, events, time_used=None, frame_time=0.0166667, path=None, stars=None):
    """Writes assets/replays/NAME.json (or `path`): the timed input (t, "press" or "release",
    button) and the win on scene NAME it ends in; `time_used`, when given, is [least, most] whole
    seconds of the time limit used; `stars`, when given, the stars the run takes."""
    expect = {"scene": name, "state": "End", "win": True}
    if time_used is not None:
        expect["timeUsed"] = list(time_used)
    if stars is not None:
        expect["stars"] = stars
    ev = [{"t": round(t, 3), kind: btn} for t, kind, btn in events]
    path = path or f'{ROOT}/assets/replays/{name}.json'
    open(path, 'w').write(json.dumps({"frameTime": frame_time, "expect": expect, "events": ev}, indent=2) + '\n')
    subprocess.run(['python3', f'{ROOT}/tools/jsonfmt.py', path], check=True)

class Script:
    """Timed input: hold/release buttons, jumps held for a while."""
    def __init__(self):
        self.ev = []
    def press(self, t, b): self.ev.append((t, "press", b))
    def release(self, t, b): self.ev.append((t, "release", b))
    def jump(self, t, hold=0.35):
        self.press(t, "Jump"); self.release(t + hold, "Jump")
    def shoot(self, t):
        self.press(t, "Shoot"); self.release(t + 0.1, "Shoot")
    def run(self, t0, t1, b="Right"):
        self.press(t0, b); self.release(t1, b)
    def events(self):
        return sorted(self.ev, key=lambda e: e[0])
