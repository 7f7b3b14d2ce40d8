import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-07 "Treasure run": every kind of pick-up along one long run: coins, gems, ammunition, health,
# an extra life, the coin magnet, stars, and bricks whose spawners fling coins, gems and health;
# the speed boost, the drone and the bricks holding them sit on a high shelf for the explorer.
# Past the step the run goes on among enemies: a hopper and two walkers in stone pens, a bat
# circling over two gaps, shooters on shelves firing over the player's head.
L = Level('1-07', 460, 18)
L.ground(0, 50, 3)
L.fill(49, 50, 3, 5, 'S', 'S')  # a stone at the edge: jump from it, over the gap
L.ground(53, 120, 3)
L.fill(119, 120, 3, 5, 'S', 'S')
L.ground(123, 180, 3)
L.ground(180, 200, 5)
L.ground(200, 237, 3)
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
L.star('starC', (232, 4.2))

def pen(x0, x1, top, enemy, id_, high=2):
    """A stone-walled pen on the ground at `top` holding one enemy, cleared with a double jump."""
    L.fill(x0, x1 + 1, 0, top, '#', '#')
    L.fill(x0, x0 + 1, top, top + high, 'S', 'S')
    L.ground(x0 + 1, x1, top)
    L.put(enemy, id_, ((x0 + x1) / 2, top + 0.5))
    L.fill(x1, x1 + 1, top, top + high, 'S', 'S')

# a hopper's pen with a gem over it
pen(237, 243, 3, 'Hopper', 'hopper1')
L.put('Gem', 'gem5', (240, 9))
L.ground(244, 270, 3)
L.put('CheckPoint', 'cp2', (250, 3.7))
L.coins('c6_', 252, 4, 5)
L.coins('c6b_', 264, 4, 5)
# bricks over the run fling a gem between coins
for i, kind in enumerate(('Coin', 'Gem', 'Coin')):
    L.put('Brick', f'runBrick{i}', (259.5 + i, 6.5), overrides={"spawner:SpawnBouncyItem": {"itemType": kind}})
L.ground(270, 300, 3)
L.coins('c7_', 280, 4, 10)
# gaps with stones at their edges, a bat circling high over them
L.fill(299, 300, 3, 5, 'S', 'S')
L.ground(304, 320, 3)
L.fill(319, 320, 3, 5, 'S', 'S')
L.ground(324, 340, 3)
L.put('Bat', 'bat1', (312, 14.5), overrides={"Fly": {"pointParent": L.path('batPath', [(306, 14.5), (318, 14.5)])}})
L.coins('c8_', 301, 8, 3)
L.coins('c9_', 321, 8, 3)
# shooters on shelves fire over the player's head; an extra life and health between them
L.ground(340, 400, 3)
L.fill(346, 352, 6, 7, 'S', 'S')
L.put('Shooter', 'shooter1', (350, 7.7))
L.put('HealthPack', 'health2', (356, 4))
L.fill(362, 368, 6, 7, 'S', 'S')
L.put('Shooter', 'shooter2', (366, 7.7))
L.put('ExtraLife', 'life2', (372, 4))
L.coins('c10_', 374, 4, 10)
L.put('CheckPoint', 'cp3', (386, 3.7))
# two walkers' pens, a gem between them, then the exit
pen(392, 398, 3, 'Walker', 'walker1')
L.ground(399, 420, 3)
L.put('Gem', 'gem6', (408, 4))
pen(420, 426, 3, 'Walker', 'walker2')
L.ground(427, 460, 3)
L.coins('c11_', 430, 4, 16)
L.put('DeathZone', 'hole2', (440, -4))
L.put('ExitGate', 'exit', (454, 4))
L.write((3, 3.7))

# The player holds Right all the way; stones at the gaps' edges and the step stop it, so every
# jump over a gap starts from a known place whatever the frame time. The jumps into the brick rows
# are timed from the last stop (a missed brick only costs its items).
s = Script()
s.press(2.5, "Right")
for t, hold in ((6.3, 0.3), (9.4, 0.4), (12.3, 0.3), (16.4, 0.3), (19.8, 0.4), (24.05, 0.3), (29.6, 0.4)):
    s.jump(t, hold)
s.jump(38.3, 0.3)       # over the hopper's pen with a double jump
s.jump(38.8, 0.3)
s.jump(41.78, 0.3)      # up into the bricks on the run
s.jump(48.6, 0.4)       # from the stones over the gaps
s.jump(52.5, 0.4)
for t in (63.5, 64.0, 68.3, 68.8):  # under the shooters' shelves, then over the walkers' pens
    s.jump(t, 0.3)
s.release(80.0, "Right")
replay('1-07', s.events(), (66, 74), stars=2)
