import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import *
# 2-06 "Raft river": a river of pools crossed on log bridges and on rafts that set off when the
# player stands on their plate, witches flying low over the water, plants snapping up from the
# gaps between the banks, a crumbling bridge and a hidden room in the far bank.
C = Course('2-06', 300, 22, os.path.abspath(__file__))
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

L.ground(0, 300, 3)
L.coins('c1_', 6, 4, 6)
# a plant in the first gap
L.fill(16, 17, 3, 5, 'S', 'S')
C.at_wall('stone1', JUMP)
L.fill(17, 21, 0, 3, ' ', None)
plant('plant1', 19, 0)
# the log bridge
pool('pool1', 30, 35)
L.put('LogBridge', 'bridge', (32.5, 2.75))
C.passing('bridge1', JUMP)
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
    L.fill(x, x + 1, 3, 5, 'S', 'S')
    C.at_wall(f'gapStone{i}', JUMP)
    L.fill(x + 1, x + 5, 0, 3, ' ', None)
    plant(f'gapPlant{i}', x + 3, 0)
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
# the far bank: the hidden room holds the hard star
L.fill(196, 216, 3, 8)
L.fill(196, 197, 8, 9, 'S', 'S')
C.at_wall('bankWall', [(0, "press", "Jump"), (0.5, "release", "Jump")])
L.fill(200, 206, 4, 7, ' ', None)
L.put('HiddenRoom', 'room', (200, 7), overrides={
    "TileMap": {"rows": ["######", "######", "######"]},
    "BoxCollider2D": {"size": [6, 3], "offset": [3, -1.5]}})
L.star('starB', (203, 4.7))
# down to the last pools: two logs bridges and a plant between them
pool('pool3', 222, 227)
L.put('LogBridge', 'bridge2', (224.5, 2.75))
C.passing('bridge2', JUMP)
L.fill(237, 238, 3, 5, 'S', 'S')
C.at_wall('stone4', JUMP)
L.fill(238, 242, 0, 3, ' ', None)
plant('plant4', 240, 0)
pool('pool4', 252, 257)
L.put('LogBridge', 'bridge3', (254.5, 2.75))
C.passing('bridge3', JUMP)
L.coins('c6_', 260, 4, 10)
L.star('starC', (270, 4.2))
L.put('ExitGate', 'exit', (290, 4))
C.at_exit('exit')
TIMES = [4.95, 7.35, 9.26, 20.12, 23.43, 25.94, 31.95, 33.75, 49.40, 53.00, 57.48, 59.90, 62.42, 68.06]
TIME_USED = [61, 69]
C.finish(TIMES, (3, 3.7), TIME_USED)
