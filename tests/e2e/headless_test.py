#!/usr/bin/env python3
"""End-to-end runs of `vexlo --headless`: options, scripts, determinism and a live arena."""
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest

VEXLO = sys.argv[1] if len(sys.argv) > 1 else "build/release/vexlo"
TMP = tempfile.mkdtemp(prefix="vexlo-e2e-")


def run(*args, expect=0, save=None):
    """Runs the binary with a private save directory; returns (stdout, stderr)."""
    save = save or tempfile.mkdtemp(dir=TMP)
    p = subprocess.run([VEXLO, "--headless", "--save-dir", save, *args], capture_output=True, text=True,
                       timeout=300, errors="replace")
    if p.returncode != expect:
        raise AssertionError(f"exit {p.returncode} (wanted {expect}) for {args}\n{p.stderr[-2000:]}")
    return p.stdout, p.stderr


def lines(stdout):
    return [json.loads(l) for l in stdout.splitlines() if l.strip()]


# The game opens on the main menu: a script that plays presses its play button first.
PLAY = "0.1 button PlayButton\n"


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
            (["--dump-precision", "exact"], "--dump-precision"),
            (["--shop-layout", "list"], "--shop-layout"),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                _, err = run(*args, expect=2)
                self.assertIn(named, err)

    def test_help_lists_every_option(self):
        p = subprocess.run([VEXLO, "--help"], capture_output=True, text=True)
        self.assertEqual(p.returncode, 0)
        for opt in ["--headless", "--frames", "--seconds", "--seed", "--dt", "--screen", "--cohort", "--premium",
                    "--ads", "--remote", "--save-dir", "--script", "--autoplay", "--dump", "--dump-every",
                    "--dump-bodies", "--dump-orbs", "--dump-ai", "--dump-events", "--dump-precision", "--platform",
                    "--steering", "--shop-layout", "--no-haptics"]:
            self.assertIn(opt, p.stdout)

    def test_bad_script_names_file_and_line(self):
        path = script("0.5 tap 10 10\n1.0 wiggle 3\n")
        _, err = run("--frames", "5", "--script", path, expect=2)
        self.assertIn(path + ":2", err)
        self.assertIn("wiggle", err)


class RefusedInputs(unittest.TestCase):
    """Input the runner must refuse before anything runs: exit 2 and a message naming the fault."""

    def test_each_is_refused_with_what_was_wrong(self):
        # (arguments, script text or None, texts the message must hold)
        cases = [
            (["--lang", "../../etc/passwd"], None, ["--lang", "../../etc/passwd"]),
            (["--lang", "en/../x"], None, ["--lang"]),
            (["--lang", ""], None, ["--lang"]),
            (["--remote", "NoSuchSetting=true"], None, ["--remote", "NoSuchSetting"]),
            (["--screenshot", os.path.join(TMP, "x.png")], None, ["--screenshot", "--headless"]),
            (["--script", TMP], None, [TMP, "directory"]),
            (["--script", ""], None, ["--script"]),
            (["--dump", ""], None, ["--dump"]),
            (["--cohort", ""], None, ["--cohort", "a cohort name"]),
            (["--platform", "toaster"], None, ["--platform", "toaster"]),
            (["--steering", "telepathy"], None, ["--steering", "telepathy"]),
            ([], "0.5 tap 10 10\nnan dump\n", [":2:", "nan"]),
            ([], "inf tap 10 10\n", [":1:", "inf"]),
            ([], "0.5 tap nan 10\n", [":1:", "nan"]),
            ([], "0.5 joystick 1 0 inf\n", [":1:", "inf"]),
            ([], "0.5 tap 1e300 10\n", [":1:", "1e300"]),
            ([], "0.5 mouse down 3\n", [":1:", "mouse button", "'3'"]),
            ([], "0.5 mouse down -1\n", [":1:", "mouse button"]),
            ([], "0.5 mouse up 1.5\n", [":1:", "mouse button"]),
            ([], "f99999999999 tap 10 10\n", [":1:", "f99999999999"]),
            ([], "f1e3 tap 10 10\n", [":1:", "f1e3"]),
            ([], "0.5 touch down 64 10 10\n", [":1:", "finger"]),
            ([], "0.5 touch down 99999999999 10 10\n", [":1:", "99999999999"]),
            ([], "0.5 drag 1 1 2 2 0.5 -4\n", [":1:", "finger"]),
        ]
        for args, text, named in cases:
            with self.subTest(args=args, script=text):
                if text is not None:
                    args = ["--script", script(text)] + args
                _, err = run("--frames", "5", *args, expect=2)
                for n in named:
                    self.assertIn(n, err)
                self.assertNotIn("frames,", err)  # refused before the run, not after it

    def test_control_bytes_in_arguments_are_not_echoed(self):
        _, err = run("--frames", "\x1b[2Jboom", expect=2)
        self.assertNotIn("\x1b", err)
        self.assertIn("\\x1b[2Jboom", err)


class DumpFailures(unittest.TestCase):
    """A dump that cannot be written fails the run, naming the path and the reason."""

    def test_unwritable_targets_fail_loudly(self):
        read_only = os.path.join(TMP, "read-only.jsonl")
        open(read_only, "w").close()
        os.chmod(read_only, 0o444)
        # root writes through file modes; a proc file accepts the open and refuses the write.
        targets = [("/dev/full", "No space left"), (read_only if os.geteuid() else "/proc/version", ""),
                   (os.path.join(TMP, "no", "such", "dir", "d.jsonl"), "No such file")]
        for path, reason in targets:
            with self.subTest(path=path):
                p = subprocess.run([VEXLO, "--headless", "--frames", "30", "--save-dir", tempfile.mkdtemp(dir=TMP),
                                    "--dump", path], capture_output=True, text=True, timeout=60)
                self.assertNotEqual(p.returncode, 0)
                self.assertIn(f"cannot write the state dump to '{path}'", p.stderr)
                self.assertIn(reason, p.stderr)

    def test_standard_output_on_a_full_disk_fails(self):
        with open("/dev/full", "w") as full:
            p = subprocess.run([VEXLO, "--headless", "--frames", "30", "--save-dir", tempfile.mkdtemp(dir=TMP),
                                "--dump", "-", "--dump-every", "10"], stdout=full, stderr=subprocess.PIPE,
                               text=True, timeout=60)
        self.assertEqual(p.returncode, 1)
        self.assertIn("standard output", p.stderr)
        self.assertIn("No space left", p.stderr)


class HostileSaves(unittest.TestCase):
    def test_fifo_and_huge_save_files_neither_hang_nor_load(self):
        for kind in ["fifo", "huge"]:
            with self.subTest(kind=kind):
                save = tempfile.mkdtemp(dir=TMP)
                target = os.path.join(save, "savegame.json")
                if kind == "fifo":
                    os.mkfifo(target)
                else:
                    with open(target, "wb") as f:
                        f.truncate(300 << 20)  # sparse: costs no disk
                out, _ = run("--frames", "5", "--dump", "-", save=save)
                errors = " ".join(lines(out)[-1]["errors"])
                self.assertIn("not a regular file" if kind == "fifo" else "more than the 16777216", errors)


class DumpDetail(unittest.TestCase):
    def test_detail_is_off_by_default_and_complete_when_asked(self):
        plain, _ = run("--seconds", "5", "--seed", "4", "--dump", "-", "--dump-every", "300")
        last = lines(plain)[-1]
        self.assertNotIn("events", last)
        self.assertNotIn("list", last["orbs"])
        self.assertTrue(all("body" not in s and "brain" not in s for s in last["snakes"]))

        full, _ = run("--seconds", "5", "--seed", "4", "--dump", "-", "--dump-every", "300", "--dump-all")
        rich = lines(full)[-1]
        self.assertEqual([s["head"] for s in rich["snakes"]], [s["head"] for s in last["snakes"]],
                         "asking for detail changed the game")
        for s in rich["snakes"]:
            self.assertEqual(len(s["body"]), s["length"])
            self.assertEqual(s["body"][0], s["head"])
            if s["type"] == "AI":
                self.assertIn(s["brain"]["state"], ["CollectEnergy", "Wander", "MoveForward"])
                self.assertGreater(s["brain"]["turnRate"], 0)
            else:
                self.assertNotIn("brain", s)
        orbs = rich["orbs"]["list"]
        self.assertEqual(len(orbs), rich["orbs"]["total"])
        self.assertEqual(sum(o["free"] for o in orbs), rich["orbs"]["free"])
        self.assertTrue(all(1 <= o["level"] <= 5 and len(o["at"]) == 3 for o in orbs))

    def test_full_precision_holds_the_simulation_values(self):
        args = ["--seconds", "5", "--seed", "4", "--dump", "-", "--dump-every", "300", "--dump-bodies"]
        short = lines(run(*args)[0])[-1]
        full = lines(run(*args, "--dump-precision", "full")[0])[-1]
        self.assertEqual(full["frame"], short["frame"])
        longer = 0
        for s, f in zip(short["snakes"], full["snakes"]):
            for a, b in zip([s["head"]] + s["body"], [f["head"]] + f["body"]):
                for x, y in zip(a, b):
                    # Positions are floats: the text reads back to a float exactly.
                    self.assertEqual(struct.unpack("f", struct.pack("f", y))[0], y)
                    self.assertLessEqual(abs(x - y), 0.0005 + 1e-9)
                    longer += len(repr(y).split(".")[-1]) > 3
        self.assertGreater(longer, 0, "the full dump held no more digits than the short one")

    def test_events_tell_deaths_kills_respawns_pickups_and_flow(self):
        out, _ = run("--seconds", "60", "--seed", "3", "--script", script(PLAY), "--dump", "-", "--dump-events",
                     "--dump-every", "600")
        states = lines(out)
        events = [e for st in states for e in st["events"]]
        kinds = {e["type"] for e in events}
        self.assertTrue({"sceneLoaded", "gameFlow", "pickup", "death", "kill", "respawn"} <= kinds, kinds)
        self.assertEqual([e["scene"] for e in events if e["type"] == "sceneLoaded"][:2], ["Boot", "Game"])
        names = {s["name"] for s in states[-1]["snakes"]}
        deaths = [e for e in events if e["type"] == "death"]
        for d in deaths:
            self.assertIn(d["victim"], names)
            self.assertIn("cause", d)
            if d["killer"] is not None:
                self.assertIn(d["killer"], names)
                self.assertNotEqual(d["killer"], d["victim"])
        # Every death shows in the counters of the line that follows it.
        self.assertEqual(len(deaths), sum(s["deaths"] for s in states[-1]["snakes"]))
        frames = [e["frame"] for e in events]
        self.assertEqual(frames, sorted(frames))


class Platforms(unittest.TestCase):
    def player(self, state):
        return next(s for s in state["snakes"] if s["type"] == "LocalPlayer")

    def test_double_tap_boosts_on_phones_until_the_finger_lifts(self):
        taps = (PLAY + "1.0 touch down 0 540 600\n1.05 touch up 0 540 600\n1.1 touch down 0 540 600\n1.3 dump\n"
                "1.6 touch up 0 540 600\n1.8 dump\n")
        slow = (PLAY + "1.0 touch down 0 540 600\n1.05 touch up 0 540 600\n1.6 touch down 0 540 600\n1.8 dump\n")
        for platform, text, wanted in [("android", taps, [True, False]), ("ios", taps, [True, False]),
                                       ("desktop", taps, [False, False]), ("android", slow, [False])]:
            with self.subTest(platform=platform, script=text):
                out, _ = run("--seconds", "2", "--platform", platform, "--script", script(text), "--dump", "-",
                             "--dump-every", "100000")
                self.assertEqual([self.player(s)["boost"] for s in lines(out)[:-1]], wanted)

    def test_steering_choice_decides_what_turns_the_snake(self):
        for steering, text in [("arrows", PLAY + "0.5 key down left\n1.5 dump\n"),
                               ("mouse", PLAY + "0.5 mouse move 1000 1800\n1.5 dump\n")]:
            with self.subTest(steering=steering):
                path = script(text)
                chosen, _ = run("--seconds", "2", "--steering", steering, "--script", path, "--dump", "-",
                                "--dump-every", "100000")
                default, _ = run("--seconds", "2", "--script", path, "--dump", "-", "--dump-every", "100000")
                self.assertNotEqual(self.player(lines(chosen)[0])["heading"], 0.0)
                self.assertEqual(self.player(lines(default)[0])["heading"], 0.0)


class ItemRuns(unittest.TestCase):
    """The items cohort's power-ups over five minutes of autoplay, read from the dump."""

    @staticmethod
    def items_run(seed):
        out, _ = run("--autoplay", "--cohort", "ItemsV1", "--seconds", "300", "--seed", str(seed), "--dump", "-")
        return out, [st["items"] for st in lines(out) if "items" in st]

    def test_items_are_picked_up_carried_and_dropped(self):
        out, states = self.items_run(9)
        self.assertTrue(out == self.items_run(9)[0], "the same seed gave a different game with items")
        self.assertGreater(len(states), 250)
        last = states[-1]
        self.assertEqual(sorted(i["type"] for i in last["list"]), ["FastTurnItem", "MagnetItem", "SpeedItem"])
        self.assertTrue(all(s["count"] == 1 for s in last["spawners"]), "one item per spawner")
        carried = [i for st in states for i in st["list"] if i["state"] == "carried"]
        self.assertTrue(carried)
        for i in carried:
            self.assertGreater(i["timeLeft"], 0)
            self.assertLessEqual(i["timeLeft"], 30)
            self.assertIn(i["part"], range(2, 40, 2))
        self.assertTrue(any(i["local"] for i in carried), "the player carried an item")
        self.assertGreater(sum(i["pickups"] for i in last["list"]), 3)
        # A drop: the item was carried on one line and lies where it fell on the next.
        drops = 0
        for before, after in zip(states, states[1:]):
            for a, b in zip(before["list"], after["list"]):
                if b["drops"] > a["drops"] and b["state"] == "ground":
                    drops += 1
        self.assertGreater(drops, 0)

    def test_an_expired_item_is_replaced(self):
        # Carriers in seed 9 always die before the 30 seconds run out; in seed 11 two do not.
        _, states = self.items_run(11)
        last = states[-1]
        self.assertGreater(sum(i["expiries"] for i in last["list"]), 0)
        self.assertGreater(max(s["spawned"] for s in last["spawners"]), 1)
        # Between an expiry and its replacement the spawner has no item and a spawn pending.
        waits = [s for st in states for s in st["spawners"] if s["count"] == 0 and s["nextSpawnIn"] > 0]
        self.assertTrue(waits)
        self.assertTrue(all(s["nextSpawnIn"] <= 10 for s in waits))

    def test_without_the_cohort_there_are_no_items(self):
        out, _ = run("--autoplay", "--seconds", "20", "--seed", "9", "--dump", "-")
        self.assertFalse(any("items" in st for st in lines(out)))


class Runs(unittest.TestCase):
    def test_the_dump_shows_the_cohort_and_what_it_switched(self):
        out, _ = run("--frames", "3", "--cohort", "ArcadeV1", "--dump", "-", "--dump-every", "100")
        v = lines(out)[-1]["variants"]
        self.assertEqual(v["cohort"], "ArcadeV1")
        self.assertEqual(v["applied"], ["ArcadeV1"])
        self.assertTrue(v["switches"]["arcadeLevels"])
        self.assertEqual(v["switches"]["removedTips"], ["Tip_4"])
        # A name the game does not know plays the default game and says so.
        out, err = run("--frames", "3", "--cohort", "arcadev1", "--dump", "-", "--dump-every", "100")
        v = lines(out)[-1]["variants"]
        self.assertEqual(v["applied"], [])
        self.assertFalse(v["switches"]["arcadeLevels"])
        self.assertIn("'arcadev1' is not a cohort this game knows", err + out)

    def test_same_seed_same_bytes(self):
        args = ["--seconds", "20", "--seed", "5", "--autoplay", "--dump", "-", "--dump-every", "30"]
        a, _ = run(*args)
        b, _ = run(*args)
        self.assertGreater(len(a), 1000)
        self.assertTrue(a == b, "the same seed gave different dumps")
        c, _ = run("--seconds", "20", "--seed", "6", "--autoplay", "--dump", "-", "--dump-every", "30")
        self.assertTrue(a != c, "a different seed gave the same dump")

    def test_one_minute_every_snake_moves_inside_the_arena(self):
        out, _ = run("--seconds", "60", "--seed", "7", "--script", script(PLAY), "--dump", "-")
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
        path = script(PLAY + "0.2 dump\n0.5 joystick 1 0 1.5\n2.2 dump\n")
        out, _ = run("--seconds", "2.5", "--script", path, "--dump", "-", "--dump-every", "100000")
        states = lines(out)
        self.assertEqual(len(states), 3)  # two dump commands and the final line
        before = next(s for s in states[0]["snakes"] if s["type"] == "LocalPlayer")
        after = next(s for s in states[1]["snakes"] if s["type"] == "LocalPlayer")
        self.assertGreater(abs(((after["heading"] - before["heading"]) + 180) % 360 - 180), 45)

    def test_the_dump_names_the_sounds_started_since_the_previous_line(self):
        path = script(PLAY + "0.2 dump\n")
        out, _ = run("--seconds", "2.5", "--script", path, "--dump", "-", "--dump-every", "100000")
        first, last = lines(out)
        self.assertEqual(first["sounds"][:2], ["Button", "Countdown"])  # the click, then "Ready?" 3
        self.assertEqual(last["sounds"].count("Countdown"), 2)  # 2 and 1, each heard once
        self.assertNotIn("Button", last["sounds"])


class Shop(unittest.TestCase):
    def test_a_skin_won_by_video_in_the_arrows_shop_is_still_worn_after_a_restart(self):
        save = tempfile.mkdtemp(dir=TMP)
        path = script("0.5 button ShopButton\n1.0 button ShopRightArrow\n1.5 button ShopVideoButton\n"
                      "2.5 button ShopCloseButton\n")
        out, _ = run("--shop-layout", "arrows", "--ads", "instant", "--script", path, "--frames", "200",
                     "--dump", "-", "--dump-every", "60", save=save)
        shop = lines(out)[-1]["shop"]
        self.assertEqual(shop["selected"], "ruby")
        self.assertFalse(shop["open"])
        names = [c.get("name") for line in lines(out) for c in line["sdk"] if c.get("call") == "TrackCustomEvent"]
        self.assertIn("ShopRVStarted", names)
        self.assertIn("ShopRVCompleted", names)

        out, _ = run("--frames", "3", "--dump", "-", save=save)
        again = lines(out)[-1]["shop"]
        self.assertEqual(again["selected"], "ruby")
        self.assertEqual(again["unlocked"], ["classic", "ruby"])

    def test_a_bad_catalogue_file_stops_start_up_naming_the_file_and_the_field(self):
        data = tempfile.mkdtemp(dir=TMP)
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
        subprocess.run(["cp", "-r", source + "/.", data], check=True)
        with open(os.path.join(data, "shop.json")) as f:
            catalogue = json.load(f)
        catalogue["items"][3]["price"] = "cheap"
        with open(os.path.join(data, "shop.json"), "w") as f:
            json.dump(catalogue, f)
        p = subprocess.run([VEXLO, "--headless", "--frames", "3", "--save-dir", tempfile.mkdtemp(dir=TMP)],
                           capture_output=True, text=True, env={**os.environ, "VEXLO_DATA_DIR": data})
        self.assertEqual(p.returncode, 2)
        self.assertIn("shop.json: field \"items[3].price\": expected an integer >= 0", p.stderr)


class Skins(unittest.TestCase):
    def test_every_snake_wears_a_skin_no_computer_wears_the_players_and_the_menu_snake_leaves_for_play(self):
        path = script("0.05 dump\n" + PLAY)
        out, _ = run("--seconds", "40", "--seed", "9", "--script", path, "--dump", "-", "--dump-every", "120")
        states = lines(out)
        self.assertEqual(states[0]["menuSnake"], {"shown": True, "skin": "classic", "black": False})
        for state in states[1:]:
            self.assertFalse(state["menuSnake"]["shown"])
            player = next(s for s in state["snakes"] if s["type"] == "LocalPlayer")
            self.assertEqual(player["skin"], "classic")
            for s in state["snakes"]:
                self.assertIsNotNone(s["skin"], s["name"])
                if s["type"] == "AI":
                    self.assertNotEqual(s["skin"], player["skin"], f"{s['name']} at frame {state['frame']}")

    def test_a_bad_skin_file_stops_start_up_naming_the_file_and_the_field(self):
        data = tempfile.mkdtemp(dir=TMP)
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
        subprocess.run(["cp", "-r", source + "/.", data], check=True)
        with open(os.path.join(data, "skins.json")) as f:
            skins = json.load(f)
        skins["skins"][4]["pattern"] = "spots"
        with open(os.path.join(data, "skins.json"), "w") as f:
            json.dump(skins, f)
        p = subprocess.run([VEXLO, "--headless", "--frames", "3", "--save-dir", tempfile.mkdtemp(dir=TMP)],
                           capture_output=True, text=True, env={**os.environ, "VEXLO_DATA_DIR": data})
        self.assertEqual(p.returncode, 2)
        self.assertIn("skins.json: field \"skins[4].pattern\": expected one of \"solid\"", p.stderr)


class AnalyticsAndHaptics(unittest.TestCase):
    """What a played game reports, read from the state dump: the SDK's events and the haptics."""

    def autoplay(self, *args):
        save = tempfile.mkdtemp(dir=TMP)
        out, _ = run("--seconds", "240", "--seed", "5", "--autoplay", "--dump", "-", "--dump-every", "30", *args,
                     save=save)
        states = lines(out)
        haptics = [h for st in states for h in st["haptics"]]
        events = [c["name"] for st in states for c in st["sdk"] if c["call"] == "TrackCustomEvent"]
        with open(os.path.join(save, "settings.json")) as f:
            settings = json.load(f)
        return haptics, events, settings

    def test_second_chance_events_in_order_haptics_per_moment_and_the_progress_bands(self):
        for outcome, ending in (("watched", "SChanceCompleted"), ("closed", "SChanceCancelled")):
            with self.subTest(outcome=outcome):
                haptics, events, settings = self.autoplay("--ads", f"instant,rewarded={outcome}")
                chance = [e for e in events if e.startswith("SChance")]
                self.assertIn("SChanceStarted", chance)
                # Offered, then (when the bot watches) started and its one outcome, before the next offer.
                for i, e in enumerate(chance):
                    if e == "SChanceStarted":
                        self.assertEqual(chance[i - 1], "SChanceEnabled")
                        self.assertEqual(chance[i + 1], ending)
                self.assertNotIn("SChanceCancelled" if outcome == "watched" else "SChanceCompleted", chance)
                # Orbs eaten and deaths, each with its own kind.
                self.assertIn("LightImpact", haptics)
                # Every offer of a second chance follows a death.
                self.assertGreaterEqual(haptics.count("Failure"), max(1, chance.count("SChanceEnabled")))
                bands = {k: v for k, v in settings.items() if k.startswith("GA_LEVEL_")}
                self.assertTrue(bands, "every death records its progress band")
                self.assertEqual({v["value"] for v in bands.values()}, {1})

    def test_without_haptics_on_the_device_nothing_is_played_and_the_events_still_flow(self):
        haptics, events, _ = self.autoplay("--ads", "instant,rewarded=watched", "--no-haptics")
        self.assertEqual(haptics, [])
        self.assertIn("SChanceCompleted", events)


class GameLoop(unittest.TestCase):
    def test_ten_minutes_of_autoplay_close_the_loop_game_after_game(self):
        dump = os.path.join(TMP, "loop.jsonl")
        _, err = run("--seconds", "600", "--seed", "11", "--autoplay", "--dump", dump, "--dump-every", "30")
        with open(dump) as f:
            states = [json.loads(l) for l in f if l.strip()]
        self.assertNotIn("error", err.lower())
        self.assertEqual([st["time"] for st in states if st["errors"]], [])
        # Walk the run: each game starts at the SDK's game-started call and ends on the loss screen
        # after at most one revive; the menu comes back before the next game starts.
        games, revives, phase, returned = [], 0, "menu", 0
        for st in states:
            screens = {s["name"] for s in st["screens"]}
            for call in st["sdk"]:
                name = call.get("name") if call["call"] == "TrackCustomEvent" else call["call"]
                if name == "GameStarted":
                    self.assertEqual(phase, "menu", f"a game started from {phase} at t={st['time']}")
                    phase, revives = "play", 0
                elif name == "SChanceCompleted":
                    revives += 1
            if phase == "play" and "LossScreenCanvas" in screens:
                self.assertLessEqual(revives, 1, f"more than one revive in a game, t={st['time']}")
                games.append(revives)
                phase = "loss"
            elif phase == "loss" and "MainMenuCanvas" in screens:
                phase, returned = "menu", returned + 1
        self.assertGreaterEqual(len(games), 5, games)
        # The menu came back after every loss (the run may stop on the last loss screen).
        self.assertGreaterEqual(returned, len(games) - 1)
        texts = [t for st in states for s in st["screens"] if s["name"] == "LossScreenCanvas" for t in s["texts"]]
        self.assertIn("Tap to restart", texts)


class Fever(unittest.TestCase):
    def test_the_fever_cohort_plays_fevers_that_start_at_the_top_and_end(self):
        # The fever cohort's rates: kills fill the gauge, "Hyper !" at the top; every fever ends,
        # drained or crashed, and leaves its effects off.
        out, _ = run("--autoplay", "--cohort", "FeverV1", "--seconds", "300", "--seed", "9",
                     "--dump", "-", "--dump-every", "10")
        states = lines(out)
        self.assertEqual([st["time"] for st in states if st["errors"]], [])
        fevers = [st["fever"] for st in states]
        self.assertTrue(all(f["ringShown"] for f in fevers), "the gauge shows on the player's head")
        started = ended = 0
        for before, after in zip(fevers, fevers[1:]):
            if after["fevers"] > before["fevers"]:
                started += 1
            if before["active"] and not after["active"]:
                ended += 1
                self.assertFalse(after["effects"] and after["fevers"] == before["fevers"])
        self.assertGreaterEqual(started, 1, "no fever started")
        self.assertGreaterEqual(ended, 1, "no fever ended")
        for f in fevers:
            self.assertLessEqual(f["gauge"], f["max"])
            if f["active"]:
                self.assertTrue(f["invincible"] and f["extraSpeed"] > 0, f)
        texts = {t for st in states for s in st["screens"] for t in s["texts"]}
        self.assertIn("Hyper !", texts)

    def test_the_default_game_has_no_fever_in_its_dump(self):
        out, _ = run("--autoplay", "--seconds", "30", "--seed", "9", "--dump", "-", "--dump-every", "300")
        self.assertTrue(all("fever" not in st for st in lines(out)))



class Grounds(unittest.TestCase):
    def ground(self, save, seed):
        out, _ = run("--autoplay", "--frames", "400", "--seed", str(seed), "--dump", "-", "--dump-every", "400",
                     save=save)
        return lines(out)[-1]["ground"]

    def test_a_returning_players_first_game_of_a_launch_is_on_a_new_ground(self):
        save = tempfile.mkdtemp(dir=TMP)
        first = self.ground(save, 7)
        self.assertEqual(first["active"], "oldBlack", "a fresh install plays on the default ground")
        self.assertTrue(first["water"])
        self.assertEqual(set(first["orbLooks"]), {"orb_small", "orb_medium", "orb_large"})
        again = self.ground(save, 7)
        self.assertNotEqual(again["active"], "oldBlack", "the next launch's first game")
        self.assertFalse(set(again["orbLooks"]) & set(first["orbLooks"]), "its orbs wear its own looks")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
