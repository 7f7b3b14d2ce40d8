import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
from chapter2 import *
# 2-04 "The mushroom yard": carnivorous plants to leap at their lowest, mushroom gangs that rush
# whoever comes level with them, brick rows full of coins overhead, a lift over a pit of plants, a
# crumbling bridge, a lever gate and a last lift up past the bricks to the exit.
L = Level('2-04', 250, 16)
L.ground(0, 56, 3)
L.coins('c0_', 5, 4, 5)
# the first plant, leapt from a stump
L.fill(12, 13, 3, 4, '#', 'G')
L.put('Plant', 'plant1', (15.5, 3.3))
# bricks overhead: knock the coins out of them from below
for i in range(5):
    L.put('Brick', f'brickA{i}', (25.5 + i, 7.5))
L.coins('c1_', 24, 4, 6)
# the first gang: stop at the stump, let them come, leap them
L.fill(37, 38, 3, 4, '#', 'G')
L.put('MushroomGroup', 'gang1', (45, 3.4))
L.star('starA', (41.5, 8.8))
# up to the bank and the lift over the plants' pit
L.ground(56, 64, 5)
L.coins('c2_', 58, 6, 5)
L.ground(64, 84, 1)
for i, x in enumerate((67, 73, 79)):
    L.put('Plant', f'pitPlant{i}', (x, 1.3))
ride = plate_lift(L, 'lift1', (67.1, 4.75), (81.0, 4.75), speed=0.8)
# the hard star: down on the pit floor between two plants, and a jump back up to the bank
L.star('starC', (76, 1.8))
L.coins('c3_', 66, 8, 12, 1.3)
gems(L, 'gemA', [(74, 10), (166, 8)])
L.ground(84, 96, 5)
L.put('CheckPoint', 'cp1', (88, 5.7))
# a mushroom in its pen, then a crumbling bridge
L.ground(96, 102, 1)
L.put('Mushroom', 'penMushroom', (99, 1.4))
L.ground(102, 106, 3)
for i in range(6):
    L.put('CrumbleBrick', f'crumble{i}', (106.5 + i, 2.5))
L.ground(112, 160, 3)
# a plant and a gang together
L.fill(120, 121, 3, 4, '#', 'G')
L.put('Plant', 'plant2', (123.5, 3.3))
L.fill(136, 137, 3, 4, '#', 'G')
L.put('MushroomGroup', 'gang2', (144, 3.4))
for i in range(4):
    L.put('Brick', f'brickB{i}', (128.5 + i, 8.5))
L.coins('c4_', 139, 4, 4)
# the lever gate
L.put('Lever', 'lever1', (154, 3), overrides={"JoySwitch": {"oneTime": True, "switchOn": [
    {"target": "gate", "component": "TriggerMoving", "method": "Active"}]}})
L.put('SwitchPlatform', 'gate', (158.5, 5), scale=[0.34, 8, 1], overrides={"TriggerMoving": {
    "pointParent": L.path('gatePath', [(158.5, 5), (158.5, 9.5)]), "speed": 2.0}})
L.ground(160, 168, 3)
L.put('CheckPoint', 'cp2', (163, 3.7))
L.coins('c5_', 164, 4, 4)
L.ground(168, 174, 1)
L.put('Mushroom', 'mushroom2', (171, 1.4))
# the last lift, up beside the brick wall
L.ground(174, 190, 3)
L.ground(190, 193, 1)
plate = {"prefab": "PressurePlate", "id": "lift2Plate", "position": [0.9, 0.25, 0], "overrides": {"StandUpSwitch": {
    "switchOn": [{"target": "lift2", "component": "TriggerMoving", "method": "Active"}],
    "switchOff": [{"target": "lift2", "component": "TriggerMoving", "method": "DeActive"}]}}}
L.put('SwitchPlatform', 'lift2', (191.5, 2.75), children=[plate], overrides={"TriggerMoving": {
    "pointParent": L.path('lift2Path', [(191.5, 2.75), (191.5, 10.8)]), "speed": 0.8, "reserveSpeed": 3}})
L.ground(193, 212, 11)
L.star('starB', (200, 12.5))
L.coins('c6_', 202, 12, 8)
L.ground(212, 250, 3)
L.coins('c7_', 216, 4, 8)
L.put('ExitGate', 'exit', (242, 4))
L.write((3, 3.7))

s = Script()
s.press(2.5, "Right")
s.jump(4.3, 0.05)      # over the first plant
s.jump(8.3, 0.05)      # over the gang
s.jump(11.7, 0.05)     # up the bank, onto the lift over the plants
s.release(13.25, "Right")
s.press(31.2, "Right")
s.jump(33.3, 0.05)     # over the mushroom's pen and across the crumbling bridge
s.jump(37.8, 0.05)     # over the second plant
s.jump(40.8, 0.05)     # over the second gang, through the lever's gate
s.jump(45.85, 0.05)    # over the mushroom's pen, then onto the last lift against the wall
s.release(52.0, "Right")
s.press(61.5, "Right")
s.release(70.0, "Right")
replay('2-04', s.events(), [60, 74], stars=2)
