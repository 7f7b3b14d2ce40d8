"""Timed courses: a level built section by section with the replay that plays it.

Each section adds terrain and objects and, for the replay, one step: a place where the player must
be at rest before the step's input runs (against a wall, loaded in a cannon, riding a raft to its
bank), and the input, timed from the step's moment. `tune` plays the replay at the three frame
times CI uses and moves every step's moment to a fixed margin after the latest of the three
arrivals, so no press sits on a knife edge. The tuned moments are kept in the level's script.

Run a level's script alone to rewrite its scene and replay from the kept moments; `--check` also
plays the replay at every frame time and keeps the range of time used. `--tune` reads the player's
position from lines "TRACE <seconds> <x> <y> ..." that the game prints to its error stream when
the CH2C_TRACE variable is set; a build without that print cannot tune."""
import json, os, re, subprocess, sys
from level import Level, Script, ROOT

FRAME_TIMES = (0.02, 0.0166667, 0.0138889)
MARGIN = 0.6       # seconds at rest before a step's input
SETTLE = 0.15      # seconds the player must stay inside a step's box to count as arrived
HALF_WIDTH = 0.4   # the player's half width: where it rests against a wall
FEET = 0.7         # from the player's centre down to its feet


class Step:
    def __init__(self, label, box, actions, settle=SETTLE, margin=MARGIN):
        self.label, self.box, self.actions, self.settle, self.margin = label, box, actions, settle, margin


class Course:
    def __init__(self, name, width, height, script):
        self.L = Level(name, width, height)
        self.name, self.script_path = name, script
        self.steps = []
        self.start_actions = [(0.0, "press", "Right")]

    # --- steps -----------------------------------------------------------------------------
    def step(self, label, box, actions, settle=SETTLE, margin=MARGIN):
        self.steps.append(Step(label, box, actions, settle, margin))

    def passing(self, label, x, floor_y, actions):
        """The player runs past x on the floor top floor_y; the actions follow at once."""
        self.step(label, (x, x + 3, floor_y + FEET - 0.3, floor_y + FEET + 0.3), actions, 0.0, 0.0)

    def at_wall(self, label, wall_x, floor_y, actions):
        """The player rests against the wall whose left face is wall_x, on the floor top floor_y."""
        x = wall_x - HALF_WIDTH
        self.step(label, (x - 0.25, x + 0.05, floor_y + FEET - 0.3, floor_y + FEET + 0.3), actions)

    def at_exit(self, label, x, floor_y):
        """The last step: the player reaches the exit gate; Right is let go."""
        self.step(label, (x - 1.5, x + 1.5, floor_y + FEET - 0.5, floor_y + FEET + 1.5), [(0.5, "release", "Right")])

    # --- replay ----------------------------------------------------------------------------
    def events(self, times, start=2.5):
        s = Script()
        for dt, kind, btn in self.start_actions:
            s.ev.append((start + dt, kind, btn))
        for step, t in zip(self.steps, times):
            for dt, kind, btn in step.actions:
                s.ev.append((t + dt, kind, btn))
        return s.events()

    def write_replay(self, times, time_used=None):
        ev = [{"t": round(t, 3), kind: btn} for t, kind, btn in self.events(times)]
        expect = {"scene": self.name, "state": "End", "win": True}
        if time_used: expect["timeUsed"] = time_used
        path = f'{ROOT}/assets/replays/{self.name}.json'
        open(path, 'w').write(json.dumps({"frameTime": 0.0166667, "expect": expect, "events": ev}, indent=2) + '\n')
        subprocess.run(['python3', f'{ROOT}/tools/jsonfmt.py', path], check=True)

    # --- tuning ----------------------------------------------------------------------------
    def play(self, dt, until=None):
        env = dict(os.environ, CH2C_TRACE="1")
        frames = ['--frames', str(int(until / dt))] if until else []
        out = subprocess.run([f'{ROOT}/build/ci/app/platformer', '--headless', '--scene', self.name, '--replay',
                              f'{ROOT}/assets/replays/{self.name}.json', '--dt', str(dt), '--data-dir',
                              f'/tmp/course-{self.name}-{dt}'] + frames, capture_output=True, text=True, env=env, cwd=ROOT)
        trace = []
        for line in out.stderr.splitlines():
            if line.startswith('TRACE'):
                p = line.split()
                trace.append((float(p[1]), float(p[2]), float(p[3])))
        duration = None
        for line in out.stderr.splitlines():
            m = re.search(r'duration: (\d+)', line)
            if m: duration = int(m.group(1))
        return out.returncode, trace, duration, out.stdout + out.stderr

    @staticmethod
    def arrival(trace, box, after, settle=SETTLE):
        x0, x1, y0, y1 = box
        since = None
        for t, x, y in trace:
            if t < after - 0.3: continue
            if x0 <= x <= x1 and y0 <= y <= y1 and (since is None or abs(x - since[1]) < 0.05):
                if since is None: since = (t, x)
                if t - since[0] >= settle: return since[0]
            else:
                since = (t, x) if x0 <= x <= x1 and y0 <= y <= y1 else None
        return None

    def tune(self, times, rounds=120):
        times = list(times) + [None] * (len(self.steps) - len(times))
        last = 2.5
        for i, t in enumerate(times):
            if t is None: times[i] = last + 3.0
            last = times[i]
        done = 0  # the steps before this one keep their moments
        for _ in range(rounds):
            self.write_replay(times)
            self.save_times(times)
            until = times[done] + 14 if done < len(times) - 1 else None
            runs = {dt: self.play(dt, until) for dt in FRAME_TIMES}
            changed = False
            prev = times[done - 1] if done else 2.5
            for i, step in enumerate(self.steps):
                if i < done: continue
                if until and times[i] > until - 2:
                    changed = True
                    break
                arr = [self.arrival(runs[dt][1], step.box, prev, step.settle) for dt in FRAME_TIMES]
                if None in arr:
                    late = [dt for dt, a in zip(FRAME_TIMES, arr) if a is None]
                    # give a missing arrival more time: it may only be late
                    if times[i] - prev < 25:
                        d = 2.0
                        times = times[:i] + [x + d for x in times[i:]]
                        changed = True
                        print(f'step {i} {step.label}: no arrival at {late}; pushed back', file=sys.stderr)
                        break
                    print(f'step {i} {step.label}: never arrives at {late}', file=sys.stderr)
                    self.report(runs, prev)
                    return times, False
                want = round(max(arr) + step.margin, 2)
                if abs(want - times[i]) > (0.08 if step.margin else 0.03):
                    d = want - times[i]
                    times = times[:i] + [x + d for x in times[i:]]
                    changed = True
                    print(f'step {i} {step.label}: arrivals {arr} -> moment {want}', file=sys.stderr)
                    break
                prev = times[i]
                done = i + 1
            if not changed and until:
                done = len(times) - 1
                continue
            if not changed:
                ok = all(runs[dt][0] == 0 for dt in FRAME_TIMES)
                print('durations', {dt: runs[dt][2] for dt in FRAME_TIMES}, 'won' if ok else 'NOT WON', file=sys.stderr)
                if not ok:
                    self.report(runs, prev)
                return times, ok
        return times, False

    def report(self, runs, after):
        for dt, (rc, trace, dur, out) in runs.items():
            tail = [s for s in trace if s[0] >= after - 1][:200:4]
            print(f'dt {dt} rc {rc}: ' + ' '.join(f'{t:.1f}:{x:.1f},{y:.1f}' for t, x, y in tail), file=sys.stderr)
            print('\n'.join(out.splitlines()[-3:]), file=sys.stderr)

    def save_times(self, times):
        src = open(self.script_path).read()
        src = re.sub(r'^TIMES = \[.*?\]$', 'TIMES = [' + ', '.join(f'{t:.2f}' for t in times) + ']', src,
                     flags=re.M | re.S)
        open(self.script_path, 'w').write(src)

    def finish(self, times, start, time_used=None):
        """Writes the scene and the replay; --tune tunes and saves the step moments, --check plays the
        replay at every frame time and saves the range of time used."""
        self.L.write(start)
        if '--tune' in sys.argv:
            times, ok = self.tune(times)
            self.save_times(times)
        durations = []
        self.write_replay(times, time_used)
        if '--check' in sys.argv or '--tune' in sys.argv:
            for dt in FRAME_TIMES:
                rc, _, dur, out = self.play(dt)
                durations.append(dur)
                print(dt, rc, dur, out.splitlines()[-1] if out else '', file=sys.stderr)
            if all(d is not None for d in durations):
                used = [max(60, min(durations) - 4), min(120, max(durations) + 4)]
                self.write_replay(times, used)
                src = open(self.script_path).read()
                src = re.sub(r'^TIME_USED = .*$', f'TIME_USED = {used}', src, flags=re.M)
                open(self.script_path, 'w').write(src)
                print('timeUsed', used, file=sys.stderr)
