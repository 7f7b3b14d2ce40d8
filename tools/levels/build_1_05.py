import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-05 "Launchers": a spring up to a ledge, a cannon firing the player over a pit along an arc, a
# fan's air column up to a high shelf, a pinata full of coins, balloons, and a straight cannon
# shot over the last pit. A coin magnet waits at the start.
L = Level('1-05', 170, 18)
L.ground(0, 22, 3)
L.put('Magnet', 'magnet', (8, 4))
L.coins('c1_', 12, 4, 6)
# the spring in a dip, up to the ledge
L.ground(22, 26, 2)
L.put('Spring', 'spring1', (25.2, 2), overrides={"Spring": {"force": [0, 24]}})
L.ground(26, 44, 9)
L.coins('c2_', 29, 10, 8)
L.put('Cannon', 'cannon1', (41, 10.0), overrides={"Cannon": {"startAngle": 40, "shootForce": 24}})
L.star('starA', (49, 15))  # on the cannon's arc
L.ground(54, 90, 3)
L.put('CheckPoint', 'cp1', (86, 3.7))
# the fan and the high shelf
L.put('Fan', 'fan1', (64.5, 3), overrides={"Fan": {"width": 3, "height": 9}})
L.ground(66, 80, 10)
L.coins('c3_', 68, 11, 8)
L.star('starB', (64, 15.5))  # the hard one: at the top of the air column
# the pinata and balloons on the low ground
L.fill(80, 90, 0, 3)
L.ground(90, 114, 3)
L.put('Pinata', 'pinata', (93, 4.5), overrides={"MovingSine": {
    "pointParent": L.path('pinataPath', [(93, 4.5), (101, 4.5)])}})
for i, x in enumerate((105, 108)):
    L.put('Balloon', f'balloon{i}', (x, 7.5))
# the straight cannon over the last pit
L.ground(114, 118, 3)
L.put('Cannon', 'cannon2', (116, 3.5), overrides={"Cannon": {"startAngle": 0, "curvePath": False, "shootForce": 12}})
L.ground(126, 170, 2)
L.coins('c4_', 130, 3, 10)
L.star('starC', (150, 3.2))
L.put('ExitGate', 'exit', (164, 3))
L.write((3, 3.7))

s = Script()
s.press(2.5, "Right")   # past the magnet, into the spring's dip: it throws the player onto the ledge
s.release(7.3, "Right")
s.run(7.6, 9.2)         # into the cannon
s.jump(9.6, 0.2)        # fire
s.press(10.6, "Right")  # steer on the way down, then into the fan's column
s.release(14.6, "Right")
s.run(15.8, 17.6)       # off the shelf, through the pinata, under the balloons
s.press(18.0, "Right")
s.release(21.0, "Right")
s.run(21.2, 22.6)       # into the second cannon
s.jump(23.0, 0.2)       # fire straight over the pit
s.press(24.4, "Right")  # to the exit
s.release(32.0, "Right")
replay('1-05', s.events())
