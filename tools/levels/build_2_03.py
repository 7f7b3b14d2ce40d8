import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
from chapter2 import *
# 2-03 "Bat marsh": rafts across pools under patrolling bats, a storm cloud that strikes whoever
# jumps beneath it, a chain of islands with bats guarding the coins above the gaps, a witch who
# swoops when the player comes near, and a slow lift up the cliff to the exit.
L = Level('2-03', 240, 16)
L.ground(0, 16, 3)
L.coins('c0_', 6, 4, 6)
# the first pool: a raft under a bat
plate_raft(L, 'raft1', (17.6, 2.75), (32.4, 2.85), 16, 34)
flyer(L, 'Bat', 'bat1', [(19, 10), (31, 10)])
L.coins('c1_', 19, 6.5, 10, 1.4)
L.ground(34, 50, 3)
# the storm cloud: run beneath it, do not jump
flyer(L, 'Cloud', 'cloud1', [(37, 11), (48, 11)])
L.coins('c2_', 36, 4, 12)
# the islands: stumps to stop at, bats above the gaps guarding the high coins
L.ground(50, 56, 3)
L.fill(55, 56, 3, 4, '#', 'G')
x = 62
for i in range(3):
    L.ground(x, x + 8, 3)
    L.fill(x + 7, x + 8, 3, 4, '#', 'G')
    flyer(L, 'Bat', f'gapBat{i}', [(x - 5, 12.5), (x + 1, 12.5)])
    L.coins(f'gap{i}_', x - 4, 11, 4)
    x += 14
L.star('starA', (73, 13.5))
L.ground(x - 6, x + 24, 3)          # 98..128
L.put('CheckPoint', 'cp1', (100, 3.7))
# the witch waits on her perch and swoops over the path when the player comes near
flyer(L, 'Witch', 'witch1', [(126, 10), (118, 9), (110, 10), (102, 9)], openEnd=True)
L.coins('c3_', 104, 4, 14)
gems(L, 'gemA', [(112, 7), (178, 15)])
# the second pool, two bats crossing above it
plate_raft(L, 'raft2', (129.6, 2.75), (150.4, 2.85), 128, 152)
flyer(L, 'Bat', 'bat2', [(132, 10.5), (148, 10.5)])
flyer(L, 'Bat', 'bat3', [(148, 12), (132, 12)])
L.star('starB', (140, 8))
L.ground(152, 170, 3)
# a spring in a pit beside the path throws the player up; a jump at the top of the throw reaches
# the hard star
L.ground(160, 162, 1)
L.put('Spring', 'spring1', (161, 1))
L.star('starC', (161, 12.5))
L.coins('c4_', 164, 4, 4)
L.put('CheckPoint', 'cp2', (167, 3.7))
# the cliff lift
L.ground(170, 173, 1)
plate = {"prefab": "PressurePlate", "id": "liftPlate", "position": [0.9, 0.25, 0], "overrides": {"StandUpSwitch": {
    "switchOn": [{"target": "lift", "component": "TriggerMoving", "method": "Active"}],
    "switchOff": [{"target": "lift", "component": "TriggerMoving", "method": "DeActive"}]}}}
L.put('SwitchPlatform', 'lift', (171.5, 2.75), children=[plate], overrides={"TriggerMoving": {
    "pointParent": L.path('liftPath', [(171.5, 2.75), (171.5, 11.8)]), "speed": 0.8, "reserveSpeed": 3}})
flyer(L, 'Bat', 'cliffBat', [(166, 7), (166, 11)])
L.ground(173, 200, 12)
L.coins('c5_', 175, 13, 10)
L.ground(200, 240, 3)
L.coins('c6_', 204, 4, 8)
L.put('ExitGate', 'exit', (232, 4))
L.write((3, 3.7))

s = Script()
s.run(2.5, 4.5)        # onto the first raft's plate, and ride
s.press(16.9, "Right")  # off the raft, under the cloud, to the first stump
s.jump(20.4, 0.05)     # island to island, from stump to stump
s.jump(22.8, 0.05)
s.jump(25.2, 0.05)
s.jump(27.6, 0.05)
s.release(32.2, "Right")  # past the witch, onto the second raft
s.press(48.8, "Right")  # off the raft, over the spring's pit, onto the cliff lift
s.jump(49.93, 0.05)
s.release(75.0, "Right")
replay('2-03', s.events(), [63, 76], stars=0)
