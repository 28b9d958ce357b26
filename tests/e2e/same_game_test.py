#!/usr/bin/env python3
"""One seed, one game: the same seeded autoplay run in several builds gives the same dump.

Usage: same_game_test.py [--seeds 1,2,3] [--seconds 300] RUNNER [RUNNER ...]

A RUNNER is a build directory holding `vexlo` (run natively) or `vexlo.js` (run by node).
Prefix it with `?` when that build may be missing or out of date: it is then left out with a
note (out of date: older than a file of the game's sources under --sources). Every
run writes a full-precision dump with every detail; the dumps of one seed must be equal byte
for byte. With fewer than two runners there is nothing to compare and the test is skipped
(exit status 77). Prints each runner's simulation speed.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
import time

SKIP = 77


def runner_command(build_dir):
    js = os.path.join(build_dir, "vexlo.js")
    native = os.path.join(build_dir, "vexlo")
    if os.path.isfile(js):
        return ["node", "--no-experimental-fetch", js], "node " + js
    if os.path.isfile(native) and os.access(native, os.X_OK):
        return [native], native
    return None, None


def newest_source(root):
    """Modification time of the newest file the runner is built or run from."""
    newest = 0.0
    for part in ("engine", "game", "app/common", "app/headless", "app/main.cpp", "data"):
        path = os.path.join(root, part)
        if os.path.isfile(path):
            newest = max(newest, os.path.getmtime(path))
        for dirpath, _, files in os.walk(path):
            for f in files:
                newest = max(newest, os.path.getmtime(os.path.join(dirpath, f)))
    return newest


def run(command, seed, seconds, workdir):
    save_dir = os.path.join(workdir, "saves")
    dump = os.path.join(workdir, "dump.jsonl")
    os.makedirs(save_dir, exist_ok=True)
    args = command + ["--headless", "--autoplay", "--seed", str(seed), "--seconds", str(seconds),
                      "--lang", "en", "--save-dir", save_dir, "--dump", dump, "--dump-all",
                      "--dump-precision", "full", "--quiet"]
    env = dict(os.environ, ALSOFT_DRIVERS="null")
    env.pop("VEXLO_SAVE_DIR", None)
    start = time.monotonic()
    proc = subprocess.run(args, cwd=workdir, env=env, capture_output=True, text=True, timeout=1800)
    wall = time.monotonic() - start
    if proc.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} exited with {proc.returncode}:\n{proc.stderr[-2000:]}")
    with open(dump, "rb") as f:
        return f.read(), wall


def first_difference(a, b, path=""):
    """The JSON path of the first differing value and the two values."""
    if type(a) != type(b):
        return path or "/", a, b
    if isinstance(a, dict):
        for key in list(a.keys()) + [k for k in b.keys() if k not in a]:
            if key not in a or key not in b:
                return f"{path}/{key}", a.get(key, "<missing>"), b.get(key, "<missing>")
            found = first_difference(a[key], b[key], f"{path}/{key}")
            if found:
                return found
        return None
    if isinstance(a, list):
        for i, (x, y) in enumerate(zip(a, b)):
            found = first_difference(x, y, f"{path}/{i}")
            if found:
                return found
        if len(a) != len(b):
            return f"{path} (length)", len(a), len(b)
        return None
    return None if a == b else (path or "/", a, b)


def describe(name_a, dump_a, name_b, dump_b):
    lines_a = dump_a.decode("utf-8", "replace").splitlines()
    lines_b = dump_b.decode("utf-8", "replace").splitlines()
    for n, (x, y) in enumerate(zip(lines_a, lines_b), 1):
        if x == y:
            continue
        try:
            ja, jb = json.loads(x), json.loads(y)
            where, va, vb = first_difference(ja, jb) or ("(text only)", "", "")
            return (f"line {n} (frame {ja.get('frame')}): {where}: {name_a} has {json.dumps(va)[:200]}, "
                    f"{name_b} has {json.dumps(vb)[:200]}")
        except ValueError:
            return f"line {n} differs and is not JSON"
    return f"{name_a} has {len(lines_a)} lines, {name_b} has {len(lines_b)}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--seconds", type=float, default=300)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--sources", help="source tree: optional builds older than it are left out")
    parser.add_argument("runners", nargs="+")
    opts = parser.parse_args()
    seeds = [int(s) for s in opts.seeds.split(",") if s]

    runners = []
    newest = newest_source(opts.sources) if opts.sources else 0.0
    for spec in opts.runners:
        optional = spec.startswith("?")
        build_dir = os.path.abspath(spec[1:] if optional else spec)
        command, name = runner_command(build_dir)
        if command is None:
            if not optional:
                print(f"FAIL: no vexlo or vexlo.js in {build_dir}")
                return 1
            print(f"note: {build_dir} has no runner (build that preset to compare it)")
            continue
        binary = command[-1]
        if optional and os.path.getmtime(binary) < newest:
            print(f"note: {binary} is older than the sources, left out (build it again to compare it)")
            continue
        runners.append((name, command))
    if len(runners) < 2:
        print("skipped: fewer than two builds to compare; build the wasm (and clang) preset, "
              "then run this test again")
        return SKIP

    with tempfile.TemporaryDirectory(prefix="vexlo-same-game-") as tmp:
        jobs = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=opts.jobs) as pool:
            for r, (name, command) in enumerate(runners):
                for seed in seeds:
                    workdir = os.path.join(tmp, f"r{r}-s{seed}")
                    os.makedirs(workdir)
                    jobs[(r, seed)] = pool.submit(run, command, seed, opts.seconds, workdir)
        results = {key: job.result() for key, job in jobs.items()}

    failed = False
    for seed in seeds:
        base_name = runners[0][0]
        base, _ = results[(0, seed)]
        for r in range(1, len(runners)):
            dump, _ = results[(r, seed)]
            if dump == base:
                lines = base.count(b"\n")
                print(f"seed {seed}: {runners[r][0]} == {base_name} ({len(base)} bytes, {lines} lines)")
            else:
                failed = True
                print(f"FAIL seed {seed}: {runners[r][0]} differs from {base_name}: "
                      f"{describe(base_name, base, runners[r][0], dump)}")
    for r, (name, _) in enumerate(runners):
        wall = sum(results[(r, seed)][1] for seed in seeds)
        simulated = opts.seconds * len(seeds)
        print(f"speed: {name}: {simulated / wall:.0f} simulated s per wall s ({wall:.1f} s wall, "
              f"run {opts.jobs} at a time)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
