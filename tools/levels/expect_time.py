"""Adds the seconds of the time limit a replay uses to its "expect" block."""
import json, subprocess
from level import ROOT


def expect_time_used(name, least, most):
    path = f'{ROOT}/assets/replays/{name}.json'
    data = json.load(open(path))
    data["expect"]["timeUsed"] = [least, most]
    open(path, 'w').write(json.dumps(data, indent=2) + '\n')
    subprocess.run(['python3', f'{ROOT}/tools/jsonfmt.py', path], check=True)
