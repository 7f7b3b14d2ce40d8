"""Timed courses: a level built section by section with the replay that plays it.

Each section adds terrain and objects and, for the replay, one step: a place where the player must
be (against a wall, loaded in a cannon, riding a raft to its bank, running past a gap) before the
step's input runs, and the input, timed from the step's moment. The moments are kept in the level's
script (TIMES), one per step.

Run a level's script alone to rewrite its scene and replay from the kept moments. `--check` also
plays the replay at the three frame times CI uses, keeps the range of time used (TIME_USED) and
prints the stars each run took. `--slack` plays it again with each step's input (and every later
one with it) moved SLACK seconds earlier and later, and names every step whose input then fails at
some frame time: such a press sits on a knife edge (a stop on a short raft may only have a window
of a few tenths of a second; keep its moment in the window's middle). The game prints no
positions, so both read only what a headless replay run leaves: its exit code, the level's
"duration: N" line and the stars in the saved settings."""
import os, re, shutil, sqlite3, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor
from level import Level, Script, replay, ROOT

FRAME_TIMES = (0.02, 0.0166667, 0.0138889)
SLACK = 0.25       # seconds a step's input may move either way and still win
PLAYS_AT_ONCE = 6  # headless runs in parallel on a shared machine


class Step:
    def __init__(self, label, actions):
        self.label, self.actions = label, actions


class Course:
    def __init__(self, name, width, height, script):
        self.L = Level(name, width, height)
        self.name, self.script_path = name, script
        self.stars = None  # the stars the replay takes, declared by finish
        self.steps = []
        self.start_actions = [(0.0, "press", "Right")]

    # --- steps: the methods name the place the player is in when the input runs ---------------
    def step(self, label, actions):
        self.steps.append(Step(label, actions))

    def passing(self, label, actions):
        """The player runs past a place on the floor; the actions follow at once."""
        self.step(label, actions)

    def at_wall(self, label, actions):
        """The player rests against a wall."""
        self.step(label, actions)

    def at_exit(self, label):
        """The last step: the player reaches the exit gate; Right is let go."""
        self.step(label, [(0.5, "release", "Right")])

    # --- replay ----------------------------------------------------------------------------
    def events(self, times, start=2.5):
        s = Script()
        for dt, kind, btn in self.start_actions:
            s.ev.append((start + dt, kind, btn))
        for step, t in zip(self.steps, times):
            for dt, kind, btn in step.actions:
                s.ev.append((t + dt, kind, btn))
        return s.events()

    def write_replay(self, times, time_used=None, path=None):
        replay(self.name, self.events(times), time_used, path=path, stars=self.stars)

    def play(self, dt, replay_path=None):
        """Plays the replay headless at frame time dt on a fresh data folder: (exit code, seconds
        used or None, the stars taken as read from the saved settings, output)."""
        path = replay_path or f'{ROOT}/assets/replays/{self.name}.json'
        data = tempfile.mkdtemp(prefix=f'course-{self.name}-')
        out = subprocess.run([f'{ROOT}/build/ci/app/platformer', '--headless', '--scene', self.name, '--replay',
                              path, '--dt', str(dt), '--data-dir', data], capture_output=True, text=True, cwd=ROOT,
                             env=dict(os.environ, PLATFORMER_ASSETS=f'{ROOT}/assets'))
        duration = None
        for line in (out.stdout + out.stderr).splitlines():
            m = re.search(r'duration: (\d+)', line)
            if m: duration = int(m.group(1))
        stars = []
        if os.path.exists(f'{data}/settings.sqlite'):
            with sqlite3.connect(f'{data}/settings.sqlite') as db:
                stars = sorted(k.removeprefix(f'{self.name}-') for (k,) in
                               db.execute('SELECT key FROM settings WHERE key LIKE ?', (f'{self.name}-star%',)))
        shutil.rmtree(data, ignore_errors=True)
        return out.returncode, duration, stars, out.stdout + out.stderr

    # --- checks ----------------------------------------------------------------------------
    def slack(self, times):
        """Names the steps whose input fails when it and the later ones move SLACK seconds either
        way; True if none."""
        trials = []
        folder = tempfile.mkdtemp(prefix=f'course-{self.name}-slack-')
        for i in range(len(self.steps)):
            for d in (-SLACK, SLACK):
                moved = times[:i] + [t + d for t in times[i:]]
                trial = f'{folder}/{i}-{"early" if d < 0 else "late"}.json'
                self.write_replay(moved, path=trial)
                trials += [(i, d, trial, dt) for dt in FRAME_TIMES]
        with ThreadPoolExecutor(PLAYS_AT_ONCE) as pool:
            results = list(pool.map(lambda t: self.play(t[3], t[2])[0], trials))
        shutil.rmtree(folder)
        failed = {}
        for (i, d, trial, dt), rc in zip(trials, results):
            if rc != 0: failed.setdefault((i, d), []).append(dt)
        for (i, d), dts in sorted(failed.items()):
            print(f'step {i} {self.steps[i].label}: {d:+.2f} s fails at frame times {dts}', file=sys.stderr)
        return not failed

    def finish(self, times, start, time_used=None, stars=None):
        """Writes the scene and the replay; --check plays the replay at every frame time and saves
        the range of time used; --slack checks that no step's input sits on a knife edge."""
        assert len(times) == len(self.steps), f'{len(times)} moments for {len(self.steps)} steps'
        self.stars = stars
        self.L.write(start)
        self.write_replay(times, time_used)
        if '--check' in sys.argv:
            with ThreadPoolExecutor(len(FRAME_TIMES)) as pool:
                runs = list(pool.map(self.play, FRAME_TIMES))
            durations = [dur for _, dur, _, _ in runs]
            for dt, (rc, dur, stars, out) in zip(FRAME_TIMES, runs):
                print(dt, rc, dur, 'stars', stars, out.splitlines()[-1] if out else '', file=sys.stderr)
            if None not in durations:
                used = [max(60, min(durations) - 4), min(120, max(durations) + 4)]
                self.write_replay(times, used)
                src = open(self.script_path).read()
                src = re.sub(r'^TIME_USED = .*$', f'TIME_USED = {used}', src, flags=re.M)
                open(self.script_path, 'w').write(src)
                print('timeUsed', used, file=sys.stderr)
        if '--slack' in sys.argv:
            print('no knife edge' if self.slack(times) else 'knife edges above', file=sys.stderr)
