#!/usr/bin/env python3
"""The simulation calls no platform transcendental function.

glibc, musl (the browser build) and other maths libraries round sin, atan2, exp and friends
differently in the last bit, which is enough for a seeded game to part ways between builds.
engine/, game/ and the session code in app/common use Mathf or PortableMath instead; only
PortableMath itself and the drawing code in app/ outside app/common may use std::.

Usage: platform_maths_test.py SOURCE_DIR
"""

import os
import re
import sys

FUNCTIONS = ("sin cos tan asin acos atan atan2 sinh cosh tanh asinh acosh atanh exp exp2 expm1 "
             "log log2 log10 log1p pow hypot cbrt erf erfc tgamma lgamma").split()
CALL = re.compile(r"(?:std::|(?<![\w.:>]))(" + "|".join(FUNCTIONS) + r")[fl]?\s*\(")
ALLOWED = {os.path.join("engine", "math", "portable_math.cpp")}


def main():
    root = sys.argv[1]
    found = []
    for top in ("engine", "game", os.path.join("app", "common")):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                if rel in ALLOWED:
                    continue
                with open(path, encoding="utf-8") as f:
                    for n, line in enumerate(f, 1):
                        code = line.split("//", 1)[0]
                        for m in CALL.finditer(code):
                            found.append(f"{rel}:{n}: {m.group(1)}: use Mathf or PortableMath")
    for line in found:
        print(line)
    if found:
        print(f"FAIL: {len(found)} platform maths call(s) in simulation code")
        return 1
    print("no platform maths calls in engine/, game/ or app/common")
    return 0


if __name__ == "__main__":
    sys.exit(main())
