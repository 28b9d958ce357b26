#!/usr/bin/env python3
"""The window front end with nothing to show it on: it says so and exits non-zero at once,
instead of running an invisible game. The offscreen driver, asked for by name, still runs."""
import os
import subprocess
import sys
import tempfile
import unittest

VEXLO = sys.argv[1] if len(sys.argv) > 1 else "build/release/vexlo"


def run_window(env_changes, extra=()):
    """Starts the windowed game for a few frames in a trimmed environment; (exit, stderr)."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    env.update(env_changes)
    env["ALSOFT_DRIVERS"] = "null"
    with tempfile.TemporaryDirectory(prefix="vexlo-nodisplay-") as save:
        p = subprocess.run([VEXLO, "--frames", "5", "--save-dir", save, *extra], env=env,
                           capture_output=True, text=True, timeout=60)
    return p.returncode, p.stderr


class NoDisplay(unittest.TestCase):
    def test_no_reachable_display_is_refused_with_the_reason(self):
        cases = [
            ({}, "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"),
            ({"DISPLAY": ""}, "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"),
            # A display named but not there: a typo or a closed X server.
            ({"DISPLAY": ":987"}, "cannot reach the display (DISPLAY=':987'"),
        ]
        for env, message in cases:
            with self.subTest(env=env):
                status, err = run_window(env)
                self.assertNotEqual(status, 0, err)
                self.assertIn(message, err)
                self.assertIn("--headless", err)  # says what to do instead
                self.assertNotIn("frames,", err)  # no game summary: nothing ran

    def test_offscreen_driver_asked_for_by_name_still_renders(self):
        status, err = run_window({"SDL_VIDEODRIVER": "offscreen"})
        self.assertEqual(status, 0, err)
        self.assertNotIn("no display", err)

    def test_a_window_run_whose_dump_cannot_be_written_fails(self):
        status, err = run_window({"SDL_VIDEODRIVER": "offscreen"}, ["--dump", "/dev/full"])
        self.assertEqual(status, 1, err)
        self.assertIn("/dev/full", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
