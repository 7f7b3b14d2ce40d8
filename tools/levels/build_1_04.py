import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-04 "Bricks, crates and water": bricks full of coins to jump into, crates to push into pools
# where they float, crumbling brick bridges over pits, and a brick wall to shoot through.
L = Level('1-04', 200, 16)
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
L.ground(146, 200, 3)
L.star('starB', (138.5, 8.5))  # the hard one: a double jump off the crumbling bridge
L.coins('c4_', 150, 4, 10)
L.put('Crate', 'crate3', (165.5, 3.5))
L.fill(172, 200, 3, 5)
L.star('starC', (178, 6.2))
L.put('ExitGate', 'exit', (194, 6))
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
s.release(44.0, "Right")
replay('1-04', s.events())
