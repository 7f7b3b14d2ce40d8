import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
from chapter1 import timed_replay
# 1-02 "Lifts and saws": horizontal and vertical lifts over pits, a gear saw rising and falling in
# the way, swinging blades over the heads of jumpers and a lamp that follows the first lift.
L = Level('1-02', 260, 16)
L.ground(0, 20, 3)
L.coins('c1_', 7, 4, 8)
# lift 1 over the first pit
L.ground(36, 62, 3)
L.put('MovingPlatform', 'lift1', (23, 2.75), scale=[2, 1, 1],
      overrides={"AutoMoving": {"pointParent": L.path('lift1Path', [(23, 2.75), (33, 2.75)]), "stepStartDelay": 2}})
L.put('Lamp', 'lamp', (23, 4.25), overrides={"FollowTarget": {"target": "lift1", "offset": [0, 1.5, 0]}})
L.coins('c2_', 25, 5, 6)
# the gear saw rising and falling across the way
L.put('GearSaw', 'saw1', (46, 3.7), overrides={"AutoMovingPivotRotating": {
    "pointParent": L.path('saw1Path', [(46, 3.7), (46, 8.0)]), "stepStartDelay": 1.5}})
L.put('SpinningBlade', 'blade1', (54, 7.2))
L.coins('c3_', 50, 4, 8)
L.star('starA', (54, 4.2))
# the vertical lift up to the high ground
L.put('MovingPlatform', 'lift2', (65, 2.75), scale=[2, 1, 1],
      overrides={"AutoMoving": {"pointParent": L.path('lift2Path', [(65, 2.75), (65, 8.75)]), "stepStartDelay": 2}})
L.ground(68, 100, 9)
L.coins('c4_', 72, 10, 10)
L.put('SpinningBlade', 'blade2', (84, 13.2))
L.star("starB", (92, 16.5))  # the hard one: a double jump from the ledge's highest step
L.fill(90, 94, 9, 11)
# down to the low ground and the second pit, crossed on two lifts one after the other
L.ground(100, 112, 3)
L.put('MovingPlatform', 'lift3', (115, 2.75), scale=[2, 1, 1],
      overrides={"AutoMoving": {"pointParent": L.path('lift3Path', [(115, 2.75), (125, 2.75)]), "stepStartDelay": 2}})
L.put("MovingPlatform", "lift4", (141, 4.75), scale=[2, 1, 1],
      overrides={"AutoMoving": {"pointParent": L.path('lift4Path', [(141, 4.75), (131, 4.75)]), "stepStartDelay": 2}})
L.ground(144, 206, 5)
L.coins('c5_', 148, 6, 8)
L.put('GearSaw', 'saw2', (160, 5.7), overrides={"AutoMovingPivotRotating": {
    "pointParent": L.path('saw2Path', [(160, 5.7), (160, 10.0)]), "stepStartDelay": 1.5}})
L.star('starC', (170, 6.2))
L.put('CheckPoint', 'cp1', (104, 3.7))
# past the saws: walkers in pits to hop over, a low wall, and a bat flying high above
def pit(x0, x1, top=5, depth=2):
    for x in range(x0, x1):
        for y in range(top - depth, top):
            L.cells[L.h - 1 - y][x] = ' '
pit(180, 183); L.put('Walker', 'walker1', (181.5, 3.5))
for i, (dx, dy) in enumerate(((0, 7.5), (1, 8.5), (2, 8.5), (3, 7.5))):
    L.put('Coin', f'c6_{i}', (180.5 + dx, dy))
L.put('CheckPoint', 'cp2', (190, 5.7))
L.put('Bat', 'bat1', (212, 14.5), overrides={"enemy:Fly": {"pointParent": L.path('batPath', [(206, 14.5), (230, 14.5)])}})
L.fill(198, 199, 5, 6)
L.ground(206, 260, 5)
L.coins('c7_', 208, 6, 5)
pit(220, 224); L.put('Walker', 'walker2', (222, 3.5))
L.put('Gem', 'gem2', (228, 6))
L.coins('c8_', 232, 6, 6)
L.put('ExitGate', 'exit', (250, 6))
L.write((3, 3.7))
s = Script()
s.run(2.5, 4.6)     # to the first pit's edge
s.run(14.3, 14.9)    # onto lift 1 while it waits
s.run(21.3, 22.5)    # off at the far side, stop before the saw
s.run(25.0, 27.4)    # under the saw while it is up, to the edge of the vertical lift
s.run(30.2, 30.8)    # onto lift 2
s.press(35.2, "Right")  # off onto the high ground
s.jump(38.6)         # onto the step
s.release(41.9, "Right")
s.run(42.3, 42.8)    # onto lift 3
s.press(49.3, "Right"); s.jump(49.3); s.release(50.0, "Right")  # up onto lift 4
s.run(56.2, 57.8)    # off onto the last ground, stop before the second saw
s.press(60.3, "Right")   # under it and on
s.jump(64.0, 0.06)       # over the first walker's pit
s.jump(67.5, 0.06)       # the low wall
s.jump(70.45, 0.06)       # over the second walker's pit
s.release(80.0, "Right")
timed_replay('1-02', s.events(), (62, 84))
