#!/usr/bin/env python3
"""The player's options at their defaults change nothing in the game: a seeded autoplay run
plays the same game, bit for bit, as before the options existed, whether the options were never
stored or stored at their defaults; the options that only change how the game looks or reads
(reduced motion, the left-handed layout, larger text) leave the simulation alone too."""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import unittest

VEXLO = sys.argv[1] if len(sys.argv) > 1 else "build/release/vexlo"
TMP = tempfile.mkdtemp(prefix="vexlo-options-")

# The simulation's part of the dump (snakes, orbs, scores, camera, events), full precision, of
# `RUN`, taken from the build before the options existed. Screens, object counts and SDK calls
# are left out: a new button on a menu shows in them without changing a single move.
RUN = ["--seed", "5", "--seconds", "60", "--autoplay", "--dump-all", "--dump-precision", "full"]
GOLDEN = "18ed0831ef8fa29b8b47bbd9b8cc4aea15781c4f5e135287f85b363c08de217e"
SIMULATION_FIELDS = ("frame", "time", "gameState", "snakes", "menuSnake", "orbs", "score", "highScore",
                     "camera", "crowns", "events")

DEFAULTS = {
    "Options_ColorVision": ("int", 0),
    "Options_LeftHanded": ("int", 0),
    "Options_JoystickSize": ("float", 1.0),
    "Options_JoystickDeadZone": ("float", 0.0),
    "Options_JoystickSensitivity": ("float", 1.0),
    "Options_TextScale": ("float", 1.0),
    "Options_ReducedMotion": ("int", 0),
    "Options_FrameRate": ("int", 60),
    "Options_Vsync": ("int", 1),
    "Options_RenderScale": ("float", 1.0),
}


def simulation_digest(stored=None):
    save = tempfile.mkdtemp(dir=TMP)
    if stored is not None:
        with open(os.path.join(save, "settings.json"), "w") as f:
            json.dump({k: {"type": t, "value": v} for k, (t, v) in stored.items()}, f)
    p = subprocess.run([VEXLO, "--headless", "--save-dir", save, *RUN, "--dump", "-"], capture_output=True,
                       text=True, timeout=300)
    if p.returncode != 0:
        raise AssertionError(f"exit {p.returncode}\n{p.stderr[-2000:]}")
    digest = hashlib.sha256()
    for line in p.stdout.splitlines():
        if line.strip():
            state = json.loads(line)
            digest.update(json.dumps({k: state.get(k) for k in SIMULATION_FIELDS}, sort_keys=True).encode())
    return digest.hexdigest(), p.stderr


class DefaultsChangeNothing(unittest.TestCase):
    def test_never_stored_or_stored_at_the_defaults_plays_the_golden_game(self):
        for stored in (None, DEFAULTS):
            with self.subTest(stored="defaults" if stored else "none"):
                digest, stderr = simulation_digest(stored)
                self.assertEqual(digest, GOLDEN)
                self.assertNotIn("Stored option", stderr)

    def test_looks_and_layout_options_leave_the_simulation_alone(self):
        looks = dict(DEFAULTS)
        looks["Options_ReducedMotion"] = ("int", 1)
        looks["Options_LeftHanded"] = ("int", 1)
        looks["Options_TextScale"] = ("float", 1.5)
        digest, _ = simulation_digest(looks)
        self.assertEqual(digest, GOLDEN)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
