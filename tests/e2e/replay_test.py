#!/usr/bin/env python3
"""Replay files: a recorded game plays back to the same dump, and a damaged one is refused.

Usage: replay_test.py [--window] BUILD_DIR

BUILD_DIR holds `vexlo` (run natively) or `vexlo.js` (run by node). With --window the game is
also recorded in the window (SDL's offscreen driver), where the frame times and the clock
come from the wall, and played back headless and in the window.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import zlib

DUMP = ["--dump-all", "--dump-precision", "full", "--quiet"]
failures = []


def check(ok, what, detail=""):
    print(("ok   " if ok else "FAIL ") + what + ("" if ok or not detail else "\n" + detail))
    if not ok:
        failures.append(what)


def runner(build_dir):
    js = os.path.join(build_dir, "vexlo.js")
    if os.path.isfile(js):
        return ["node", "--no-experimental-fetch", js]
    return [os.path.join(build_dir, "vexlo")]


def run(command, args, cwd):
    env = dict(os.environ, ALSOFT_DRIVERS="null", SDL_VIDEODRIVER="offscreen", TMPDIR=cwd)
    env.pop("VEXLO_SAVE_DIR", None)
    return subprocess.run(command + args, cwd=cwd, env=env, capture_output=True, text=True, timeout=900)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def records_and_replays(command, work, label, record_args, play_headless=True, play_window=False):
    """Records a game with its dump, plays it back, and compares the dumps byte for byte."""
    replay = os.path.join(work, label + ".replay")
    original = os.path.join(work, label + ".jsonl")
    proc = run(command, record_args + ["--record", replay, "--dump", original] + DUMP, work)
    check(proc.returncode == 0 and os.path.isfile(replay), f"{label}: recorded", proc.stderr[-1500:])
    if proc.returncode != 0:
        return replay
    check(not os.path.exists(replay + ".part"), f"{label}: no .part file left behind")
    modes = ([["--headless"]] if play_headless else []) + ([[]] if play_window else [])
    for mode in modes:
        played = os.path.join(work, label + "-played.jsonl")
        proc = run(command, mode + ["--replay", replay, "--dump", played] + DUMP, work)
        where = "headless" if mode else "in the window"
        same = proc.returncode == 0 and read(played) == read(original)
        check(same, f"{label}: played back {where}, same dump byte for byte", proc.stderr[-1500:])
    return replay


def rewrite(lines, end):
    """A replay whose lines are `lines` with a fresh checksum: well formed, only its content changed."""
    body = "".join(line + "\n" for line in lines)
    crc = "%08x" % (zlib.crc32(body.encode()) & 0xFFFFFFFF)
    return (body + json.dumps({"crc": crc, "end": end}) + "\n").encode()


def refusals(command, work, replay):
    data = read(replay)
    lines = data.decode().rstrip("\n").split("\n")
    end = json.loads(lines[-1])["end"]
    header = json.loads(lines[0])
    other_build = dict(header, build="0.0+000000000000")
    other_format = dict(header, vexlo_replay=header["vexlo_replay"] + 1)
    bad_event = lines[:3] + ['{"d":1,"in":[["t",5000,1.0,2.0,0]]}']
    flipped = bytearray(data)
    flipped[len(data) // 2] ^= 0x10
    cases = [
        ("truncated", data[: len(data) // 2], "truncated"),
        ("a flipped byte", bytes(flipped), "checksum"),
        ("another build", rewrite([json.dumps(other_build)] + lines[1:-1], end), "another version"),
        ("another format", rewrite([json.dumps(other_format)] + lines[1:-1], end), "replay format"),
        ("not a replay", b'{"snakes":[]}\n', "not a vexlo replay"),
        ("empty", b"", "not a vexlo replay"),
        ("an impossible finger", rewrite(bad_event, end), "line 4: an input event is malformed"),
        ("bad options", rewrite([lines[0], lines[1].replace('"--seed=', '"--seed=x')] + lines[2:-1], end),
         "its options are not valid"),
        ("a script among its options", rewrite([lines[0], lines[1].replace('"--seed=', '"--script=x","--seed=')]
                                               + lines[2:-1], end), "one a replay does not keep"),
    ]
    for name, content, reason in cases:
        path = os.path.join(work, "bad.replay")
        with open(path, "wb") as f:
            f.write(content)
        proc = run(command, ["--headless", "--replay", path, "--quiet"], work)
        message = proc.stderr.strip().splitlines()[-1] if proc.stderr.strip() else ""
        check(proc.returncode == 2 and path in message and reason in message,
              f"refused, {name}: exit {proc.returncode}, '{message}'")


def diverges(command, work, replay):
    """A recording whose advert outcome the game does not reach stops the playback with exit 1."""
    lines = read(replay).decode().rstrip("\n").split("\n")
    at = next((i for i, line in enumerate(lines) if '"RewardedVideoResult"' in line), None)
    check(at is not None, "the advert game recorded a rewarded video's outcome")
    if at is None:
        return
    lines[at] = lines[at].replace('"watched":false', '"watched":true', 1)
    path = os.path.join(work, "diverged.replay")
    with open(path, "wb") as f:
        f.write(rewrite(lines[:-1], json.loads(lines[-1])["end"]))
    proc = run(command, ["--headless", "--replay", path, "--quiet"], work)
    check(proc.returncode == 1 and "went another way" in proc.stderr and "RewardedVideoResult" in proc.stderr,
          f"an advert outcome the game does not reach stops the playback (exit {proc.returncode})", proc.stderr[-600:])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--window", action="store_true")
    parser.add_argument("build_dir")
    args = parser.parse_args()
    command = runner(os.path.abspath(args.build_dir))
    with tempfile.TemporaryDirectory(prefix="vexlo-replay-test-") as work:
        saves = os.path.join(work, "saves")
        game = ["--headless", "--autoplay", "--seconds", "120", "--save-dir", saves]
        # A fresh install, then a second game on its saves with a cohort and an advert setting:
        # the store files and the options travel in the replay.
        first = records_and_replays(command, work, "fresh", game + ["--seed", "3"])
        saved = records_and_replays(command, work, "saved", game + ["--seed", "7", "--ads", "rewarded=closed,instant",
                                                             "--date", "2026-03-04T05:06:07"])
        with open(os.path.join(saves, "savegame.json"), "rb") as f:
            before = f.read()
        refusals(command, work, first)
        diverges(command, work, saved)
        proc = run(command, ["--headless", "--replay", first, "--quiet"], work)
        check(proc.returncode == 0 and read(os.path.join(saves, "savegame.json")) == before,
              "a playback leaves the player's own saves alone")
        check(not [n for n in os.listdir(work) if n.startswith("vexlo-replay-")],
              "a playback removes its own save folder")
        if args.window:
            window = ["--autoplay", "--frames", "900", "--seed", "5", "--save-dir", saves]
            records_and_replays(command, work, "window", window, play_headless=True, play_window=True)
    print(f"{len(failures)} failed" if failures else "all replay checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
