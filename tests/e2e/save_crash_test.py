#!/usr/bin/env python3
"""Crash safety of saves: seeded headless autoplay runs that share one --save-dir are killed with
SIGKILL at random moments. After every kill each save file must be a complete store (the version
before the kill or a complete new one), the saved high score must never go down, nothing may be
set aside as corrupt, and temporary files must not pile up: at most the one an interrupted write
left, which the next start removes.

usage: save_crash_test.py VEXLO [TRIALS] [--seed N]   (default 5 trials, seed 1)
"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
VEXLO = ARGS[0]
TRIALS = int(ARGS[1]) if len(ARGS) > 1 else 5
SEED = int(sys.argv[sys.argv.index("--seed") + 1]) if "--seed" in sys.argv else 1
STORES = ("savegame.json", "settings.json")
ALLOWED = set(STORES) | {name + ".tmp" for name in STORES}
TYPES = {"bool", "int", "long", "float", "string", "record", "list"}
HIGH_SCORE_KEY = "OLHighScore"


def check_store(path):
    """The store's values when the file is a complete, well-formed store; else raises ValueError."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    store = json.loads(text)  # a torn write fails here
    if not isinstance(store, dict):
        raise ValueError("top level is not an object")
    for key, entry in store.items():
        if not isinstance(entry, dict) or entry.get("type") not in TYPES or "value" not in entry:
            raise ValueError(f"key {key!r} is not a typed value")
    return store, text


def run(args, kill_after):
    """Starts the game, kills it after `kill_after` wall seconds (None: lets it finish)."""
    err = tempfile.TemporaryFile(mode="w+")
    proc = subprocess.Popen([VEXLO] + args, stdout=subprocess.DEVNULL, stderr=err, text=True)
    if kill_after is None:
        proc.wait()
    else:
        try:
            proc.wait(timeout=kill_after)
        except subprocess.TimeoutExpired:
            os.kill(proc.pid, signal.SIGKILL)
            proc.wait()
    err.seek(0)
    return proc.returncode, err.read()


def main():
    rng = random.Random(SEED)
    save = tempfile.mkdtemp(prefix="vexlo-crash-")
    best_high = 0
    previous = {}
    changes = 0
    killed = 0
    problems = []
    for trial in range(TRIALS):
        # Every fourth kill comes during start-up, when the stores are loaded and stale files cleaned.
        delay = rng.uniform(0.0, 0.15) if trial % 4 == 3 else rng.uniform(0.2, 4.0)
        args = ["--headless", "--autoplay", "--seconds", "900", "--seed", str(rng.randrange(1, 100000)),
                "--save-dir", save, "--quiet"]
        code, err = run(args, delay)
        killed += code == -signal.SIGKILL
        if code not in (0, -signal.SIGKILL):
            problems.append(f"trial {trial}: exit status {code}: {err[-500:]}")
        names = set(os.listdir(save))
        stray = sorted(names - ALLOWED)
        if stray:
            problems.append(f"trial {trial}: unexpected files {stray}")
        for name in STORES:
            path = os.path.join(save, name)
            if not os.path.exists(path):
                continue
            try:
                store, text = check_store(path)
            except (ValueError, UnicodeDecodeError) as e:
                problems.append(f"trial {trial}: {name} is not a complete store ({e})")
                continue
            # Every completed write is a rename onto the name, so a new inode means a new version.
            version = (os.stat(path).st_ino, text)
            if previous.get(name) not in (None, version):
                changes += 1
            previous[name] = version
            if name == "savegame.json" and HIGH_SCORE_KEY in store:
                high = store[HIGH_SCORE_KEY]["value"]
                if high < best_high:
                    problems.append(f"trial {trial}: high score went down from {best_high} to {high}")
                best_high = max(best_high, high)
        if "corrupt" in err:
            problems.append(f"trial {trial}: a store was reported corrupt: {err[-500:]}")

    # A clean run afterwards loads what the kills left and removes any interrupted write.
    code, err = run(["--headless", "--seconds", "2", "--save-dir", save, "--quiet"], None)
    if code != 0:
        problems.append(f"the clean run exited with {code}: {err[-500:]}")
    left = sorted(n for n in os.listdir(save) if n.endswith(".tmp") or ".corrupt-" in n)
    if left:
        problems.append(f"left after a clean start: {left}")

    print(f"save crash test: {TRIALS} trials, {killed} killed, {changes} new file versions seen, "
          f"high score {best_high}, save dir {save}")
    if problems:
        for p in problems:
            print("FAIL:", p)
        return 1
    shutil.rmtree(save, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
