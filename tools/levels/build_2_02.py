import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
from chapter2 import *
# 2-02 "The gunners' trenches": bunkers with foxholes to hide in below the sightline of the shooter on
# the next bunker, then a leap over the trench onto the gunner and a drop out of its line of fire;
# aimers on long bunkers whose shells land where the player was. Spikes in the trenches, lifts over a spiked pit, a lever that raises a
# bridge.
L = Level('2-02', 292, 16)
L.ground(0, 16, 3)
L.coins('c0_', 6, 4, 6)


def bunker(i, s, gunner, trench='floor'):
    """A climb at s, a bunker with a foxhole below the gunner's sightline, a trench, the gunner's
    bunker, a drop at s+22."""
    L.ground(s, s + 6, 6)
    L.ground(s + 6, s + 9, 4)
    L.ground(s + 9, s + 10, 6)
    L.coins(f'b{i}_', s + 3, 7, 4)
    if trench == 'floor':
        L.ground(s + 10, s + 14, 3)
    elif trench == 'spikes':
        L.ground(s + 10, s + 14, 2)
        for k in range(4):
            L.put('Spikes', f'b{i}spike{k}', (s + 10.5 + k, 2.22))
    L.ground(s + 14, s + 22, 6)
    L.put(gunner, f'gunner{i}', (s + 16.5, 6.6))
    return s + 22


def aimer_run(i, s):
    """A bunker top held by an aimer: its shells land where the player was, so keep running."""
    L.ground(s, s + 26, 6)
    L.put('Aimer', f'gunner{i}', (s + 13.5, 6.6))
    L.coins(f'b{i}_', s + 19, 7, 5)
    return s + 26


end = bunker(0, 16, 'Shooter')
L.ground(end, end + 8, 3)                   # 38..46
L.coins('c1_', end + 1, 4, 6)
end = aimer_run(1, 46)                      # ..72
# a lift over a spiked pit
L.ground(72, 80, 3)
L.put('CheckPoint', 'cp1', (75, 3.7))
L.ground(80, 100, 1)
for k in range(20):
    L.put('Spikes', f'pitSpike{k}', (80.5 + k, 1.22))
ride = plate_lift(L, 'lift1', (83.1, 2.75), (96.9, 2.75), speed=0.8)
L.coins('c2_', 82, 6, 12, 1.3)
L.star('starA', (90, 9.5))
L.ground(100, 104, 3)
end = bunker(2, 104, 'Shooter', 'spikes')   # ..126
# a lever raises a bridge over the gap
L.ground(126, 136, 3)
L.put('CheckPoint', 'cp2', (128.5, 3.7))
L.put('Lever', 'lever1', (131, 3), overrides={"JoySwitch": {"oneTime": True, "switchOn": [
    {"target": "bridge", "component": "TriggerMoving", "method": "Active"}]}})
L.fill(135, 136, 3, 4, 'S', 'S')
L.put('SwitchPlatform', 'bridge', (141, -1.0), scale=[3.4, 1, 1], overrides={"TriggerMoving": {
    "pointParent": L.path('bridgePath', [(141, -1.0), (141, 2.8)]), "speed": 1.0}})
L.star('starB', (139.5, 7.8))
L.ground(146, 150, 3)
end = aimer_run(3, 150)                     # ..176
L.ground(176, 180, 3)
gems(L, 'gemA', [(178, 7.5)])
end = bunker(4, 180, 'Shooter')             # ..202
L.ground(202, 214, 3)
L.put('CheckPoint', 'cp3', (206, 3.7))
end = aimer_run(5, 214)                     # ..240
# the hard star: straight above the last aimer, a double jump into its aim
L.star('starC', (227.5, 13.3))
gems(L, 'gemB', [(222, 10.5)])
L.ground(240, 248, 3)
L.coins('c4_', 241, 4, 6)
end = bunker(6, 248, 'Shooter', 'spikes')   # ..270
L.ground(270, 292, 3)
L.coins('c5_', 273, 4, 8)
L.put('ExitGate', 'exit', (286, 4))
L.write((3, 3.7))

s = Script()
s.press(2.5, "Right")
s.jump(4.6, 0.2)      # up the first bunker, into its foxhole
s.jump(8.0, 0.2)      # over the trench, onto the shooter
s.jump(11.8, 0.05)    # up the second bunker, and over its aimer
s.jump(13.3, 0.05)
s.release(17.07, "Right")  # stop on the lift's plate, and ride over the spikes
s.press(35.05, "Right")
s.jump(36.35, 0.2)    # the third bunker and its shooter
s.jump(39.75, 0.2)
s.release(45.45, "Right")  # the lever raises the bridge while the player waits at the stone
s.press(47.75, "Right")
s.jump(48.05, 0.05)
s.jump(50.95, 0.05)   # the second aimer
s.jump(52.45, 0.05)
s.jump(56.3, 0.2)     # the fourth bunker and its shooter
s.jump(59.7, 0.2)
s.jump(64.3, 0.05)    # the third aimer
s.jump(65.8, 0.05)
s.jump(69.9, 0.2)     # the last bunker and its shooter
s.jump(73.3, 0.2)
s.release(80.0, "Right")
replay_timed('2-02', s.events(), [68, 84])
