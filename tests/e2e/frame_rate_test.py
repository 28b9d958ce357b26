#!/usr/bin/env python3
"""The frame-rate and vsync options pace the window only: a seeded headless game plays the
same, byte for byte in its full-precision dump, whatever frame rate and vsync are stored."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

VEXLO = sys.argv[1] if len(sys.argv) > 1 else "build/release/vexlo"
TMP = tempfile.mkdtemp(prefix="vexlo-frame-rate-")
RUN = ["--headless", "--seed", "11", "--seconds", "40", "--autoplay", "--dump-all", "--dump-precision", "full",
       "--dump", "-"]


def dump(frame_rate=None, vsync=None):
    save = tempfile.mkdtemp(dir=TMP)
    stored = {}
    if frame_rate is not None:
        stored["Options_FrameRate"] = {"type": "int", "value": frame_rate}
    if vsync is not None:
        stored["Options_Vsync"] = {"type": "int", "value": vsync}
    if stored:
        with open(os.path.join(save, "settings.json"), "w") as f:
            json.dump(stored, f)
    p = subprocess.run([VEXLO, *RUN, "--save-dir", save], capture_output=True, text=True, timeout=300)
    if p.returncode != 0:
        raise AssertionError(f"exit {p.returncode}\n{p.stderr[-2000:]}")
    return p.stdout


class FrameRateTest(unittest.TestCase):
    def test_every_frame_rate_plays_the_same_seeded_game(self):
        default = dump()
        self.assertIn('"StartGamePlay"', default)
        for rate, vsync in ((30, 1), (120, 0), (0, 1), (0, 0)):
            with self.subTest(rate=rate, vsync=vsync):
                self.assertEqual(dump(rate, vsync), default)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
