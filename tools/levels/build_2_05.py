import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import *
# 2-05 "Cannon course": springs up to ledges, cannons firing the player over chasms along arcs, a
# straight shot over a spike pit, bats guarding the ledges and a helper drone to pick up first.
# Saws and blades from the first chapter stand between the launchers.
C = Course('2-05', 540, 24, os.path.abspath(__file__))
L = C.L
JUMP = [(0, "press", "Jump"), (0.35, "release", "Jump")]
FIRE = [(-0.4, "release", "Right"), (0, "press", "Jump"), (0.2, "release", "Jump")]
GO = [(0, "press", "Right")]
def cannon(id_, pos, **aim):
    """A cannon the player runs into; the step fires it."""
    L.put('Cannon', id_, pos, overrides={"Cannon": aim})
    C.step(id_, FIRE)
def bats(prefix, xs, y):
    for i, x in enumerate(xs):
        L.put('Bat', f'{prefix}{i}', (x, y))
def landed(label):
    """The player has landed from a cannon's shot and stands still."""
    C.step(label, GO)

# the start: a helper drone, coins, a stone at the first pit's edge
L.ground(0, 21, 3)
L.put('Drone', 'drone', (8, 4))
L.coins('c1_', 11, 4, 6)
L.fill(20, 21, 3, 5, 'S', 'S')
C.at_wall('stone1', JUMP)
L.ground(25, 34, 3)
L.put('Bat', 'bat1', (23, 15.5))
# a spring in a dip throws the player up onto the first ledge
L.ground(34, 38, 2)
L.put('Spring', 'spring1', (36.5, 2), overrides={"Spring": {"force": [0, 24]}})
L.ground(38, 68, 10)
L.coins('c2_', 46, 11, 6)
L.put('Ammo', 'ammo1', (41, 10.8), overrides={"BulletItem": {"value": 5}})
L.star('starA', (36.5, 15.5))  # at the top of the spring's throw
# a bat over the ledge: shoot it on the way
L.put('Bat', 'bat2', (52, 19.5))
# the first cannon, over the chasm
cannon('cannon1', (64, 11.0), startAngle=40, shootForce=28)
landed('land1')
L.ground(88, 116, 3)
L.put('CheckPoint', 'cp1', (96, 3.7))
L.coins('c3_', 98, 4, 8)
# a gear saw in the way: wait at the wall until it rises
L.fill(108, 109, 3, 5, 'S', 'S')
C.at_wall('landWall', JUMP)
L.put('GearSaw', 'saw1', (112, 3.7), overrides={"AutoMovingPivotRotating": {
    "pointParent": L.path('saw1Path', [(112, 3.7), (112, 9.0)]), "stepStartDelay": 1.5}})
# a spring on the flat throws the player over a spike pit
L.ground(116, 150, 3)
L.put('Spring', 'spring2', (124, 3), overrides={"Spring": {"force": [0, 22]}})
for i in range(4):
    L.put('Spikes', f'spike{i}', (127 + i, 3.25))
L.fill(140, 141, 3, 6, 'S', 'S')
C.at_wall('spikeWall', JUMP)
L.coins('c4_', 142, 7, 6)
# the straight cannon over the second chasm, bats below its line
L.ground(141, 150, 6)
cannon('cannon2', (148, 7.0), startAngle=0, curvePath=False, shootForce=27)
landed('land2')
bats('lowBat', (156, 164), 1.5)
L.ground(172, 200, 5)
L.fill(198, 199, 5, 7, 'S', 'S')
C.at_wall('wall2', JUMP)
L.put('SpinningBlade', 'blade1', (190, 10))
# the steep cannon: up to the high road
L.ground(199, 216, 5)
cannon('cannon3', (211, 6.0), startAngle=72, shootForce=30)
landed('land3')
L.ground(216, 250, 14)
L.put('CheckPoint', 'cp2', (226, 14.7))
L.coins('c5_', 228, 15, 8)
L.put('Ammo', 'ammo2', (227, 14.8), overrides={"BulletItem": {"value": 5}})
L.put('Bat', 'highBat', (240, 22.5))
# the hard star: high over the high road, a double jump from the last stone
L.fill(250, 251, 14, 16, 'S', 'S')
L.star('starB', (251, 23))
C.at_wall('edgeStone', JUMP)
# down to the last stretch: a spring chain over two pits
L.ground(251, 262, 14)
L.fill(251, 262, 0, 14, '#', 'G')
L.ground(268, 330, 3)
L.fill(330, 352, 0, 3, ' ', None)
L.put('Spring', 'spring3', (275, 3), overrides={"Spring": {"force": [0, 16]}})
L.coins('c6_', 280, 4, 8)
L.fill(296, 297, 3, 5, 'S', 'S')
C.at_wall('lastStone', JUMP)
L.fill(297, 301, 0, 3, ' ', None)
L.put('CheckPoint', 'cp3', (306, 3.7))
# the last cannon, over the bats' chasm
cannon('cannon4', (326, 4.0), startAngle=50, shootForce=30)
bats('lastBat', (336, 344), 0.5)
L.ground(352, 430, 3)
landed('land4')
L.coins('c7_', 356, 4, 8)
L.fill(370, 371, 3, 5, 'S', 'S')
C.at_wall('exitStone', JUMP)
# a last spring up to the rampart and down to the gate
L.fill(384, 388, 2, 3, ' ', None)
L.put('Spring', 'spring4', (386.5, 2), overrides={"Spring": {"force": [0, 24]}})
L.fill(388, 414, 3, 9)
L.coins('c8_', 392, 10, 12)
L.put('Bat', 'rampartBat', (402, 18.5))
L.star('starC', (410, 10.2))
# the battery: a spring in a dip up to the last ledge, and its cannon firing the player over a
# chasm under the ledge's bat, bats swarming low in the chasm
L.ground(430, 434, 2)
L.put('Spring', 'spring5', (432.5, 2), overrides={"Spring": {"force": [0, 24]}})
L.ground(434, 464, 10)
L.coins('c9_', 442, 11, 6)
L.put('Bat', 'ledgeBat', (450, 19.5))
cannon('cannon5', (460, 11.0), startAngle=40, shootForce=28)
bats('chasmBat', (470, 478), 1.5)
L.ground(484, 540, 3)
landed('land5')
L.coins('c10_', 488, 4, 6)
# a last gear saw guards the gate: wait at its stone until it rises
L.fill(500, 501, 3, 5, 'S', 'S')
C.at_wall('gateWall', JUMP)
L.put('GearSaw', 'saw2', (504, 3.7), overrides={"AutoMovingPivotRotating": {
    "pointParent": L.path('saw2Path', [(504, 3.7), (504, 9.0)]), "stepStartDelay": 1.5}})
L.coins('c11_', 508, 4, 6)
L.put('ExitGate', 'exit', (526, 4))
C.at_exit('exit')
TIMES = [5.50, 13.10, 15.65, 15.98, 22.28, 24.44, 27.25, 31.11, 33.92, 38.59, 38.95, 46.28, 51.44, 54.20, 54.56, 69.10, 72.10, 72.80, 77.50]
TIME_USED = [70, 78]
C.finish(TIMES, (3, 3.7), TIME_USED, stars=1)
