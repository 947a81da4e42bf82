#!/usr/bin/env python3
"""Fails when a generated world under content/templates/ is not what its generator writes today: the
JSON was edited by hand, or the generator was changed and not run again. It runs the generator into a
scratch folder and compares file by file.
    worlds_up_to_date.py <repository>"""

import os
import subprocess
import sys
import tempfile


def first_difference(want, have):
    for number, (a, b) in enumerate(zip(want, have), start=1):
        if a != b:
            return number
    return min(len(want), len(have)) + 1


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: worlds_up_to_date.py <repository>")
    root = sys.argv[1]
    generator = os.path.join(root, "tools", "worlds", "make_worlds.py")
    templates = os.path.join(root, "content", "templates")
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        run = subprocess.run([sys.executable, "-B", generator, "--out", scratch], capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit("tools/worlds/make_worlds.py failed (%d):\n%s" % (run.returncode, run.stderr))
        written = sorted(n for n in os.listdir(scratch) if n.endswith(".json"))
        if not written:
            sys.exit("tools/worlds/make_worlds.py wrote no world")
        for name in written:
            shipped = os.path.join(templates, name)
            if not os.path.exists(shipped):
                faults.append("content/templates/%s is missing" % name)
                continue
            with open(os.path.join(scratch, name), encoding="utf-8") as f:
                want = f.read().split("\n")
            with open(shipped, encoding="utf-8") as f:
                have = f.read().split("\n")
            if want != have:
                faults.append("content/templates/%s differs from what its generator writes, from line %d"
                              % (name, first_difference(want, have)))
    if faults:
        sys.exit("generated worlds out of date:\n  " + "\n  ".join(faults) +
                 "\nrun tools/worlds/make_worlds.py (and change the generator in tools/worlds/, not the JSON)")
    print("%d generated worlds are up to date" % len(written))


if __name__ == "__main__":
    main()
