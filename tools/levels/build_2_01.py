import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
from chapter2 import *
# 2-01 "The walkers' wood": walkers in sunken pens, a canopy of platforms over a forest floor where
# walkers and hoppers roam, a lift ridden over a pit of hoppers, a crumbling bridge and a slow lift
# up the side of a cliff.
L = Level('2-01', 250, 16)
L.ground(0, 20, 3)
L.coins('c1_', 7, 4, 6)
# the first pen: jump over its walker
L.ground(20, 26, 1)
L.put('Walker', 'penWalker', (22, 1.45))
L.put('Walker', 'penWalkerB', (24.5, 1.45))
L.star('starA', (23, 7.5))
L.ground(26, 40, 3)
L.coins('c2_', 29, 4, 8)
# a bank up to the canopy
L.ground(40, 56, 5)
L.fill(55, 56, 5, 6, '#', 'G')
L.coins('c3_', 44, 6, 8)
# the canopy: platforms with stumps at their far ends; the forest floor below is the walkers'
L.ground(56, 107, 1)
for i, (x0, top) in enumerate(((59, 6), (71, 7), (83, 6), (95, 7))):
    L.fill(x0, x0 + 9, top - 1, top, '#', 'G')
    L.fill(x0 + 8, x0 + 9, top, top + 1, '#', 'G')
    L.coins(f'canopy{i}_', x0 + 3, top + 1, 4)
for i, x in enumerate((58, 61, 64, 67, 70, 73, 82, 85, 88, 91, 94, 97, 101, 104)):
    L.put('Walker', f'floorWalker{i}', (x, 1.45))
for i, x in enumerate((76, 100)):
    L.put('Hopper', f'floorHopper{i}', (x, 1.4))
L.put('MushroomGroup', 'floorGang', (79, 1.4))
gems(L, 'gemA', [(81.5, 10), (93.5, 10)])
L.star('starB', (87.5, 12.5))  # above the canopy's third platform, a double jump from its stump
L.ground(107, 116, 7)
L.put('CheckPoint', 'cp1', (109, 7.7))
# the lift over the hoppers' pit
L.ground(116, 142, 1)
ride1 = plate_lift(L, 'lift1', (119.1, 6.75), (139.0, 6.75), speed=1.0)
for i, x in enumerate((118, 121, 124, 127, 130, 133, 136, 139)):
    L.put('Hopper', f'pitHopper{i}', (x, 1.4))
L.coins('c4_', 121, 9, 16, 1.2)
# the hard star waits on the pit floor, among the hoppers; a spring throws the player back out
L.star('starC', (125, 1.8))
L.put('Spring', 'pitSpring', (140.5, 1))
L.ground(142, 160, 7)
L.coins('c5_', 145, 8, 8)
L.ground(160, 170, 3)
# the second pen, and a crumbling bridge over the gap after it
L.ground(170, 176, 1)
L.put('Walker', 'penWalker2', (172, 1.45))
L.put('Walker', 'penWalker2B', (174.5, 1.45))
L.ground(176, 180, 3)
for i in range(8):
    L.put('CrumbleBrick', f'crumble{i}', (180.5 + i, 2.5))
L.ground(188, 203, 3)
L.put('CheckPoint', 'cp2', (190, 3.7))
L.coins('c6_', 193, 4, 8)
# the cliff lift: ride it up beside the wall
L.ground(203, 206, 1)
plate = {"prefab": "PressurePlate", "id": "lift2Plate", "position": [0.9, 0.25, 0], "overrides": {"StandUpSwitch": {
    "switchOn": [{"target": "lift2", "component": "TriggerMoving", "method": "Active"}],
    "switchOff": [{"target": "lift2", "component": "TriggerMoving", "method": "DeActive"}]}}}
L.put('SwitchPlatform', 'lift2', (204.5, 2.75), children=[plate], overrides={"TriggerMoving": {
    "pointParent": L.path('lift2Path', [(204.5, 2.75), (204.5, 11.8)]), "speed": 0.8, "reserveSpeed": 3}})
L.ground(206, 216, 12)
L.coins('c7_', 207, 13, 8)
gems(L, 'gemB', [(204.5, 14)])
L.ground(216, 230, 3)
L.ground(230, 236, 1)
L.put('Walker', 'lastWalker', (233, 1.45))
L.ground(236, 250, 3)
L.coins('c8_', 238, 4, 4)
L.put('ExitGate', 'exit', (245, 4))
L.write((3, 3.7))

s = Script()
s.press(2.5, "Right")
s.jump(4.75, 0.2)      # over the first pen
s.jump(7.0, 0.2)       # up the bank (stopped against it)
s.jump(9.4, 0.2)       # the canopy, stump by stump
s.jump(11.8, 0.2)
s.jump(14.2, 0.2)
s.jump(16.6, 0.2)
s.jump(19.0, 0.2)      # onto the checkpoint bank
s.release(20.0, "Right")
s.run(21.0, 22.35)     # onto the lift's plate, and ride
s.press(43.5, "Right")  # off the lift, down to the second pen
s.jump(47.45, 0.2)
s.release(60.0, "Right")  # on the cliff lift against the wall
s.press(61.0, "Right")
s.jump(67.35, 0.2)     # over the last pen
s.release(84.9, "Right")  # held until the cliff lift has carried the player up at every frame time,
s.press(86.5, "Right")    # then let go over the last walker so its bounce does not carry over the gate
s.release(95.0, "Right")
replay('2-01', s.events(), [62, 92], stars=0)
