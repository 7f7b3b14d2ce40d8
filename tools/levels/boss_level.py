"""The boss levels' shared course: a run of ground with gaps, a step, a floating stone under the hard
star and ammunition on the way, then the walled arena with its checkpoint, entrance and ledge; and the
replay that runs it, shoots what stands in the way and then shoots the boss from the ledge until it
falls. Each boss level names what stands in its six places, its flyer and its boss."""
from level import Level, Script, replay


def build(name, enemies, flyer, boss, time_used, stars):
    """enemies: six (template, id, (x, y)) for the places at x 24, 46, 75 (on the step), 122, 146 and
    178; flyer: (template, id, component, path id, points), starting at (94, 14); boss: (template,
    (x, y), maxHp); time_used: [least, most] seconds of the time limit the replay declares it uses;
    stars: the stars it takes."""
    L = Level(name, 286, 18)
    place = iter(enemies)

    def put_next():
        template, id_, pos = next(place)
        L.put(template, id_, pos)

    L.ground(0, 28, 3)
    L.put('Ammo', 'ammo1', (9, 4), overrides={"BulletItem": {"value": 10}})
    L.coins('c1_', 12, 4, 6)
    put_next()
    L.ground(31, 64, 3)  # the first gap, 28..31
    L.coins('c2_', 33, 4, 5)
    put_next()
    L.star('starA', (52, 4.2))
    L.put('Gem', 'gem1', (56, 4))
    # a step up and down with an enemy on it
    L.ground(64, 80, 5)
    put_next()
    L.coins('c3_', 66, 6, 4)
    L.ground(80, 96, 3)
    L.put('CheckPoint', 'cp1', (84, 3.7))
    L.put('Ammo', 'ammo2', (88, 4), overrides={"BulletItem": {"value": 10}})
    # the second gap with the flyer high over it and the hard star above its path
    L.ground(100, 140, 3)  # the gap 96..100
    template, id_, component, path_id, points = flyer
    L.put(template, id_, (94, 14), overrides={component: {"pointParent": L.path(path_id, points)}})
    L.fill(108, 111, 8, 9, 'S', 'S')  # a floating stone, reached by a double jump from the ground
    L.star('starB', (109.5, 12))   # the hard one: from the stone, another double jump
    put_next()
    L.coins('c4_', 112, 4, 6)
    L.put('Gem', 'gem2', (132, 4))
    L.ground(140, 150, 3)
    put_next()
    L.ground(150, 158, 3)
    L.put('Ammo', 'ammo3', (153, 4), overrides={"BulletItem": {"value": 20}})
    # two more gaps with an enemy between them
    L.ground(161, 186, 3)  # the gap 158..161
    L.coins('c5_', 165, 4, 5)
    put_next()
    L.ground(189, 286, 3)  # the gap 186..189
    L.put('Gem', 'gem3', (198, 4))
    L.star('starC', (206, 4.2))
    L.coins('c6_', 200, 4, 5)
    # the boss room: its checkpoint, the entrance, a ledge to stand on and the far wall
    L.put('CheckPoint', 'cpBoss', (218, 3.7))
    L.objects.append({
        "id": "roomEntrance", "name": "BossRoomEntrance", "layer": "Trigger", "position": [222, 6, 0],
        "components": [
            {"type": "BoxCollider2D", "size": [1, 6], "isTrigger": True},
            {"type": "CameraRooms", "rooms": [{"id": "arena", "bounds": [220, 0, 30, 18], "transitionDuration": 0.6}]},
            {"type": "RoomTrigger", "room": "roomEntrance", "collider2D": "roomEntrance", "checkPoint": "cpBoss"},
            # The boss sleeps until the player comes in; the entrance shuts behind the player.
            {"type": "ObjectTrigger", "triggerEnter2DEvent": [
                {"target": "roomEntrance", "component": "RoomTrigger", "method": "OnEnter"},
                {"target": "boss", "component": "AIBrain", "method": "TransitionToState", "arg": "Wait"}]}]})
    L.fill(220, 221, 8, 18, '#', None)  # the wall over the entrance, above jumping height
    L.put('Ammo', 'ammo4', (226, 4), overrides={"BulletItem": {"value": 60}})
    L.fill(234, 240, 3, 5)              # the ledge, 2 high
    L.put('Ammo', 'ammo5', (236, 6), overrides={"BulletItem": {"value": 60}})
    L.fill(250, 286, 3, 18, '#', None)  # the far wall
    boss_template, boss_pos, max_hp = boss
    L.put(boss_template, 'boss', boss_pos, overrides={"Health": {
        "maxHp": max_hp, "onDead": [{"target": "rig/level", "component": "GamePlayController", "method": "Win"}]}})
    L.write((3, 3.7))
    write_replay(name, time_used, stars)


def write_replay(name, time_used, stars):
    """The course's replay, declaring the seconds of the time limit it uses."""
    s = Script()
    # The player runs at 7.33 units a second: a hold of d seconds carries it about 7.33 d.
    s.run(2.5, 4.3)              # to x ~ 16, eight short of the first enemy
    for t in (4.5, 5.0, 5.5, 6.0):
        s.shoot(t)
    s.press(7.3, "Right")
    s.jump(8.3)                  # over the first gap (28..31) from x ~ 24
    s.release(9.6, "Right")      # to x ~ 37, nine short of the next enemy
    for t in (10.0, 10.5, 11.0):
        s.shoot(t)
    s.press(12.0, "Right")
    s.release(15.0, "Right")     # x ~ 55
    s.press(16.0, "Right")
    s.jump(16.9)                 # onto the step
    s.release(17.8, "Right")     # x ~ 68, seven short of the enemy on the step
    for t in (18.0, 18.5, 19.0, 19.5):
        s.shoot(t)
    s.press(20.7, "Right")       # down past the checkpoint and the ammunition
    s.jump(24.2)                 # over the second gap (96..100)
    s.release(26.6, "Right")     # x ~ 112, ten short of the next enemy
    for t in (27.0, 27.5, 28.0):
        s.shoot(t)
    s.press(29.0, "Right")
    s.release(32.6, "Right")     # x ~ 138, eight short of the walker
    for t in (32.7, 33.2, 33.7):
        s.shoot(t)
    s.press(35.0, "Right")
    s.jump(37.4)                 # over the third gap (158..161)
    s.release(39.6, "Right")     # x ~ 171.5, six short of the walker
    for t in (40.0, 40.5, 41.0, 41.5):
        s.shoot(t)
    s.press(42.3, "Right")
    s.jump(43.9)                 # over the fourth gap (186..189)
    s.release(49.6, "Right")     # into the boss room; its warning stops the player
    s.press(54.0, "Right")
    s.jump(55.2)                 # onto the ledge
    s.release(56.1, "Right")
    t = 56.5
    while t < 115:
        s.shoot(t)
        t += 0.45
    replay(name, s.events(), time_used, stars=stars)
