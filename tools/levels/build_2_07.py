import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import *
# 2-07 "The fortress": moats full of every kind of enemy (walkers, mushroom bands, hoppers,
# shooters, an aimer, plants) to leap from the battlement stones, bats and a witch over the
# walls, lunging traps in the corridors, a lever that raises the portcullis, crumbling floors over
# spike pits, a ceiling of coin bricks and a tower stair up to the gate.
C = Course('2-07', 340, 22, os.path.abspath(__file__))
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

L.ground(0, 340, 3)
L.fill(0, 340, 17, 22, 'S', 'S')  # the fortress roof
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
L.put('Lever', 'lever1', (66, 3), overrides={"JoySwitch": {"oneTime": True, "switchOn": [
    {"target": "gate", "component": "TriggerMoving", "method": "Active"}]}})
L.put('SwitchPlatform', 'gate', (74, 10), scale=[0.34, 28, 1], overrides={"TriggerMoving": {
    "pointParent": L.path('gatePath', [(74, 10), (74, 16.5)]), "speed": 3.0}})
L.star('starA', (70, 7.5))  # a jump past the lever, before the gate
L.put('CheckPoint', 'cp1', (80, 3.7))
moat('shooterMoat', 88, [('Shooter', 2.5, 0.6)])
moat('hopperMoat', 100, [('Hopper', 2.5, 0.4)])
L.coins('c4_', 109, 4, 6)
# a ceiling of coin bricks over a crumbling floor, spikes below
for i, x in enumerate(range(122, 134, 3)):
    L.put('Brick', f'roofBrick{i}', (x + 0.5, 7.5), overrides={"spawner:SpawnBouncyItem": {"itemType": "Coin"}})
L.fill(120, 136, 0, 3, ' ', None)
for i in range(16):
    L.put('CrumbleBrick', f'floor{i}', (120.5 + i, 2.5))
for i in range(0, 16, 2):
    L.put('Spikes', f'pitSpike{i}', (120.5 + i, 0.25))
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
# the tower stair up to the gate
for i, x in enumerate(range(300, 331, 10)):
    L.fill(x, 340, 3, 5 + i * 2)
    C.at_wall(f'stair{i}', JUMP)
L.star('starC', (334, 12.2))
L.put('ExitGate', 'exit', (337, 12))
C.at_exit('exit')
TIMES = [5.12, 8.90, 11.90, 17.48, 20.00, 27.00, 29.54, 35.12, 39.02, 41.82, 45.73, 48.98, 55.06, 57.32, 59.56, 61.82, 63.62]
TIME_USED = [60, 64]
C.finish(TIMES, (3, 3.7), TIME_USED)
