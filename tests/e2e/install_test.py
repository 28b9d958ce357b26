#!/usr/bin/env python3
"""`cmake --install` puts the game in bin/ and its data in share/vexlo, and the installed binary
finds that data (or data/ beside itself) without the source tree; VEXLO_DATA_DIR wins over both."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD, SOURCE = sys.argv[1], sys.argv[2]
TMP = tempfile.mkdtemp(prefix="vexlo-install-")


def play(binary, **env):
    clean = {k: v for k, v in os.environ.items() if k != "VEXLO_DATA_DIR"}
    clean.update(env)
    return subprocess.run([binary, "--headless", "--frames", "5", "--quiet", "--save-dir",
                           tempfile.mkdtemp(dir=TMP)], capture_output=True, text=True, env=clean, timeout=120)


def break_names(data_dir):
    with open(os.path.join(data_dir, "names.json"), "w") as f:
        f.write("{")


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = os.path.join(TMP, "usr")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True, capture_output=True)

    def test_installed_tree_has_the_usual_layout_and_runs(self):
        self.assertTrue(os.access(os.path.join(self.prefix, "bin", "vexlo"), os.X_OK))
        self.assertTrue(os.path.isfile(os.path.join(self.prefix, "share", "vexlo", "snake_sizes.json")))
        self.assertEqual(play(os.path.join(self.prefix, "bin", "vexlo")).returncode, 0)

    def test_lookup_order_env_then_beside_then_share(self):
        # A moved copy of the installed tree whose data is broken: the message proves which
        # directory was read, so the source tree cannot be standing in for it.
        moved = os.path.join(TMP, "moved")
        shutil.copytree(self.prefix, moved)
        share = os.path.join(moved, "share", "vexlo")
        break_names(share)
        binary = os.path.join(moved, "bin", "vexlo")
        p = play(binary)
        self.assertEqual(p.returncode, 2)
        self.assertIn(os.path.join(moved, "bin", "..", "share", "vexlo", "names.json"), p.stderr)

        beside = os.path.join(moved, "bin", "data")
        shutil.copytree(os.path.join(SOURCE, "data"), beside)
        break_names(beside)
        p = play(binary)
        self.assertIn(os.path.join(beside, "names.json"), p.stderr)

        self.assertEqual(play(binary, VEXLO_DATA_DIR=os.path.join(SOURCE, "data")).returncode, 0)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
