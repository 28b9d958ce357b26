#!/bin/sh
# The README's entry point: `./vexlo.sh play`, `./vexlo.sh test`, or any other Make target.
# A bare Debian machine has a shell and apt but no make, so this installs the project's
# Debian packages (make among them) first, then hands the arguments to make.
set -eu
cd "$(dirname "$0")"

if [ $# -eq 0 ]; then
    echo "usage: ./vexlo.sh TARGET [VAR=value ...]   (play, test, build, bench, asan, wasm, fuzz, deps)" >&2
    exit 2
fi

if ! command -v make >/dev/null 2>&1 || ! command -v bash >/dev/null 2>&1; then
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "vexlo.sh: make is missing and there is no apt-get to install it; install make and run 'make $*'" >&2
        exit 1
    fi
    # install-deps is a bash script; bash is part of every Debian system, make is not.
    if ! command -v bash >/dev/null 2>&1; then
        echo "vexlo.sh: bash is missing; install it and run again" >&2
        exit 1
    fi
    bash scripts/install-deps
fi

exec make "$@"
