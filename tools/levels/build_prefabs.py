import json, subprocess
import os
A = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), 'assets')
def w(path, obj):
    open(path,'w').write(json.dumps(obj, indent=2)+'\n')
    subprocess.run(['python3',os.path.join(os.path.dirname(A), 'tools', 'jsonfmt.py'),path],check=True)
def sprite(name, size, color, shape='rect'):
    """A plain-shape sprite; one that tools/make_sprites.py has since drawn (it names its image) is
    left as it is."""
    path = f'{A}/sprites/{name}.json'
    if os.path.exists(path) and "image" in json.load(open(path)):
        return
    w(path, {"size": size, "color": color, "shape": shape})
def P(name, obj):
    w(f'{A}/prefabs/{name}.json', obj)
def audio(id_):
    return {"id": id_, "name": "Audio", "components": [{"type": "AudioSource", "playOnAwake": False, "outputGroup": "Sfx"}, {"type": "SimpleAudio"}]}
def sr(s, order=3, layer=None):
    d = {"type": "SpriteRenderer", "sprite": s, "sortingOrder": order}
    if layer: d["sortingLayerName"] = layer
    return d
def ev(target, comp, method):
    return [{"target": target, "component": comp, "method": method}]
hurt = lambda kind="Object", dmg=1: {"type": "DamageOnTouch", "damageType": kind, "damage": dmg, "lostLifeWhenDie": True, "layerToDamage": ["Character"]}

sprite('mech_platform', [3, 0.5], '#8D6E63')
sprite('mech_platform_small', [2, 0.5], '#8D6E63')
sprite('mech_gear', [1.6, 1.6], '#9E9E9E', 'circle')
sprite('mech_plate', [1.2, 0.25], '#FFB300')
sprite('mech_plate_base', [1.4, 0.15], '#5D4037')
sprite('mech_lever_stick', [0.15, 1.0], '#795548')
sprite('mech_lever_base', [0.8, 0.3], '#424242')
sprite('mech_spike_head', [0.8, 0.8], '#B0BEC5', 'triangle')
sprite('mech_brick', [1, 1], '#C0582B')
sprite('mech_brick_crumble', [1, 1], '#A1887F')
sprite('mech_crate', [1, 1], '#B5835A')
sprite('mech_water', [4, 1.8], '#2E86DE')
sprite('mech_spring', [1.2, 0.3], '#E53935')
sprite('mech_spring_coil', [0.8, 0.3], '#EEEEEE')
sprite('mech_fan', [2, 0.4], '#607D8B')
sprite('mech_log', [0.95, 0.5], '#A0522D')
sprite('mech_raft', [3, 0.4], '#8B5A2B')
sprite('mech_chain_link', [0.2, 0.5], '#757575')
sprite('mech_chain_ball', [0.9, 0.9], '#37474F', 'circle')
sprite('mech_blade', [3, 0.3], '#CFD8DC')
sprite('mech_pinata', [1.0, 1.0], '#EC407A', 'triangle')
sprite('mech_confetti', [1.2, 1.2], '#FFEB3B', 'circle')
sprite('mech_lamp', [0.4, 0.4], '#FFF59D', 'circle')
sprite('mech_anchor', [0.3, 0.3], '#212121')

# A moving platform: set "pointParent" to a path object of waypoints in the scene.
for name, mover in [('MovingPlatform', 'AutoMoving'), ('SwitchPlatform', 'TriggerMoving')]:
    m = {"type": mover, "target": "platform", "speed": 2, "reserveSpeed": 2, "startAtFirstPoint": True, "simpleAudio": "audio"}
    if mover == 'AutoMoving':
        m.update({"openEnded": True, "autoMove": True, "stepStartDelay": 0.5, "movingSound": "mech_move"})
    else:
        m.update({"stopSound": "mech_stop"})
    P(name, {"id": "platform", "name": name, "layer": "Ground", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [3, 0.5], "friction": 0.8},
        sr('mech_platform'), {"type": "Platform"}, m], "children": [audio("audio")]})
P('GearSaw', {"id": "saw", "name": "GearSaw", "layer": "Trigger", "components": [
    {"type": "CircleCollider2D", "radius": 0.7, "isTrigger": True}, hurt(),
    {"type": "AutoMovingPivotRotating", "target": "saw", "pivotGear": "gear", "speed": 3, "reserveSpeed": 3,
     "openEnded": True, "autoMove": True, "startAtFirstPoint": True}],
    "children": [{"id": "gear", "name": "Gear", "components": [sr('mech_gear', 4)]}]})
P('PressurePlate', {"id": "plate", "name": "PressurePlate", "layer": "Trigger", "components": [
    {"type": "BoxCollider2D", "size": [1.2, 0.6], "offset": [0, 0.3], "isTrigger": True},
    {"type": "StandUpSwitch", "duration": 0.15, "switchObj": "handle", "off": "off", "on": "on", "simpleAudio": "audio"},
    {"type": "ObjectTrigger", "triggerEnter2DEvent": ev("plate", "StandUpSwitch", "TriggerEnter"),
     "triggerExit2DEvent": ev("plate", "StandUpSwitch", "TriggerExit")}],
    "children": [{"name": "Base", "position": [0, 0.07, 0], "components": [sr('mech_plate_base', 2)]},
                 {"id": "handle", "name": "Handle", "components": [sr('mech_plate', 3)]},
                 {"id": "off", "name": "Off", "position": [0, 0.25, 0]}, {"id": "on", "name": "On", "position": [0, 0.1, 0]},
                 {"id": "audio", "name": "Audio", "components": [{"type": "AudioSource", "playOnAwake": False, "outputGroup": "Sfx", "clip": "mech_click"}, {"type": "SimpleAudio"}]}]})
P('Lever', {"id": "lever", "name": "Lever", "layer": "Trigger", "components": [
    {"type": "BoxCollider2D", "size": [0.8, 1.2], "offset": [0, 0.6], "isTrigger": True},
    {"type": "JoySwitch", "duration": 0.25, "switchObj": "stick", "offAngle": 35, "onAngle": -35},
    {"type": "ObjectTrigger", "triggerEnter2DEvent": ev("lever", "JoySwitch", "TriggerEnter")}],
    "children": [{"name": "Base", "position": [0, 0.15, 0], "components": [sr('mech_lever_base', 3)]},
                 {"id": "stick", "name": "Stick", "position": [0, 0.2, 0], "children": [
                     {"name": "Handle", "position": [0, 0.5, 0], "components": [sr('mech_lever_stick', 2)]}]}]})
P('LungingTrap', {"id": "trap", "name": "LungingTrap", "components": [
    {"type": "SkeletonAnimation", "skeletonData": "trap", "animationName": "idle", "loop": True, "sortingOrder": 5},
    {"type": "LineRenderer", "width": 0.1, "color": "#5D4037"},
    {"type": "MovingAnim", "anim": "trap", "attackAnim": "attack", "idleAnim": "idle", "prepareAnim": "prepare",
     "activeDelay": 0.5, "idleDuration": 1.5, "prepareDuration": 0.5, "moveSpeed": 8, "target": "head",
     "start": "start", "end": "end", "line": "trap", "simpleAudio": "audio", "attackSound": "mech_attack"}],
    "children": [{"id": "start", "name": "Start", "position": [0, -0.6, 0]}, {"id": "end", "name": "End", "position": [0, 0.5, 0]},
                 {"id": "head", "name": "Head", "layer": "Trigger", "position": [0, -0.6, 0], "components": [
                     sr('mech_spike_head', 4), {"type": "BoxCollider2D", "size": [0.7, 0.7], "isTrigger": True}, hurt()]},
                 audio("audio")]})
def brick(name, comp, spr, extra, items=True, look_child=False):
    # A crumbling brick's sprite sits on a child of the block, so its shake leaves the block level.
    # Its top corners are cut a little, so a player running across a row of them slides over the
    # joints instead of catching on the next block's corner.
    shape = ({"type": "PolygonCollider2D", "points": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.47], [0.47, 0.5], [-0.47, 0.5], [-0.5, 0.47]]}
             if look_child else {"type": "BoxCollider2D", "size": [1, 1]})
    icon = {"id": "icon", "name": "Icon", "layer": "Ground", "components": [
        shape,
        {"type": "ObjectCollision", "collisionEnter2DEvent": ev("brick", comp, "OnCharacterCollide") + ev("brick", comp, "OnBulletHit")}]}
    if look_child:
        icon["children"] = [{"name": "Look", "components": [sr(spr, 3)]}]
    else:
        icon["components"].insert(0, sr(spr, 3))
    children = [
        icon,
        {"id": "burst", "name": "Burst", "active": False, "components": [
            {"type": "ParticleSystem", "looping": False, "duration": 0.5, "emissionRate": 0, "bursts": [{"time": 0, "count": 12}],
             "startColor": "#C0582B", "startSize": 0.2, "startSpeed": 4, "gravityModifier": 1, "spreadAngle": 120}]},
        {"id": "dust", "name": "Dust", "components": [{"type": "ParticleSystem", "emissionRate": 0, "startSize": 0.1, "startColor": "#D7CCC8", "startSpeed": 1}]},
        audio("audio")]
    if items:
        children.append({"id": "spawner", "name": "Spawner", "position": [0, 0.8, 0], "components": [
            {"type": "SpawnBouncyItem", "itemType": "Coin", "dropData": "DropItemData", "force": 2.5, "simpleAudio": "audio", "spawnSound": "item_pickup"}]})
    c = {"type": comp, "icon": "icon", "breakEffect": "burst", "breakDelayEffect": "dust", "respawnEffect": "dust",
         "layerToCollide": ["Character"], "bulletLayer": ["Bullet"], "simpleAudio": "audio",
         "shakingSound": "mech_shake", "breakSound": "mech_break"}
    c.update(extra)
    P(name, {"id": "brick", "name": name, "components": [c], "children": children})
brick('Brick', 'Brick', 'mech_brick', {"numberOfItem": 3, "breakDelay": 0.2, "resetOnPlayerRevive": True, "spawnDelay": 1})
brick('CrumbleBrick', 'BrokenBrick', 'mech_brick_crumble', {"breakDelay": 0.6, "autoRespawn": True, "spawnDelay": 3}, items=False,
      look_child=True)
P('Crate', {"name": "Crate", "layer": "Ground", "components": [
    {"type": "Rigidbody2D", "mass": 1, "freezeRotation": True}, {"type": "BoxCollider2D", "size": [1, 1], "friction": 0.6},
    sr('mech_crate', 3, 'Item'), {"type": "Box"}]})
P('WaterPool', {"name": "WaterPool", "layer": "Water", "components": [
    {"type": "BoxCollider2D", "size": [4, 1.8], "offset": [0, -1.1], "isTrigger": True},
    {"type": "BuoyancyEffector2D", "surfaceLevel": 0, "density": 2.5, "linearDrag": 3},
    {"type": "Water"}, hurt("Water", 99)],
    "children": [{"name": "Surface", "position": [0, -1.1, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "mech_water", "color": "#2E86DECC", "sortingLayerName": "Foreground"}]}]})
P('Cannon', {"id": "cannon", "name": "Cannon", "layer": "Trigger", "components": [
    {"type": "SkeletonAnimation", "skeletonData": "cannon", "animationName": "idle", "loop": True, "sortingOrder": 2},
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": True},
    {"type": "Cannon", "icon": "barrel", "characterContainer": "mouth", "startAngle": 45, "curvePath": True, "shootForce": 14,
     "layerCollider": ["Character"], "animation": "cannon", "simpleAudio": "audio", "shootSound": "mech_cannon"},
    {"type": "ObjectTrigger", "triggerEnter2DEvent": ev("cannon", "Cannon", "OnTrigger"), "triggerExit2DEvent": ev("cannon", "Cannon", "OnExit")}],
    "children": [{"id": "barrel", "name": "Barrel", "children": [
        {"name": "Tube", "position": [0.5, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "mech_platform_small", "color": "#37474F", "sortingOrder": 3}]},
        {"id": "mouth", "name": "Mouth"}]}, audio("audio")]})
P('Spring', {"id": "spring", "name": "Spring", "layer": "Ground", "components": [
    {"type": "BoxCollider2D", "size": [1.2, 0.3], "offset": [0, 0.15]},
    {"type": "Spring", "force": [0, 20], "obj": "pad", "spring": "coil", "simpleAudio": "audio", "springSound": "mech_spring"},
    {"type": "ObjectCollision", "collisionEnter2DEvent": ev("spring", "Spring", "OnObjectCollision")}],
    "children": [{"id": "pad", "name": "Pad", "position": [0, 0.15, 0], "components": [sr('mech_spring', 3)]},
                 {"id": "coil", "name": "Coil", "position": [0, 0.05, 0], "components": [sr('mech_spring_coil', 2)]}, audio("audio")]})
P('Fan', {"id": "fan", "name": "Fan", "layer": "Water", "components": [
    {"type": "BoxCollider2D", "isTrigger": True}, {"type": "BuoyancyEffector2D", "density": 3, "linearDrag": 2},
    {"type": "Fan", "width": 2, "height": 8, "boxCollider2D": "fan", "effector": "fan",
     "particleSystem1": "air1", "particleSystem2": "air2", "particleSystem3": "air3"}],
    "children": [{"name": "Body", "layer": "Ground", "position": [0, 0.2, 0], "components": [sr("mech_fan", 3)]},
                 {"id": "air1", "name": "Air1", "components": [{"type": "ParticleSystem", "emissionRate": 2, "startSpeed": 0, "startColor": "#FFFFFF22"}]},
                 {"id": "air2", "name": "Air2", "components": [{"type": "ParticleSystem", "emissionRate": 8, "startSpeed": 6, "spreadAngle": 5, "startSize": 0.08, "startColor": "#E0F7FA"}]},
                 {"id": "air3", "name": "Air3", "components": [{"type": "ParticleSystem", "emissionRate": 3, "startSpeed": 3, "spreadAngle": 10, "startSize": 0.15, "startColor": "#B2EBF2"}]}]})
P('Balloon', {"id": "balloon", "name": "Balloon", "components": [
    {"type": "Rigidbody2D", "bodyType": "Static"},
    {"type": "BalloonBumBum", "layerToCollide": ["Character"], "bulletLayer": ["Bullet"], "canRespawn": True, "anim": "body",
     "bumBumFx": "pop", "respawnTime": 3, "blownDelayTime": 0.15, "simpleAudio": "audio", "breakSound": "mech_pop", "collideSound": "mech_step"}],
    "children": [{"id": "body", "name": "Body", "layer": "Ground", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "balloon", "animationName": "base", "sortingOrder": 3},
        {"type": "Rigidbody2D", "gravityScale": -0.2, "freezeRotation": True, "mass": 0.5},
        {"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 0]},
        {"type": "SpringJoint2D", "connectedBody": "balloon", "distance": 1.5, "dampingRatio": 0.2, "frequency": 2},
        {"type": "ObjectCollision", "collisionEnter2DEvent": ev("balloon", "BalloonBumBum", "OnCharacterJumpOn") + ev("balloon", "BalloonBumBum", "OnCharacterCollide") + ev("balloon", "BalloonBumBum", "OnBulletHit")}]},
                 {"id": "pop", "name": "Pop", "active": False, "components": [
                     {"type": "ParticleSystem", "looping": False, "duration": 0.4, "playOnAwake": False, "emissionRate": 0,
                      "bursts": [{"time": 0, "count": 10}], "startColor": "#E8414B", "startSize": 0.15, "startSpeed": 3}]},
                 {"name": "Anchor", "components": [sr('mech_anchor', 2)]}, audio("audio")]})
P('Pinata', {"id": "pinata", "name": "Pinata", "layer": "Trigger", "components": [
    {"type": "CircleCollider2D", "radius": 0.6, "isTrigger": True},
    {"type": "MovingSine", "target": "pinata", "speed": 1.5, "reserveSpeed": 1.5, "autoMove": True, "rangeY": 1, "frequency": 4},
    {"type": "Pinata", "layerToTrigger": ["Character", "Bullet"], "display": "display", "confettiFx": "confetti", "spawn": "spawner",
     "coinAmount": 5, "simpleAudio": "audio", "explosionSound": "mech_pop"}],
    "children": [{"id": "display", "name": "Display", "components": [sr('mech_pinata', 4)]},
                 {"id": "confetti", "name": "Confetti", "active": False, "components": [sr('mech_confetti', 3), {"type": "AutoDestroyAfterTime", "time": 0.6}]},
                 {"id": "spawner", "name": "Spawner", "components": [{"type": "SpawnBouncyItem", "itemType": "Coin", "dropData": "DropItemData", "force": 3}]},
                 audio("audio")]})
logs = []
for i in range(5):
    logs.append({"name": f"Log{i}", "layer": "Ground", "position": [i - 2, 0, 0], "components": [
        {"type": "Rigidbody2D", "mass": 2, "freezeRotation": True, "linearDrag": 1},
        {"type": "BoxCollider2D", "size": [0.98, 0.5], "friction": 0.8}, sr("mech_log", 3),
        {"type": "WoodenBridgeLog", "waterLayer": ["Water"], "playerLayer": ["Character"]}]})
P('LogBridge', {"name": "LogBridge", "components": [
    {"type": "WoodenBridge", "simpleAudio": "audio", "splashSound": "mech_splash", "playerOn": "mech_step"}],
    "children": logs + [audio("audio")]})
P('Raft', {"id": "raft", "name": "Raft", "layer": "Ground", "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "useFullKinematicContacts": True},
    {"type": "BoxCollider2D", "size": [3, 0.4], "friction": 0.8}, sr('mech_raft', 3), {"type": "Platform"},
    {"type": "WoodenRaft", "waterLayer": ["Water"], "playerLayer": ["Character"], "playerStepOn": "mech_step"},
    {"type": "AutoMoving", "target": "raft", "speed": 1.5, "reserveSpeed": 1.5, "openEnded": True, "autoMove": True,
     "startAtFirstPoint": True, "stepStartDelay": 1}]})
links = []
prev = "anchor"
for i in range(4):
    lid = f"link{i}"
    comps = [{"type": "Rigidbody2D", "mass": 0.3, "angularDrag": 0.5}, {"type": "BoxCollider2D", "size": [0.2, 0.5]},
             {"type": "HingeJoint2D", "connectedBody": prev, "anchor": [0, 0.25]}, sr('mech_chain_link', 3)]
    links.append({"id": lid, "name": f"Link{i}", "layer": "Trigger", "position": [0, -0.5 * i - 0.25, 0], "components": comps})
    prev = lid
links.append({"id": "ball", "name": "Ball", "layer": "Trigger", "position": [0, -2.4, 0], "components": [
    {"type": "Rigidbody2D", "mass": 1.5}, {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
    {"type": "HingeJoint2D", "connectedBody": prev, "anchor": [0, 0.4]}, sr('mech_chain_ball', 4), hurt()]})
P('Chain', {"id": "chain", "name": "Chain", "components": [
    {"type": "LineRenderer", "width": 0.08, "color": "#616161"},
    {"type": "JointCreator", "count": 4, "staticJoint": "anchor", "container": "links", "jointHeight": 0.5, "line": "chain",
     "simpleAudio": "audio", "chainSound": "mech_chain"}],
    "children": [{"id": "anchor", "name": "Anchor", "components": [{"type": "Rigidbody2D", "bodyType": "Static"}, sr('mech_anchor', 2)]},
                 {"id": "links", "name": "Links", "children": links}, audio("audio")]})
P('HiddenRoom', {"name": "HiddenRoom", "layer": "Trigger", "components": [
    {"type": "TileMap", "cellSize": [1, 1], "rows": ["##", "##"], "sortingLayerName": "Foreground",
     "palette": {"#": {"color": "#6D4C41"}}},
    {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": True}, {"type": "HiddenRoom", "_clip": "mech_secret"}]})
P('SwayingGrass', {"id": "grass", "name": "SwayingGrass", "layer": "Trigger", "components": [
    {"type": "SkeletonAnimation", "skeletonData": "grass", "animationName": "idle", "loop": True, "sortingOrder": 1},
    {"type": "BoxCollider2D", "size": [1, 0.6], "offset": [0, 0.3], "isTrigger": True},
    {"type": "TriggerAnim", "layerToTrigger": ["Character"], "skel": "grass", "anim": "sway", "idlePose": "idle"}]})
P('SpinningBlade', {"id": "blade", "name": "SpinningBlade", "components": [
    {"type": "AutoRotate", "target": "arm", "rotateSpeed": 1.5, "openEnded": True,
     "rotatePoints": [{"degree": -60, "stayDuration": 0.6}, {"degree": 60, "stayDuration": 0.6}]},
    {"type": "TriggerRotate"}],
    "children": [{"name": "Hub", "components": [sr('mech_anchor', 4)]},
                 {"id": "arm", "name": "Arm", "children": [
                     {"name": "Blade", "layer": "Trigger", "position": [0, -1.5, 0], "components": [
                         {"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": True}, hurt()],
                      "children": [{"name": "Edge", "components": [sr('mech_spike_head', 4), {"type": "FixRotation"}]}]}]}]})
P('Lamp', {"name": "Lamp", "components": [sr('mech_lamp', 6), {"type": "FollowTarget", "offset": [0, 1.2, 0], "freezeRotation": True}]})
P('Spikes', {"name": "Spikes", "layer": "Trigger", "components": [
    {"type": "SpriteRenderer", "sprite": "hazard_spikes", "sortingOrder": 4},
    {"type": "BoxCollider2D", "size": [0.9, 0.45], "isTrigger": True}, hurt()]})
P('CheckPoint', {"id": "checkpoint", "name": "CheckPoint", "layer": "Trigger", "components": [
    {"type": "BoxCollider2D", "size": [1, 1.4], "isTrigger": True}, {"type": "CheckPoint", "collider": "checkpoint", "sfx": "checkpoint"}],
    "children": [{"name": "Flag", "position": [0.4, 0.05, 0], "components": [{"type": "SpriteRenderer", "sprite": "checkpoint_flag", "sortingOrder": 3}]}]})
P('ExitGate', {"name": "Exit", "layer": "Trigger", "components": [
    {"type": "SpriteRenderer", "sprite": "exit_door", "sortingOrder": 2},
    {"type": "BoxCollider2D", "size": [1, 2], "isTrigger": True}, {"type": "Gate"}]})
P('DeathZone', {"name": "Hole", "layer": "Trigger", "components": [
    {"type": "BoxCollider2D", "size": [400, 2], "isTrigger": True}, hurt("Hole", 99)]})
