"""Shared pieces of the chapter-2 level scripts: lifts ridden on a pressure plate, gems, rafts and
flyers."""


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
