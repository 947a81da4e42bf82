#!/usr/bin/env python3
"""Writes the world templates under content/templates/ (the campaign's two places and the three
stand-alone missions') from the descriptions beside this file. Run it from anywhere after changing a
world: ./tools/worlds/make_worlds.py

--out DIR writes them into DIR instead; the content test does so and compares, so a world changed by
hand, or a description changed without running this, fails the tests."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gong_chang_world  # noqa: E402
import he_bian_hu_song_world  # noqa: E402
import he_bian_world  # noqa: E402
import ji_chang_world  # noqa: E402
import yao_shai_world  # noqa: E402
from world_parts import write  # noqa: E402

TEMPLATES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "templates")

# Each world's template name and the module that builds it.
WORLDS = [("he_bian_world", he_bian_world), ("yao_shai_world", yao_shai_world),
          ("he_bian_hu_song_world", he_bian_hu_song_world), ("gong_chang_world", gong_chang_world),
          ("ji_chang_world", ji_chang_world)]


def main():
    parser = argparse.ArgumentParser(description="Writes the world templates.")
    parser.add_argument("--out", default=TEMPLATES, help="the folder to write into (content/templates/)")
    args = parser.parse_args()
    for name, module in WORLDS:
        path = os.path.normpath(os.path.join(args.out, name + ".json"))
        write(path, module.build())
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    main()
