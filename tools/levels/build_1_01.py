import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import Level, Script, replay
# 1-01 "First steps": the first level a new player meets. Each thing it teaches comes alone first,
# in this order: run, jump (a low wall, then a gap), double jump (a wall too tall for one jump),
# coins, a brick, a checkpoint and a gentle walker to stomp in a shallow pit; then they come
# together: pits with walkers to hop over, stairs to a high plateau, spikes, more bricks and gaps.
L = Level('1-01', 420, 16)

def pit(x0, x1, depth=2):
    """A pit in ground whose top is at y = 3, too deep for a walker to climb out of."""
    for x in range(x0, x1):
        for y in range(3 - depth, 3):
            L.cells[L.h - 1 - y][x] = ' '
    L.fill(x0, x1, 0, 3 - depth)

L.ground(0, 40, 3)
L.fill(20, 23, 3, 4)                    # jump: a low wall
L.ground(43, 74, 3)                     # ... and a first gap at 40..43
L.fill(52, 55, 3, 11)                   # double jump: a wall too tall for one jump
L.star('starB', (53.5, 15.2))           # above the tall wall, at the top of a well-timed double jump
# coins: a line on the ground, an arc over the next gap
L.coins('c_a', 60, 4, 8)
for i, (dx, dy) in enumerate(((0, 5.5), (1, 6.5), (2, 6.5), (3, 5.5))):
    L.put('Coin', f'c_arc{i}', (74 + dx, dy))
L.ground(77, 158, 3)
L.put('Gem', 'gem_a', (84, 4))
L.star('starA', (88, 4.2))
# a brick: five overhead; the player stops at the wall under the last one
for i in range(5):
    L.put('Brick', f'brick{i}', (92.5 + i, 6.5))
L.fill(97, 99, 3, 5)
L.put('CheckPoint', 'cp1', (104, 3.7))
# a walker to stomp, held in a shallow pit two tiles wide, just where a jump over the block lands
L.fill(112, 114, 3, 5)
pit(119, 121)
L.put('Walker', 'walker1', (120, 1.5))
L.coins('c_b', 124, 4, 5)
# a pit with a walker to hop over, then stairs up to a high plateau with coins and a gem
pit(144, 148); L.put('Walker', 'walker2', (146, 1.5))
L.coins('c_c', 145, 5.5, 3)
L.fill(158, 166, 0, 6)
L.fill(166, 190, 0, 9)
L.coins('c_d', 168, 10, 10)
L.put('Gem', 'gem_b', (180, 10))
L.coins('c_e', 180, 12, 5)
L.ground(190, 300, 3)
L.put('CheckPoint', 'cp2', (196, 3.7))
# spikes on the ground; the hard star floats above them, out of a single jump's reach
L.fill(204, 205, 3, 4)
for i in range(4):
    L.put('Spikes', f'spikes{i}', (206.5 + i, 3.225))
L.star('starC', (208, 11.8))
L.coins('c_f', 218, 4, 6)
# more bricks, then a walker pit and a gap
for i in range(4):
    L.put('Brick', f'brickB{i}', (229.5 + i, 6.5))
L.fill(233, 235, 3, 5)
pit(246, 250); L.put('Walker', 'walker4', (248, 1.5))
L.coins('c_g', 252, 4, 6)
L.put('Gem', 'gem_c', (270, 4))
# a second tall wall, a gap just past it, and the long run home
L.fill(280, 283, 3, 11)
L.coins('c_h', 280, 12, 3)
L.ground(304, 420, 3)   # a gap at 300..304
for i, (dx, dy) in enumerate(((0, 5.5), (1, 6.5), (2, 6.5), (3, 5.5))):
    L.put('Coin', f'c_arc2_{i}', (300.5 + dx, dy))
L.put('CheckPoint', 'cp3', (310, 3.7))
pit(320, 324); L.put('Walker', 'walker5', (322, 1.5))
L.fill(345, 346, 3, 4)
for i in range(4):
    L.put('Spikes', f'spikesB{i}', (347.5 + i, 3.225))
L.coins('c_i', 364, 4, 8)
L.coins('c_j', 380, 4, 12)
L.put('ExitGate', 'exit', (412, 4))
L.write((3, 3.7))

s = Script()
tap = lambda t: s.jump(t, 0.06)
s.press(2.5, "Right")
tap(4.9)                 # the low wall
tap(7.6)                 # the first gap
tap(10.0); tap(10.4)     # the tall wall
tap(13.3)                # the arc gap
tap(17.5)                # into the brick
tap(19.0)                # over the wall
tap(22.0)                # over the block; the walker in the pit is stomped
tap(26.55)               # over the walker's pit
tap(29.0); tap(30.6)     # up the stairs
tap(36.80)               # the low wall and the spikes
tap(41.40)                # into the brick
tap(42.90)                # over the wall; the walker in the pit is stomped
tap(50.50); tap(50.90)     # the second tall wall
tap(53.85)                # the gap past it; the last walker is stomped
tap(61.20)               # the low wall and the last spikes
s.release(75, "Right")
replay("1-01", s.events(), (60, 80), stars=1)
