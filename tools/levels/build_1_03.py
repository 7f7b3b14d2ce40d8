import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-03 "Switches and traps": spikes lunging from the floor, a one-time lever that opens a gate
# (shown by a camera cinematic the first time), a lift driven by a pressure plate riding on it, a
# lever that raises a bridge, and late traps waiting for the player near the exit.
L = Level('1-03', 170, 16)
L.ground(0, 52, 3)
L.coins('c1_', 8, 4, 8)
for i, x in enumerate((24, 26, 28)):
    L.put('LungingTrap', f'trap{i}', (x, 3), overrides={
        "MovingAnim": {"activeDelay": 0.5, "idleDuration": 0.5, "prepareDuration": 2.0}})
L.star('starA', (26, 6.5))
# the one-time lever and its gate
L.objects.append({"id": "cinematic", "name": "GateCinematic", "components": [
    {"type": "Cinematics", "camera": "rig/camera", "endDuration": 0.8}]})
L.put('Lever', 'lever1', (40, 3), overrides={"JoySwitch": {"oneTime": True, "switchOn": [
    {"target": "gate", "component": "TriggerMoving", "method": "Active"}]}})
L.put('SwitchPlatform', 'gate', (46, 5), scale=[0.34, 8, 1], overrides={"TriggerMoving": {
    "pointParent": L.path('gatePath', [(46, 5), (46, 10)]), "speed": 1.0, "useCinematic": True}})
L.coins('c2_', 48, 4, 3)
# the plate lift over the first pit
plate = {"prefab": "PressurePlate", "id": "plate1", "position": [0, 0.25, 0], "overrides": {"StandUpSwitch": {
    "switchOn": [{"target": "lift1", "component": "TriggerMoving", "method": "Active"}],
    "switchOff": [{"target": "lift1", "component": "TriggerMoving", "method": "DeActive"}]}}}
L.put('SwitchPlatform', 'lift1', (55, 2.75), scale=[2, 1, 1], children=[plate], overrides={"TriggerMoving": {
    "pointParent": L.path('lift1Path', [(55, 2.75), (69, 2.75)]), "speed": 1.0, "reserveSpeed": 3}})
L.coins('c3_', 57, 6, 10, 1.4)
L.ground(72, 94, 3)
L.put('CheckPoint', 'cp1', (76, 3.7))
# a lever that raises the bridge over the second pit
L.put('Lever', 'lever2', (86, 3), overrides={"JoySwitch": {"switchOn": [
    {"target": "bridge", "component": "TriggerMoving", "method": "Active"}]}})
L.put('SwitchPlatform', 'bridge', (99, -1.0), scale=[3.4, 1, 1], overrides={"TriggerMoving": {
    "pointParent": L.path('bridgePath', [(99, -1.0), (99, 2.75)]), "speed": 0.8}})
L.star('starB', (99, 9.5))  # the hard one: the highest point of a double jump off the bridge
L.ground(104, 170, 3)
L.coins('c4_', 106, 4, 6)
# traps that only wake when the player gets near
for i, x in enumerate((116, 120)):
    L.put('LungingTrap', f'late{i}', (x, 3), overrides={
        "MovingAnim": {"activeDelay": 43, "idleDuration": 0.5, "prepareDuration": 2.5}})
# steps up to the exit
for i, x in enumerate(range(130, 160, 8)):
    L.fill(x, 170, 3, 4 + i * 2)
L.coins('c5_', 131, 6, 4)
L.star('starC', (160, 11.2))
L.put('ExitGate', 'exit', (164, 11))
L.write((3, 3.7))

s = Script()
s.run(2.5, 4.7)       # up to the trap corridor
s.run(6.35, 10.5)     # across while the spikes are down, through the lever: the camera shows the gate
s.run(16.7, 17.9)     # through the open gate to the pit
s.run(18.5, 18.95)    # onto the plate: the lift crosses
s.run(36.8, 39.9)     # off at the far side, through the second lever: the bridge rises
s.press(44.5, "Right")  # over the bridge, past the traps while they are down, up the steps
for t in (49.67, 50.81, 51.96, 53.1):
    s.jump(t, 0.3)
s.release(57.0, "Right")
replay('1-03', s.events())
