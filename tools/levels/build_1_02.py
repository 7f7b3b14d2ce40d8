import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-02 "Lifts and saws": horizontal and vertical lifts over pits, a gear saw rising and falling in
# the way, swinging blades over the heads of jumpers and a lamp that follows the first lift.
L = Level('1-02', 190, 16)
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
L.ground(144, 190, 5)
L.coins('c5_', 148, 6, 8)
L.put('GearSaw', 'saw2', (160, 5.7), overrides={"AutoMovingPivotRotating": {
    "pointParent": L.path('saw2Path', [(160, 5.7), (160, 10.0)]), "stepStartDelay": 1.5}})
L.star('starC', (170, 6.2))
L.put('CheckPoint', 'cp1', (104, 3.7))
L.put('ExitGate', 'exit', (184, 6))
L.write((3, 3.7))
s = Script()
s.run(2.5, 4.6)     # to the first pit's edge
s.run(14.3, 14.9)    # onto lift 1 while it waits
s.run(21.3, 22.5)    # off at the far side, stop before the saw
s.run(25.0, 27.4)    # under the saw while it is up, to the edge of the vertical lift
s.run(30.2, 30.7)    # onto lift 2
s.press(35.2, "Right")  # off onto the high ground
s.jump(38.6)         # onto the step
s.release(41.9, "Right")
s.run(42.3, 42.8)    # onto lift 3
s.press(49.3, "Right"); s.jump(49.3); s.release(50.0, "Right")  # up onto lift 4
s.run(56.2, 57.8)    # off onto the last ground, stop before the second saw
s.press(60.3, "Right")   # under it and on to the exit
s.release(66.0, "Right")
replay('1-02', s.events())
