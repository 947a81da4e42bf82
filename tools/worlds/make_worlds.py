#!/usr/bin/env python3
"""Writes the campaign's world templates under content/templates/ from the descriptions beside this
file. Run it from anywhere after changing a world: ./tools/worlds/make_worlds.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import he_bian_world  # noqa: E402
import yao_shai_world  # noqa: E402
from world_parts import write  # noqa: E402

TEMPLATES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "templates")

for name, module in [("he_bian_world", he_bian_world), ("yao_shai_world", yao_shai_world)]:
    path = os.path.normpath(os.path.join(TEMPLATES, name + ".json"))
    write(path, module.build())
    print("wrote", os.path.relpath(path))
