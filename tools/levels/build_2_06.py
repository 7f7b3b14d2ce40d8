import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import *
# 2-06 "Raft river": a river of pools crossed on log bridges and on rafts that set off when the
# player stands on their plate, witches flying low over the water, plants snapping up from the
# gaps between the banks, a crumbling bridge and a hidden room in the far bank.
C = Course('2-06', 315, 22, os.path.abspath(__file__))
L = C.L
JUMP = [(0, "press", "Jump"), (0.35, "release", "Jump")]
def pool(id_, x0, x1, y=3):
    """Water filling the cells x0..x1 below the floor top y (the pool's bed is cut from the terrain)."""
    L.fill(x0, x1, y - 2, y, ' ', None)
    L.put('WaterPool', id_, ((x0 + x1) / 2, y - 0.29), scale=[(x1 - x0) / 4, 1, 1],
          overrides={"BuoyancyEffector2D": {"density": 10}, "BoxCollider2D": {"size": [4, 2], "offset": [0, -1]}})
def raft(id_, x0, x1, y=3, delay=2.5):
    """A raft at x0 that crosses to x1 once the player stands on its plate."""
    plate = {"prefab": "PressurePlate", "id": f"{id_}Plate", "position": [0, 0.2, 0], "overrides": {"StandUpSwitch": {
        "switchOn": [{"target": id_, "component": "AutoMoving", "method": "Active"}]}}}
    L.put('Raft', id_, (x0, y - 0.2), children=[plate], overrides={"AutoMoving": {
        "pointParent": L.path(f'{id_}Path', [(x0, y - 0.2), (x1, y - 0.2)]), "autoMove": False,
        "stepStartDelay": delay, "speed": 2.5}})
def witch(id_, x, y):
    """A witch patrolling over the water: it dives only at a player who comes close."""
    L.put('Witch', id_, (x, y), overrides={"WitchFly": {"targetRadius": 3}})
def plant(id_, x, y):
    L.put('Plant', id_, (x, y + 0.3))
def plant_gap(label, plant_id, x):
    """A stone at x to jump from, over a gap where a plant snaps up."""
    L.fill(x, x + 1, 3, 5, 'S', 'S')
    C.at_wall(label, JUMP)
    L.fill(x + 1, x + 5, 0, 3, ' ', None)
    plant(plant_id, x + 3, 0)
def log_bridge(pool_id, bridge_id, label, x0, x1):
    """A log bridge on a pool from x0 to x1, jumped onto in a run."""
    pool(pool_id, x0, x1)
    L.put('LogBridge', bridge_id, ((x0 + x1) / 2, 2.75))
    C.passing(label, JUMP)

L.ground(0, 300, 3)
L.coins('c1_', 6, 4, 6)
# a plant in the first gap
plant_gap('stone1', 'plant1', 16)
# the log bridge
log_bridge('pool1', 'bridge', 'bridge1', 30, 35)
L.coins('c2_', 30, 5, 5)
# the first raft, with two witches over the water
pool('river1', 44, 66)
raft('raft1', 45.5, 64.5)
C.passing('onRaft1', [(0, "release", "Right")])
for i, x in enumerate((60, 72)):
    witch(f'witch{i}', x, 8)
L.star('starA', (55, 6.5))  # over the river: a jump from the raft
C.step('raft1End', [(0, "press", "Right")])
L.put('CheckPoint', 'cp1', (70, 3.7))
L.coins('c3_', 72, 4, 8)
# plants between the banks: jump the gaps from their stones
for i, x in enumerate((84, 96)):
    plant_gap(f'gapStone{i}', f'gapPlant{i}', x)
# a crumbling bridge over a long pool
pool('pool2', 108, 124)
for i in range(16):
    L.put('CrumbleBrick', f'crumble{i}', (108.5 + i, 2.5))
L.coins('c4_', 110, 4, 12)
L.fill(132, 133, 3, 5, 'S', 'S')
C.at_wall('stone3', JUMP)
witch('witch2', 150, 8.5)
# the second raft, a long one under the witches' path
pool('river2', 142, 176)
raft('raft2', 143.5, 174.5)
C.passing('onRaft2', [(0, "release", "Right")])
witch('witch3', 168, 8)
C.step('raft2End', [(0, "press", "Right")])
L.put('CheckPoint', 'cp2', (180, 3.7))
L.coins('c5_', 182, 4, 8)
# the far bank: climbed from its stone, it drops the player into a nook walled by a stone, where
# coins lead into the bank's face: a tunnel under the bank, hidden by the room's tiles, holds the
# hard star at its dead end
L.fill(196, 216, 3, 8)
L.fill(196, 197, 8, 9, 'S', 'S')
C.at_wall('bankWall', [(0, "press", "Jump"), (0.5, "release", "Jump")])
L.fill(200, 216, 3, 7, ' ', None)
L.put('HiddenRoom', 'room', (200, 7), overrides={
    "TileMap": {"rows": ["#" * 16] * 4},
    "BoxCollider2D": {"size": [16, 4], "offset": [8, -2]}})
L.fill(226, 227, 3, 6, 'S', 'S')
C.at_wall('nook', [(0, "release", "Right"), (0, "press", "Left")])
L.coins('c5b_', 216.5, 4, 5)
L.coins('c7_', 205, 4, 10)
L.star('starB', (202, 4.2))
C.at_wall('tunnelEnd', [(0, "release", "Left"), (0, "press", "Right")])
C.at_wall('nookStone', [(0, "press", "Jump"), (0.5, "release", "Jump")])
# down to the last pools: two log bridges and a plant between them
log_bridge('pool3', 'bridge2', 'bridge2', 236, 241)
plant_gap('stone4', 'plant4', 251)
log_bridge('pool4', 'bridge3', 'bridge3', 266, 271)
L.coins('c6_', 274, 4, 10)
L.star('starC', (284, 4.2))
L.put('ExitGate', 'exit', (304, 4))
C.at_exit('exit')
TIMES = [4.95, 7.35, 9.26, 20.12, 23.43, 25.94, 31.95, 33.75, 49.40, 53.00, 58.40, 62.80, 67.20, 68.80, 71.22, 74.74, 79.38]
TIME_USED = [72, 80]
C.finish(TIMES, (3, 3.7), TIME_USED, stars=2)
