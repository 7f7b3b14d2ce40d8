import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boss_level import build
# 2-08 "Cactus garden": a run through the fruit garden past melons, biting plants and a banana on
# the wing, with ammunition to pick up on the way, then the walled arena of the cactus boss. The
# cactus fires spikes low and high; the ledge in the arena is the place to stand between them and
# shoot it while it is stunned.
build('2-08',
      [('Watermelon', 'melon1', (24, 3.4)), ('Plant', 'plant1', (46, 3.3)), ('Watermelon', 'melon2', (75, 5.4)),
       ('Plant', 'plant2', (122, 3.3)), ('Walker', 'walker1', (146, 3.45)), ('Walker', 'walker2', (178, 3.45))],
      ('Banana', 'banana', 'BananaFly', 'bananaPath', [(94, 14), (104, 14), (104, 13), (94, 13)]),
      ('BossCactus', (245, 4.6), 8),
      (66.0, 92.0), 2)
