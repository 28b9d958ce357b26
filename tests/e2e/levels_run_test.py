#!/usr/bin/env python3
"""Levels run: the bot plays fifteen simulated minutes in the arcade levels cohort and must
complete at least two levels, each after its unlock sequence, and see the level-complete screen.

usage: levels_run_test.py VEXLO
"""
import json
import subprocess
import sys
import tempfile
import time

VEXLO = sys.argv[1]


def fail(message):
    print("FAIL:", message)
    return 1


def main():
    save = tempfile.mkdtemp(prefix="vexlo-levels-")
    dump = tempfile.NamedTemporaryFile(prefix="vexlo-levels-", suffix=".jsonl", delete=False).name
    # The level-complete screen stays at least 1.5 s (the bot reads it first): a line every half
    # second sees every showing.
    args = [VEXLO, "--headless", "--autoplay", "--cohort", "ArcadeV1", "--seconds", "900", "--seed", "5",
            "--save-dir", save, "--dump", dump, "--dump-every", "30", "--quiet"]
    start = time.time()
    run = subprocess.run(args, capture_output=True, text=True, timeout=600)
    wall = time.time() - start
    if run.returncode != 0:
        print(run.stderr[-3000:])
        return fail(f"vexlo exited with {run.returncode}")
    lines = [json.loads(l) for l in open(dump) if l.strip()]
    if not lines:
        return fail("empty dump")

    completions = 0        # level-complete screens shown
    sequences_seen = 0     # unlock sequences finished, as the dump counts them
    sequences_at_last_completion = 0
    shown_before = False
    steps = set()
    for d in lines:
        levels = d.get("levels")
        if not levels:
            return fail(f"no levels state at t={d['time']}: the cohort did not switch the mode on")
        steps.add(levels["unlockStep"])
        sequences_seen = levels["unlockSequences"]
        shown = levels["levelComplete"]
        if shown and not shown_before:
            completions += 1
            # Every completed level had its own sequence first.
            if sequences_seen <= sequences_at_last_completion:
                return fail(f"level completed at t={d['time']} without a new unlock sequence")
            sequences_at_last_completion = sequences_seen
        shown_before = shown
        if d.get("errors"):
            return fail(f"errors at t={d['time']}: {d['errors']}")

    last = lines[-1]
    print(f"{completions} levels completed, {sequences_seen} unlock sequences, reached "
          f"{last['levels']['name']}, steps seen {sorted(steps)}; {wall:.1f} s wall time")
    if completions < 2:
        return fail(f"only {completions} levels completed")
    if sequences_seen < completions:
        return fail("fewer unlock sequences than completed levels")
    if not {"LockZoom", "LayingEnergy", "Done"} <= steps:
        return fail(f"the sequence's steps were not seen: {sorted(steps)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
