import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-05 "Launchers": a spring up to a ledge, a cannon firing the player over a pit along an arc, a
# fan's air column up to a high shelf, a pinata full of coins, balloons, and a straight cannon
# shot over a pit; then walkers in stone-walled trenches, springs out of dips, fans at the bottom
# of shafts, an arcing cannon whose flight ends against a step, a shooter on a floating shelf and
# a straight cannon over a spike field. A coin magnet waits at the start.
L = Level('1-05', 440, 24)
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
L.ground(126, 138, 2)
L.coins('c4_', 130, 3, 6)
# a walker pacing a stone-walled trench: over it with a double jump
L.fill(138, 139, 0, 2, '#', '#')
L.fill(138, 139, 2, 4, 'S', 'S')
L.ground(139, 145, 2)
L.put('Walker', 'walker1', (142, 2.5))
L.fill(145, 146, 0, 2, '#', '#')
L.fill(145, 146, 2, 4, 'S', 'S')
L.ground(146, 161, 2)
L.star('starC', (152, 3.2))
# a spring up to the ledge, balloons over it
L.put('Spring', 'spring2', (160.4, 2), overrides={"Spring": {"force": [0, 24]}})
L.ground(161, 190, 9)
L.put('CheckPoint', 'cp2', (165, 9.7))
L.coins('c5_', 168, 10, 8)
for i, x in enumerate((171, 175, 179)):
    L.put('Balloon', f'balloonB{i}', (x, 13))
# a fan at the bottom of a shaft lifts the player to the upper ledge
L.fill(190, 193, 0, 2)
L.put('Fan', 'fan2', (191.5, 2), overrides={"Fan": {"width": 3, "height": 12}})
L.ground(193, 215, 14)
L.coins('c6_', 196, 15, 8)
L.put('Cannon', 'cannon3', (212, 15.0), overrides={"Cannon": {"startAngle": 25, "shootForce": 20}})
# the arc ends against a step (a wall takes the cannon's speed away)
L.ground(215, 250, 2)
L.put('Gem', 'gem1', (229, 9))
L.coins('c7_', 238, 3, 8)
L.ground(250, 290, 5)
L.put('Pinata', 'pinata2', (262, 6.5), overrides={"MovingSine": {
    "pointParent": L.path('pinataPath2', [(258, 6.5), (266, 6.5)])}})
# a shooter on a floating shelf fires over the player's head
L.fill(268, 275, 9, 10, 'S', 'S')
L.put('Shooter', 'shooter1', (273, 10.7))
L.put('CheckPoint', 'cp3', (280, 5.7))
# a spring in a dip up to the last ledge, and a straight cannon over the spikes
L.ground(290, 294, 3)
L.put('Spring', 'spring3', (293.4, 3), overrides={"Spring": {"force": [0, 24]}})
L.ground(294, 320, 10)
L.coins('c8_', 298, 11, 10)
L.put('Cannon', 'cannon4', (318, 11.0), overrides={"Cannon": {"startAngle": 0, "curvePath": False, "shootForce": 22}})
L.ground(320, 400, 2)
for i in range(14):
    L.put('Spikes', f'spike{i}', (322.5 + i, 2.2))
L.put('Gem', 'gem2', (330, 13))
# a last walker in its trench, then the exit
L.fill(356, 357, 2, 4, 'S', 'S')
L.ground(357, 363, 2)
L.put('Walker', 'walker2', (360, 2.5))
L.fill(363, 364, 2, 4, 'S', 'S')
L.coins('c9_', 366, 3, 6)
L.put('CheckPoint', 'cp4', (371, 2.7))
# a last fan shaft up to a balloon-lined ledge, then down to the exit
L.fill(374, 377, 0, 2)
L.put('Fan', 'fan3', (375.5, 2), overrides={"Fan": {"width": 3, "height": 10}})
L.ground(377, 410, 11)
for i, x in enumerate((384, 390, 396)):
    L.put('Balloon', f'balloonC{i}', (x, 15))
L.coins('c10_', 381, 12, 12)
L.ground(410, 440, 2)
L.put('DeathZone', 'hole2', (420, -4))
L.put('ExitGate', 'exit', (432, 3))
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
s.press(24.4, "Right")  # along the trench's stone, over the walker with a double jump
s.jump(26.6, 0.3)
s.jump(27.1, 0.3)
s.release(38.7, "Right")  # up the spring, along the ledge, up the fan's shaft and into the third cannon
s.jump(39.0, 0.2)       # fire
s.press(40.0, "Right")  # past the top of the arc: steer again; the arc ends against the step
s.jump(42.4, 0.3)       # up the step, under the shooter, up the last spring to the fourth cannon
s.release(53.5, "Right")
s.jump(54.0, 0.2)       # fire straight over the spikes
s.press(55.8, "Right")  # down to the last trench's stone
s.jump(58.6, 0.3)       # over the walker with a double jump
s.jump(59.1, 0.3)
s.release(80.0, "Right")  # up the last shaft and along the balloons to the exit
replay('1-05', s.events(), (64, 72), stars=1)
