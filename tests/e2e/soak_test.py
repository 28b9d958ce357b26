#!/usr/bin/env python3
"""Soak run: a long seeded headless game with the bot playing, checked every simulated second.

usage: soak_test.py VEXLO [SECONDS] [--sanitized]   (default 1800: thirty simulated minutes)
--sanitized: the binary runs under AddressSanitizer, whose quarantine keeps freed memory, so the
memory check is left out.
"""
import json
import math
import subprocess
import sys
import tempfile
import time

ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
SANITIZED = "--sanitized" in sys.argv
VEXLO = ARGS[0]
SECONDS = float(ARGS[1]) if len(ARGS) > 1 else 1800.0
AI_RESPAWN_DELAY = 2.5      # a computer snake killed by the player waits this long
BOT_RESTART_DELAY = 1.0     # the bot presses play this long after the player died
SLACK = 1.5                 # dump granularity and frame rounding
MARGIN = 5.0
WARM_UP = max(SECONDS * 0.25, 120.0)  # the pools reach their working size in about two minutes


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    save = tempfile.mkdtemp(prefix="vexlo-soak-")
    dump = tempfile.NamedTemporaryFile(prefix="vexlo-soak-", suffix=".jsonl", delete=False).name
    args = [VEXLO, "--headless", "--seconds", str(SECONDS), "--seed", "11", "--autoplay", "--save-dir", save,
            "--dump", dump, "--dump-every", "60", "--quiet"]
    start = time.time()
    # stderr goes to a file: a pipe nobody reads would stall a chatty run.
    errors = tempfile.TemporaryFile(mode="w+")
    proc = subprocess.Popen(args, stderr=errors, text=True)
    samples = []
    while proc.poll() is None:
        kb = rss_kb(proc.pid)
        if kb:
            samples.append((time.time() - start, kb))
        time.sleep(0.2)
    errors.seek(0)
    err = errors.read()
    if proc.returncode != 0:
        print(err[-3000:])
        return fail(f"vexlo exited with {proc.returncode}")
    wall = time.time() - start

    problems = []
    roster = None
    dead_since = {}
    pool_after_warmup = None
    max_objects = 0
    with open(dump) as f:
        states = [json.loads(l) for l in f if l.strip()]
    if len(states) < SECONDS - 1:
        return fail(f"only {len(states)} state lines for {SECONDS} s")
    for st in states:
        t = st["time"]
        # The scoreboard ranks the roster in place: the same snakes, in any order.
        names = sorted(s["name"] for s in st["snakes"])
        if roster is None:
            roster = names
        elif names != roster:
            problems.append(f"t={t}: the roster changed")
        arena = st.get("arena", {"center": [0, 0, 0], "radius": 1e9})
        for s in st["snakes"]:
            values = [s["speed"], s["scale"], *(s["head"] or [0, 0, 0])]
            if any(not math.isfinite(v) for v in values):
                problems.append(f"t={t}: {s['name']} has a non-finite position or speed")
                continue
            x, _, z = s["head"]
            # A dead snake is parked off the arena until it comes back.
            if not s["destroyed"] and math.hypot(x - arena["center"][0], z - arena["center"][2]) > arena["radius"] + MARGIN:
                problems.append(f"t={t}: {s['name']} is outside the arena")
            key = (s["name"], s["deaths"])  # one death at a time: a snake may die again at once
            if s["destroyed"]:
                dead_since.setdefault(key, t)
                limit = (BOT_RESTART_DELAY if s["type"] == "LocalPlayer" else AI_RESPAWN_DELAY) + SLACK
                if t - dead_since[key] > limit:
                    problems.append(f"t={t}: {s['name']} has been dead since t={dead_since[key]}")
            else:
                dead_since.pop(key, None)
        if st["orbs"]["free"] > 100:
            problems.append(f"t={t}: {st['orbs']['free']} free orbs, over the quota")
        if st["errors"]:
            problems.append(f"t={t}: errors logged: {st['errors'][:3]}")
        if t >= WARM_UP:
            if pool_after_warmup is None:
                pool_after_warmup = st["objects"]
            max_objects = max(max_objects, st["objects"])
    # Dropped bodies are recycled orbs: after warm-up the pools only grow in rare peaks. A run
    # too short to have a warm-up worth the name is not judged on it.
    if SECONDS >= 2 * WARM_UP and pool_after_warmup and max_objects > pool_after_warmup * 1.25 + 50:
        problems.append(f"scene objects grew from {pool_after_warmup} to {max_objects} after warm-up")
    if len(samples) > 10 and not SANITIZED:
        quarter = samples[len(samples) // 4][1]
        last = max(kb for _, kb in samples[-5:])
        if last > quarter * 1.3 + 20000:
            problems.append(f"memory grew from {quarter} kB to {last} kB")

    kills = sum(s["kills"] for s in states[-1]["snakes"])
    print(f"soak: {SECONDS:.0f} simulated s in {wall:.1f} s wall, {len(states)} checks, {kills} kills, "
          f"{states[-1]['objects']} objects, peak RSS {max((kb for _, kb in samples), default=0)} kB")
    if problems:
        for p in problems[:30]:
            print("  " + p)
        return fail(f"{len(problems)} problems")
    print("1 passed, 0 failed")
    return 0


def fail(msg):
    print("soak: " + msg)
    print("0 passed, 1 failed")
    return 1


if __name__ == "__main__":
    sys.exit(main())
