#!/usr/bin/env python3
"""End-to-end runs of `vexlo --headless`: options, scripts, determinism and a live arena."""
import json
import math
import os
import subprocess
import sys
import tempfile
import unittest

VEXLO = sys.argv[1] if len(sys.argv) > 1 else "build/release/vexlo"
TMP = tempfile.mkdtemp(prefix="vexlo-e2e-")


def run(*args, expect=0):
    """Runs the binary with a private save directory; returns (stdout, stderr)."""
    save = tempfile.mkdtemp(dir=TMP)
    p = subprocess.run([VEXLO, "--headless", "--save-dir", save, *args], capture_output=True, text=True,
                       timeout=300)
    if p.returncode != expect:
        raise AssertionError(f"exit {p.returncode} (wanted {expect}) for {args}\n{p.stderr[-2000:]}")
    return p.stdout, p.stderr


def lines(stdout):
    return [json.loads(l) for l in stdout.splitlines() if l.strip()]


def script(text):
    path = os.path.join(TMP, f"script{abs(hash(text))}.txt")
    with open(path, "w") as f:
        f.write(text)
    return path


class Options(unittest.TestCase):
    def test_bad_options_exit_2_naming_the_problem(self):
        cases = [
            (["--frames", "zero"], "--frames"),
            (["--seed", "-3"], "--seed"),
            (["--screen", "1080by1920"], "--screen"),
            (["--ads", "rewarded=maybe"], "rewarded"),
            (["--remote", "AddRigidbody=yes"], "--remote"),
            (["--frames", "10", "--seconds", "1"], "--frames"),
            (["--no-such-option"], "--no-such-option"),
            (["--dump"], "--dump"),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                _, err = run(*args, expect=2)
                self.assertIn(named, err)

    def test_help_lists_every_option(self):
        p = subprocess.run([VEXLO, "--help"], capture_output=True, text=True)
        self.assertEqual(p.returncode, 0)
        for opt in ["--headless", "--frames", "--seconds", "--seed", "--dt", "--screen", "--cohort", "--premium",
                    "--ads", "--remote", "--save-dir", "--script", "--autoplay", "--dump", "--dump-every"]:
            self.assertIn(opt, p.stdout)

    def test_bad_script_names_file_and_line(self):
        path = script("0.5 tap 10 10\n1.0 wiggle 3\n")
        _, err = run("--frames", "5", "--script", path, expect=2)
        self.assertIn(path + ":2", err)
        self.assertIn("wiggle", err)


class Runs(unittest.TestCase):
    def test_same_seed_same_bytes(self):
        args = ["--seconds", "20", "--seed", "5", "--autoplay", "--dump", "-", "--dump-every", "30"]
        a, _ = run(*args)
        b, _ = run(*args)
        self.assertGreater(len(a), 1000)
        self.assertTrue(a == b, "the same seed gave different dumps")
        c, _ = run("--seconds", "20", "--seed", "6", "--autoplay", "--dump", "-", "--dump-every", "30")
        self.assertTrue(a != c, "a different seed gave the same dump")

    def test_one_minute_every_snake_moves_inside_the_arena(self):
        out, _ = run("--seconds", "60", "--seed", "7", "--dump", "-")
        states = lines(out)
        self.assertGreaterEqual(len(states), 60)
        first, last = states[0], states[-1]
        self.assertEqual(first["frame"], 60)
        self.assertEqual(last["frame"], 3600)
        arena = last["arena"]
        self.assertGreaterEqual(len(last["snakes"]), 15)
        # The scoreboard ranks the roster in place: the same snakes, in any order.
        self.assertEqual(sorted(s["name"] for s in first["snakes"]), sorted(s["name"] for s in last["snakes"]))
        for state in states:
            for s in state["snakes"]:
                if s["destroyed"]:
                    continue
                x, _, z = s["head"]
                d = math.hypot(x - arena["center"][0], z - arena["center"][2])
                self.assertLess(d, arena["radius"] + 5, f"{s['name']} left the arena at frame {state['frame']}")
        for i, s in enumerate(last["snakes"]):
            moved = max(math.dist(st["snakes"][i]["head"], s["head"]) for st in states[:10])
            self.assertGreater(moved, 1.0, f"{s['name']} did not move")

    def test_script_steers_the_player_and_dumps_on_demand(self):
        path = script("0.2 dump\n0.5 joystick 1 0 1.5\n2.2 dump\n")
        out, _ = run("--seconds", "2.5", "--script", path, "--dump", "-", "--dump-every", "100000")
        states = lines(out)
        self.assertEqual(len(states), 3)  # two dump commands and the final line
        before = next(s for s in states[0]["snakes"] if s["type"] == "LocalPlayer")
        after = next(s for s in states[1]["snakes"] if s["type"] == "LocalPlayer")
        self.assertGreater(abs(((after["heading"] - before["heading"]) + 180) % 360 - 180), 45)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
