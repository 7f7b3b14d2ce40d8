import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-06 "Over the water": a bridge of floating logs, a hidden room in the bank, a raft across a wide
# pool, a hanging chain over the path, grass that sways as the player runs through, and a lift.
L = Level('1-06', 140, 16)
L.ground(0, 22, 3)
for i, x in enumerate((6, 10, 14)):
    L.put('SwayingGrass', f'grass{i}', (x, 3))
L.coins('c1_', 7, 4, 6)
# the log bridge on a pool
L.put('WaterPool', 'pool1', (24.5, 2.71), scale=[1.25, 1, 1], overrides={"BuoyancyEffector2D": {"density": 10},
      "BoxCollider2D": {"size": [4, 2], "offset": [0, -1]}})
L.put('LogBridge', 'bridge', (24.5, 2.75))
L.ground(27, 45, 3)
# the hidden room: the bank hides an alcove with a star
L.put('HiddenRoom', 'room', (33, 7), overrides={
    "TileMap": {"rows": ["#####", "#####", "#####", "#####"]},
    "BoxCollider2D": {"size": [5, 4], "offset": [2.5, -2]}})
L.star('starA', (35.5, 4.2))
L.coins('c2_', 34, 5.5, 3)
# the raft across the wide pool
L.put('WaterPool', 'pool2', (52.5, 3), scale=[3.75, 1, 1])
L.put('Raft', 'raft', (46.5, 2.8), overrides={"AutoMoving": {
    "pointParent": L.path('raftPath', [(46.5, 2.8), (58.5, 2.8)]), "stepStartDelay": 2.5}})
L.star('starB', (52.5, 9.5))  # the hard one: a double jump from the raft mid-way
L.ground(60, 100, 3)
L.put('CheckPoint', 'cp1', (63, 3.7))
L.coins('c3_', 66, 4, 12)
L.put('Chain', 'chain1', (72, 10.5))
L.put('Chain', 'chain2', (84, 10.5))
for i, x in enumerate((90, 93)):
    L.put('SwayingGrass', f'grassB{i}', (x, 3))
# the lift over the last pit
L.put('MovingPlatform', 'lift', (103.5, 2.75), scale=[2, 1, 1], overrides={"AutoMoving": {
    "pointParent": L.path('liftPath', [(103.5, 2.75), (111.5, 2.75)]), "stepStartDelay": 2}})
L.ground(115, 140, 3)
L.star('starC', (122, 4.2))
L.put('ExitGate', 'exit', (132, 4))
L.write((3, 3.7))

s = Script()
s.run(2.5, 7.9)        # through the grass, over the floating logs, through the hidden room
s.jump(4.95, 0.3)
s.run(21.0, 21.5)      # onto the raft
s.press(31.7, "Right")  # off the raft, under the chains
s.release(37.5, "Right")
s.run(48.2, 48.7)      # onto the lift
s.press(54.2, "Right")  # off and to the exit
s.release(60.0, "Right")
replay('1-06', s.events())
