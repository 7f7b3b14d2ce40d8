import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-07 "Treasure run": every kind of pick-up along one long run: coins, gems, ammunition, health,
# an extra life, the coin magnet, stars, and bricks whose spawners fling coins, gems and health;
# the speed boost, the drone and the bricks holding them sit on a high shelf for the explorer.
L = Level('1-07', 250, 18)
L.ground(0, 50, 3)
L.fill(49, 50, 3, 5, 'S', 'S')  # a stone at the edge: jump from it, over the gap
L.ground(53, 120, 3)
L.fill(119, 120, 3, 5, 'S', 'S')
L.ground(123, 180, 3)
L.ground(180, 200, 5)
L.ground(200, 250, 3)
for prefab, x in (('Gem', 9), ('Ammo', 13), ('HealthPack', 17), ('ExtraLife', 21), ('Magnet', 25)):
    L.put(prefab, prefab.lower(), (x, 4))
L.coins('c1_', 34, 4, 12)
def bricks(prefix, x0, kind):
    for i in range(3):
        L.put('Brick', f'{prefix}{i}', (x0 + i + 0.5, 6.5), overrides={"spawner:SpawnBouncyItem": {"itemType": kind}})
bricks('gemBrick', 30, 'Gem')
L.coins('c2_', 56, 4, 10)
bricks('hpBrick', 70, 'Hp')
L.put('Gem', 'gem2', (80, 4))
L.put('Gem', 'gem3', (82, 4))
L.star('starA', (90, 4.2))
bricks('coinBrick', 100, 'Coin')
L.coins('c3_', 127, 4, 14)
L.put('CheckPoint', 'cp1', (130, 3.7))
bricks('coinBrickB', 150, 'Coin')
# the high shelf: reached by a spring, it holds the speed boost, the drone and their bricks
L.put('Spring', 'spring', (160, 3))
L.fill(158, 172, 12, 13)
L.put('SpeedBoost', 'speed', (162, 14))
L.put('Drone', 'drone', (166, 14))
L.star('starB', (170, 14.2))  # the hard one: up on the shelf
for i, (kind, x) in enumerate((('Speed', 162.5), ('Drone', 164.5), ('Magnet', 166.5))):
    L.put('Brick', f'shelfBrick{i}', (x, 16.5), overrides={"spawner:SpawnBouncyItem": {"itemType": kind}})
L.coins('c4_', 182, 6, 16)
L.put('Gem', 'gem4', (205, 4))
L.coins('c5_', 210, 4, 20)
L.star('starC', (235, 4.2))
L.put('ExitGate', 'exit', (244, 4))
L.write((3, 3.7))

# The player holds Right all the way; stones at the gaps' edges and the step stop it, so every
# jump over a gap starts from a known place whatever the frame time. The jumps into the brick rows
# are timed from the last stop (a missed brick only costs its items).
s = Script()
s.press(2.5, "Right")
for t, hold in ((6.3, 0.3), (9.4, 0.4), (12.3, 0.3), (16.4, 0.3), (19.8, 0.4), (24.05, 0.3), (29.6, 0.4)):
    s.jump(t, hold)
s.release(41.0, "Right")
replay('1-07', s.events())
