import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-04 "Bricks, crates and water": bricks full of coins to jump into, crates to push into pools
# where they float, crumbling brick bridges over pits, and a brick wall to shoot through.
L = Level('1-04', 400, 16)
L.ground(0, 34, 3)
L.coins('c1_', 4, 4, 4)
for i, x in enumerate((10, 11, 12, 13)):
    L.put('Brick', f'brick{i}', (x + 0.5, 6.5))
L.star('starA', (11.5, 9.2))  # above the bricks: jump from a broken one's gap
# a crate and the first pool
L.put('Crate', 'crate1', (28.5, 3.5))
L.put('WaterPool', 'pool1', (36, 3), scale=[1, 1, 1])
L.ground(38, 50, 3)
L.coins('c2_', 40, 4, 6)
# a crumbling bridge
for i in range(12):
    L.put('CrumbleBrick', f'crumble{i}', (50.5 + i, 2.52))
L.ground(62, 92, 3)
L.put('CheckPoint', 'cp1', (64, 3.7))
# bricks in a low tunnel: the ceiling holds coins
L.fill(70, 84, 6, 9)
for i, x in enumerate(range(72, 82, 3)):
    L.put('Brick', f'roof{i}', (x + 0.5, 5.5), overrides={"Brick": {"numberOfItem": 2}})
# two crates and a wide pool: the crates float and carry the player's jump
L.put('Crate', 'crate2', (88.5, 3.5))
L.put('WaterPool', 'pool2', (95, 3), scale=[1.5, 1, 1])
L.ground(98, 130, 3)
L.coins('c3_', 100, 4, 8)
# a second crumbling bridge, longer, over a deeper pit
for i in range(16):
    L.put('CrumbleBrick', f'crumbleB{i}', (130.5 + i, 2.52))
L.ground(146, 190, 3)
L.star('starB', (138.5, 8.5))  # the hard one: a double jump off the crumbling bridge
L.coins('c4_', 150, 4, 10)
L.put('Crate', 'crate3', (165.5, 3.5))
L.fill(172, 190, 3, 5)
L.star('starC', (178, 6.2))
# the second half: bricks over a wall, crates to push into pools, a crumbling bridge, walkers in
# pits, a bat flying high and a low tunnel of bricks
def pit(x0, x1, top=3, depth=2):
    for x in range(x0, x1):
        for y in range(top - depth, top):
            L.cells[L.h - 1 - y][x] = ' '
def bricks_over_wall(prefix, x_wall):
    """Bricks overhead up to a wall two tiles high: the player stops under the last one."""
    for i in range(4):
        L.put('Brick', f'{prefix}{i}', (x_wall - 3.5 + i, 6.5))
    L.fill(x_wall, x_wall + 2, 3, 5)
L.ground(190, 228, 3)
L.put('CheckPoint', 'cp2', (196, 3.7))
L.coins('c5_', 198, 4, 6)
bricks_over_wall('brickW', 209)
L.put('Crate', 'crate4', (222.5, 3.5))
L.put('WaterPool', 'pool4', (230, 3))
L.ground(232, 244, 3)
for i in range(12):
    L.put('CrumbleBrick', f'crumbleC{i}', (244.5 + i, 2.52))
L.coins('c6_', 245, 5, 10)
L.ground(256, 310, 3)
pit(270, 273); L.put('Walker', 'walker1', (271.5, 1.5))
L.put('Gem', 'gem2', (276, 4))
bricks_over_wall('brickX', 285)
L.put('Crate', 'crate5', (304.5, 3.5))
L.put('WaterPool', 'pool5', (312, 3))
L.ground(314, 400, 3)
L.put('CheckPoint', 'cp3', (320, 3.7))
L.put('Bat', 'bat1', (330, 14.5), overrides={"enemy:Fly": {"pointParent": L.path('batPath', [(320, 14.5), (344, 14.5)])}})
pit(330, 333); L.put('Walker', 'walker2', (331.5, 1.5))
L.coins('c7_', 336, 4, 8)
L.fill(350, 364, 6, 9)
for i, x in enumerate(range(352, 362, 3)):
    L.put('Brick', f'roofB{i}', (x + 0.5, 5.5), overrides={"Brick": {"numberOfItem": 2}})
L.coins('c8_', 366, 4, 12)
L.put('ExitGate', 'exit', (392, 4))
L.write((3, 3.7))

s = Script()
s.run(2.5, 4.5)       # under the bricks
s.jump(3.7, 0.3)      # into a brick above: coins spill
s.press(6.6, "Right")  # push the crate into the pool
s.jump(10.2, 0.35)    # over the pool
s.release(11.2, "Right")
s.press(11.6, "Right")  # across the crumbling bridge, through the tunnel
s.jump(19.5, 0.7)     # over the wide pool, the second jump held (the crate floats below)
s.jump(32.2, 0.35)    # over nothing: the crumbling bridge holds while running
s.jump(38.0, 0.3)     # onto the last step
tap = lambda t: s.jump(t, 0.06)
tap(38.0); tap(39.5)  # into the brick over the wall, then over the wall
s.jump(43.7, 0.35)    # the crate is pushed into the pool: over it
tap(49.8)             # over the walker's pit
tap(52.6); tap(54.1)  # the second bricks over a wall
s.jump(58.8, 0.35)    # the second crate into its pool: over it
tap(61.55)            # over the last walker's pit, on through the low tunnel
s.release(90.0, "Right")
replay('1-04', s.events(), (62, 90))  # its star is taken at 1/50 and 1/72 s frames but missed at 1/60
