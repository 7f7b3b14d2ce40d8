import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boss_level import build
# 1-08 "Dragon's meadow": a run over the meadow past walkers and a bat on the wing, with ammunition
# to pick up on the way, then the walled arena of the dragon. The ledge in the arena keeps the
# player above the dragon's straight shots; it is shot while it is stunned.
build('1-08',
      [('Walker', 'walker0', (24, 3.45)), ('Walker', 'walkerA', (46, 3.45)), ('Walker', 'walkerB', (75, 5.45)),
       ('Walker', 'walkerC', (122, 3.45)), ('Walker', 'walker1', (146, 3.45)), ('Walker', 'walker2', (178, 3.45))],
      ('Bat', 'bat', 'Fly', 'batPath', [(94, 14), (104, 14)]),
      ('BossDragon', (245, 4.4), 6),
      (62.0, 86.0), 2)
