"""Helpers shared by the first chapter's level scripts: a replay that declares the seconds of the
time limit it uses, and a trace of a replay played headless to check where the player went."""
import json, os, subprocess
from level import ROOT

def timed_replay(name, events, time_used, frame_time=0.0166667):
    """Writes assets/replays/NAME.json: the win, with the whole seconds used within time_used."""
    ev = [{"t": round(t, 3), kind: btn} for t, kind, btn in events]
    expect = {"scene": name, "state": "End", "win": True, "timeUsed": list(time_used)}
    path = f'{ROOT}/assets/replays/{name}.json'
    open(path, 'w').write(json.dumps({"frameTime": frame_time, "expect": expect, "events": ev}, indent=2) + '\n')
    subprocess.run(['python3', f'{ROOT}/tools/jsonfmt.py', path], check=True)
