import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level import *
# 1-03 "Switches and traps": spikes lunging from the floor, a one-time lever that opens a gate
# (shown by a camera cinematic the first time), a lift driven by a pressure plate riding on it, a
# lever that raises a bridge, and late traps waiting for the player near the exit.
L = Level('1-03', 305, 16)
L.ground(0, 52, 3)
L.coins('c1_', 8, 4, 8)
for i, x in enumerate((24, 26, 28)):
    L.put('LungingTrap', f'trap{i}', (x, 3), overrides={
        "MovingAnim": {"activeDelay": 0.5, "idleDuration": 0.5, "prepareDuration": 2.0}})
L.star('starA', (26, 6.5))
# the one-time lever and its gate
L.objects.append({"id": "cinematic", "name": "GateCinematic", "components": [
    {"type": "Cinematics", "camera": "rig/camera", "endDuration": 0.8},
    {"type": "CinematicView", "cinematics": "cinematic", "moveTime": 1, "waitTime": 0.2, "moveBackTime": 0.8}]})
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
# down from the steps: walkers' pits and levers that raise gates (waited for at the gates), and a
# bat flying high
L.fill(170, 178, 0, 10)
L.ground(178, 305, 3)
L.put('CheckPoint', 'cp2', (184, 3.7))
def pit(x0, x1, top=3, depth=2):
    for x in range(x0, x1):
        for y in range(top - depth, top):
            L.cells[L.h - 1 - y][x] = ' '
def lever_gate(n, lever_x, gate_x, speed):
    L.put('Lever', f'lever{n}', (lever_x, 3), overrides={"JoySwitch": {"switchOn": [
        {"target": f"gate{n}", "component": "TriggerMoving", "method": "Active"}]}})
    L.put('SwitchPlatform', f'gate{n}', (gate_x, 5), scale=[0.34, 8, 1], overrides={"TriggerMoving": {
        "pointParent": L.path(f'gate{n}Path', [(gate_x, 5), (gate_x, 10)]), "speed": speed}})
pit(198, 201); L.put('Walker', 'walker1', (199.5, 1.5))
L.coins('c6_', 198.5, 6.5, 3)
lever_gate(3, 206, 214, 1.0)
L.coins('c7_', 216, 4, 6)
pit(232, 235); L.put('Walker', 'walker2', (233.5, 1.5))
lever_gate(4, 244, 252, 0.6)
L.put('Bat', 'bat1', (262, 14.5), overrides={"enemy:Fly": {"pointParent": L.path('batPath', [(254, 14.5), (274, 14.5)])}})
L.coins('c8_', 256, 4, 8)
L.put('Gem', 'gem2', (270, 4))
L.coins('c9_', 276, 4, 10, 1.5)
L.put('ExitGate', 'exit', (297, 4))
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
s.jump(59.2, 0.06)   # over the walker's pit, through the lever: wait at its gate
s.jump(64.65, 0.06)    # over the last pit, through the last lever: wait at its gate
s.release(82.0, "Right")
replay('1-03', s.events(), (62, 86), stars=1)
