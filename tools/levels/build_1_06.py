import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-06 "Over the water": a bridge of floating logs, a hidden room in the bank, a raft across a wide
# pool, a hanging chain over the path, grass that sways as the player runs through, and a lift;
# then a second log bridge, walkers penned on the banks, a hidden tunnel with a gem, a raft down a
# channel under chains and a bat, and a lift up the cliff to the exit. The rafts and lifts wait
# until they come into view, so the player never waits for one to come back.
L = Level('1-06', 280, 20)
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
    "pointParent": L.path('raftPath', [(46.5, 2.8), (58.5, 2.8)]), "stepStartDelay": 4,
    "autoMove": False, "detectCamera": "raft"}})
L.star('starB', (52.5, 9.5))  # the hard one: a double jump from the raft mid-way
L.ground(60, 100, 3)
L.put('CheckPoint', 'cp1', (63, 3.7))
L.coins('c3_', 66, 4, 12)
L.put('Chain', 'chain1', (72, 10.5))
L.put('Chain', 'chain2', (84, 10.5))
for i, x in enumerate((90, 93)):
    L.put('SwayingGrass', f'grassB{i}', (x, 3))
# the lift over the pit waits for the player to come into view
L.put('MovingPlatform', 'lift', (103.5, 2.75), scale=[2, 1, 1], overrides={"AutoMoving": {
    "pointParent": L.path('liftPath', [(103.5, 2.75), (111.5, 2.75)]), "stepStartDelay": 3,
    "autoMove": False, "detectCamera": "lift"}})
L.ground(115, 140, 3)
L.fill(138, 139, 3, 5, 'S', 'S')
L.star('starC', (122, 4.2))
L.coins('c4_', 118, 4, 3)
L.coins('c4b_', 124, 4, 6)
# a log bridge on a pool, a walker penned on the far bank
L.put('WaterPool', 'pool3', (142.5, 2.71), scale=[1.25, 1, 1], overrides={"BuoyancyEffector2D": {"density": 10},
      "BoxCollider2D": {"size": [4, 2], "offset": [0, -1]}})
L.put('LogBridge', 'bridge2', (142.5, 2.75))
L.ground(145, 150, 3)
L.ground(150, 185, 3)
L.put('CheckPoint', 'cp2', (153, 3.7))
L.fill(160, 161, 3, 5, 'S', 'S')
L.ground(161, 167, 3)
L.put('Walker', 'walkerA', (164, 3.5))
L.fill(167, 168, 3, 5, 'S', 'S')
L.coins('c5_', 171, 4, 8)
# a hidden room in the far bank holds a gem
L.ground(185, 200, 3)
L.fill(185, 200, 7, 9)
L.put('HiddenRoom', 'room2', (186, 7), overrides={
    "TileMap": {"rows": ["######", "######", "######", "######"]},
    "BoxCollider2D": {"size": [6, 4], "offset": [3, -2]}})
L.put('Gem', 'gem1', (189, 4.5))
L.coins('c6_', 193, 4, 5)
# a raft down a channel under a bat and two chains
L.put('WaterPool', 'pool4', (211, 3), scale=[5.5, 1, 1])
L.put('Raft', 'raft2', (202, 2.8), overrides={"AutoMoving": {
    "pointParent": L.path('raftPath2', [(202, 2.8), (220, 2.8)]), "stepStartDelay": 3,
    "autoMove": False, "detectCamera": "raft2", "speed": 2.25, "reserveSpeed": 2.25}})
L.put('Chain', 'chain3', (206, 12))
L.put('Chain', 'chain4', (216, 12))
L.put('Bat', 'bat1', (211, 9.5), overrides={"Fly": {"pointParent": L.path('batPath', [(207, 9.5), (215, 9.5)])}})
L.coins('c7_', 204, 6, 4, 1.5)
L.coins('c7b_', 212, 6, 4, 1.5)
# a lift up the cliff to the last bank; it leaves when the lamp on the cliff comes into view
L.ground(222, 226, 3)
L.put('Lamp', 'liftLamp', (236.5, 8.5))
L.put('MovingPlatform', 'lift2', (227.5, 2.75), overrides={"AutoMoving": {
    "pointParent": L.path('liftPath2', [(227.5, 2.75), (227.5, 12.75)]), "stepStartDelay": 2.5,
    "autoMove": False, "detectCamera": "liftLamp"}})
L.ground(229, 280, 13)
L.put('CheckPoint', 'cp3', (233, 13.7))
for i, x in enumerate((246, 250, 254)):
    L.put('SwayingGrass', f'grassC{i}', (x, 13))
L.coins('c8_', 245, 14, 10)
L.fill(258, 259, 13, 15, 'S', 'S')
L.ground(259, 265, 13)
L.put('Walker', 'walker1', (262, 13.5))
L.fill(265, 266, 13, 15, 'S', 'S')
L.put('Gem', 'gem2', (270, 14))
L.put('ExitGate', 'exit', (274, 14))
L.put('DeathZone', 'hole2', (200, -4))
L.write((3, 3.7))

s = Script()
s.run(2.5, 7.9)        # through the grass, over the floating logs, through the hidden room
s.jump(4.95, 0.3)
s.run(9.0, 9.5)      # onto the raft
s.press(21.7, "Right")  # off the raft with a hop (its edge and the bank's are level), under the chains
s.jump(21.75, 0.2)
s.release(27.8, "Right")
s.press(33.8, "Right")  # off the lift at the far end with a hop
s.jump(33.85, 0.2)
s.jump(38.0, 0.3)       # from the stone over the log bridge with a double jump
s.jump(38.5, 0.3)
s.jump(42.0, 0.3)       # over the walker's pen with a double jump
s.jump(42.5, 0.3)
s.release(47.95, "Right")  # through the hidden room, onto the raft
s.press(58.4, "Right")
s.jump(58.45, 0.2)      # a hop off the raft over the bank's lip into the lift's shaft: the lift takes the player up
s.jump(67.0, 0.2)       # a hop off the lift at the top of the cliff
s.jump(70.6, 0.3)       # over the walker's pen to the exit
s.jump(71.1, 0.3)
s.release(80.0, "Right")
replay('1-06', s.events(), (66, 74), stars=2)
