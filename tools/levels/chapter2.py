"""Shared pieces of the chapter-2 level scripts: lifts ridden on a pressure plate, tree stumps that
stop a running player, and a replay writer that declares the seconds of the time limit it uses."""
import json, subprocess
from level import ROOT


def plate_lift(L, id_, start, end, speed=1.0, scale=2):
    """A platform that moves from start to end while the player stands on its plate and back when
    the player steps off. Returns the seconds of the ride."""
    plate = {"prefab": "PressurePlate", "id": f"{id_}Plate", "position": [0, 0.25, 0], "overrides": {"StandUpSwitch": {
        "switchOn": [{"target": id_, "component": "TriggerMoving", "method": "Active"}],
        "switchOff": [{"target": id_, "component": "TriggerMoving", "method": "DeActive"}]}}}
    L.put('SwitchPlatform', id_, start, scale=[scale, 1, 1], children=[plate], overrides={"TriggerMoving": {
        "pointParent": L.path(f'{id_}Path', [start, end]), "speed": speed, "reserveSpeed": 3}})
    return ((end[0] - start[0]) ** 2 + (end[1] - start[1]) ** 2) ** 0.5 / speed


def gems(L, prefix, points):
    for i, p in enumerate(points):
        L.put('Gem', f'{prefix}{i}', p)


def replay_timed(name, events, used, frame_time=0.0166667):
    """Writes the winning replay; `used` is [least, most] whole seconds of the time limit."""
    ev = [{"t": round(t, 3), kind: btn} for t, kind, btn in events]
    path = f'{ROOT}/assets/replays/{name}.json'
    expect = {"scene": name, "state": "End", "win": True, "timeUsed": list(used)}
    open(path, 'w').write(json.dumps({"frameTime": frame_time, "expect": expect, "events": ev}, indent=2) + '\n')
    subprocess.run(['python3', f'{ROOT}/tools/jsonfmt.py', path], check=True)


def plate_raft(L, id_, start, end, pool_x0, pool_x1, surface=3.0, delay=2.0):
    """A pool from pool_x0 to pool_x1 and a raft that sets off when the player steps on its plate,
    then keeps ferrying between its two ends (waiting `delay` seconds at each)."""
    L.put('WaterPool', f'{id_}Pool', ((pool_x0 + pool_x1) / 2, surface), scale=[(pool_x1 - pool_x0) / 4, 1, 1])
    plate = {"prefab": "PressurePlate", "id": f"{id_}Plate", "position": [0, 0.2, 0], "overrides": {"StandUpSwitch": {
        "switchOn": [{"target": id_, "component": "AutoMoving", "method": "Active"}]}}}
    L.put('Raft', id_, start, children=[plate], overrides={"AutoMoving": {
        "pointParent": L.path(f'{id_}Path', [start, end]), "autoMove": False, "stepStartDelay": delay}})


def flyer(L, prefab, id_, points, **fly):
    """A flyer patrolling waypoints given in level coordinates."""
    component = {"Bat": "Fly", "Cloud": "Fly", "Witch": "WitchFly", "Banana": "BananaFly"}[prefab]
    fly["pointParent"] = L.path(f'{id_}Path', points)
    L.put(prefab, id_, points[0], overrides={component: fly})
