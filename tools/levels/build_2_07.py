import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import *
# 2-07 "The fortress": moats full of every kind of enemy (walkers, mushroom bands, hoppers,
# shooters, an aimer, plants) to leap from the battlement stones, bats and a witch over the
# walls, lunging traps in the corridors, levers that raise the portcullises, crumbling floors over
# spike pits under ceilings of coin bricks, an inner ward and a tower stair up to the gate.
C = Course('2-07', 402, 22, os.path.abspath(__file__))
L = C.L
JUMP = [(0, "press", "Jump"), (0.35, "release", "Jump")]
def stone(x, floor_y, label, h=2):
    L.fill(x, x + 1, floor_y, floor_y + h, 'S', 'S')
    C.at_wall(label, JUMP)
def moat(label, x, enemies, width=5):
    """A stone at x and a moat behind it holding the given enemies (template, offset from the moat's left)."""
    stone(x, 3, label)
    L.fill(x + 1, x + 1 + width, 0, 3, ' ', None)
    L.fill(x + 1, x + 1 + width, 0, 1, '#', 'G')
    for i, (prefab, dx, dy) in enumerate(enemies):
        L.put(prefab, f'{label}{prefab}{i}', (x + 1 + dx, 1 + dy))
def portcullis(lever, gate, x):
    """A lever at x, touched in passing, and the portcullis 8 further on that it raises."""
    L.put('Lever', lever, (x, 3), overrides={"JoySwitch": {"oneTime": True, "switchOn": [
        {"target": gate, "component": "TriggerMoving", "method": "Active"}]}})
    L.put('SwitchPlatform', gate, (x + 8, 10), scale=[0.34, 28, 1], overrides={"TriggerMoving": {
        "pointParent": L.path(f'{gate}Path', [(x + 8, 10), (x + 8, 16.5)]), "speed": 3.0}})
def crumbling_floor(ids, x0, n, brick_xs):
    """A pit of n cells from x0 floored with crumbling bricks, spikes in its bed, and coin bricks
    over it at brick_xs; ids are the prefixes of the coin bricks, floor bricks and spikes."""
    bricks, floor, spikes = ids
    for i, x in enumerate(brick_xs):
        L.put('Brick', f'{bricks}{i}', (x + 0.5, 7.5), overrides={"spawner:SpawnBouncyItem": {"itemType": "Coin"}})
    L.fill(x0, x0 + n, 0, 3, ' ', None)
    for i in range(n):
        L.put('CrumbleBrick', f'{floor}{i}', (x0 + 0.5 + i, 2.5))
    for i in range(0, n, 2):
        L.put('Spikes', f'{spikes}{i}', (x0 + 0.5 + i, 0.25))

L.ground(0, 402, 3)
L.fill(0, 402, 17, 22, 'S', 'S')  # the fortress roof
L.coins('c1_', 6, 4, 6)
# the first trap corridor: jump the traps from the stone
stone(17, 3, 'trapStone')
for i, x in enumerate((20, 21, 22)):
    L.put('LungingTrap', f'trap{i}', (x, 3), overrides={"MovingAnim": {"idleDuration": 0.8, "prepareDuration": 0.6}})
L.coins('c2_', 28, 4, 6)
moat('walkerMoat', 38, [('Walker', 2.5, 0.5)])
L.coins('c3_', 47, 4, 4)
moat('bandMoat', 54, [('MushroomGroup', 2.5, 0.4)])
L.put('Bat', 'bat0', (58, 13.5))
# the lever raises the portcullis
portcullis('lever1', 'gate', 66)
L.star('starA', (70, 7.5))  # a jump past the lever, before the gate
L.put('CheckPoint', 'cp1', (80, 3.7))
moat('shooterMoat', 88, [('Shooter', 2.5, 0.6)])
moat('hopperMoat', 100, [('Hopper', 2.5, 0.4)])
L.coins('c4_', 109, 4, 6)
# a ceiling of coin bricks over a crumbling floor, spikes below
crumbling_floor(('roofBrick', 'floor', 'pitSpike'), 120, 16, range(122, 134, 3))
L.put('Gem', 'gem1', (128, 4))
moat('aimerMoat', 144, [('Aimer', 2.5, 0.6)])
moat('plantMoat', 156, [('Plant', 1.5, 0.3), ('Plant', 3.5, 0.3)])
L.put('Witch', 'witch0', (176, 13), overrides={"WitchFly": {"targetRadius": 3}})
# the second trap corridor
L.put('CheckPoint', 'cp2', (176, 3.7))
stone(190, 3, 'trapStone2')
for i, x in enumerate((193, 194, 195)):
    L.put('LungingTrap', f'trapB{i}', (x, 3), overrides={"MovingAnim": {"idleDuration": 0.6, "prepareDuration": 0.5}})
L.coins('c5_', 201, 4, 6)
# the keep: a wide moat with a band and a shooter, walkers in the next
moat('keepMoat', 212, [('MushroomGroup', 2.5, 0.4)], 6)
moat('keepMoatB', 226, [('Shooter', 2.0, 0.6), ('Walker', 4.0, 0.5)], 6)
L.put('Bat', 'bat1', (236, 13.5))
L.put('Gem', 'gem2', (244, 4))
# the hard star: on a ledge high in the keep, a double jump from the stone
L.fill(252, 258, 11, 12, 'S', 'S')
L.star('starB', (255, 13.5))
stone(248, 3, 'keepStone')
moat('lastMoat', 264, [('Walker', 2.0, 0.5), ('Hopper', 4.0, 0.4)], 6)
L.put('CheckPoint', 'cp3', (278, 3.7))
L.coins('c6_', 282, 4, 10)
# the inner ward: a second lever raises its portcullis, then a crumbling floor over spikes under
# coin bricks, and two moats before the tower: walkers, then a hopper and a shooter
portcullis('lever2', 'gate2', 294)
crumbling_floor(('wardBrick', 'wardFloor', 'wardSpike'), 310, 12, range(311, 321, 3))
moat('wardMoat', 330, [('Walker', 1.5, 0.5), ('Walker', 4.0, 0.5)], 6)
moat('towerMoat', 344, [('Hopper', 2.0, 0.4), ('Shooter', 4.5, 0.6)], 6)
# the tower stair up to the gate
for i, x in enumerate(range(362, 393, 10)):
    L.fill(x, 402, 3, 5 + i * 2)
    C.at_wall(f'stair{i}', JUMP)
L.star('starC', (396, 12.2))
L.put('ExitGate', 'exit', (399, 12))
C.at_exit('exit')
TIMES = [5.12, 8.90, 11.90, 17.48, 20.00, 27.00, 29.54, 35.12, 39.02, 41.82, 45.73, 48.98, 58.30, 61.50, 64.50, 66.76, 69.00, 71.26, 73.06]
TIME_USED = [66, 74]
C.finish(TIMES, (3, 3.7), TIME_USED, stars=0)
