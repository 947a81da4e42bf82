"""The river bank "he_bian": the sniper's timber post on the near bank, a fishing village below it, a
jetty with boats, reeds, a river crossed by a plank bridge, and on the far bank a road, a store, huts
and a watchtower, with wooded hills closing the view.

The post's deck is 10 m up at the origin; the rifle's eye stands 1.6 m above it, at (0, 11.6, 0), and
looks down the +z axis (yaw -52 to 34, pitch -8 to 27 down): the river crosses the middle of the view."""

import math

from world_parts import (DARK_WOOD, MUD_WALL, OLD_WOOD, REED, RED_ROOF, THATCH, WHITE_WALL, WOOD, hut, look, obj,
                         solid, spot, terrain, tree, water, watchtower)

# The river runs along x. Its bed is a flat channel whose banks drop in one step, too steep to walk,
# so the navigation mesh keeps the guards on dry land and takes them across by the bridge only.
RIVER_NEAR, RIVER_FAR = 40.0, 65.0
BED, WATER_LEVEL = -3.5, -1.0
ORIGIN = [-150.0, 0.0, -40.0]
CELL = 2.5
COLUMNS, ROWS = 109, 85


def smooth(a, b, t):
    t = min(max((t - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def height(x, z):
    if RIVER_NEAR < z < RIVER_FAR:
        return BED
    h = 0.0
    # Wooded hills behind the far bank and at both ends of the valley.
    h += 22.0 * smooth(118.0, 165.0, z) * (0.75 + 0.25 * math.sin(x * 0.045))
    off_river = smooth(0.0, 20.0, min(abs(z - RIVER_NEAR), abs(z - RIVER_FAR)))
    h += off_river * (16.0 * smooth(-95.0, -140.0, x) + 14.0 * smooth(80.0, 118.0, x))
    # Rising ground behind the post, out of sight.
    h += 6.0 * smooth(-5.0, -38.0, z)
    # Gentle swells where nothing stands; play areas near the water stay flat.
    if z > 100 or z < -5 or abs(x) > 75:
        h += 0.8 * math.sin(x * 0.11) * math.sin(z * 0.09)
    return h


def village():
    return [
        hut("mu_wu_0", [-40, 0, 25], 6, 6, 4.5, 2.8, MUD_WALL, THATCH),
        hut("mu_wu_1", [-24, 0, 31], -9, 5, 4, 2.6, MUD_WALL, THATCH),
        hut("mu_wu_2", [26, 0, 21], 7, 6.5, 5, 3.0, WHITE_WALL, RED_ROOF),
        hut("mu_wu_3", [38, 0, 31], -4, 5.5, 4.5, 2.7, MUD_WALL, THATCH),
        hut("mu_wu_4", [-56, 0, 12], 18, 5, 4, 2.6, MUD_WALL, THATCH),
        # Drying rack for nets between two huts.
        obj("shai_wang_jia", [-32, 0, 33], [0, 20, 0], [
            solid("zhu_0", [-2, 1.0, 0], [0.12, 2.0, 0.12], DARK_WOOD, obstacle=False),
            solid("zhu_1", [2, 1.0, 0], [0.12, 2.0, 0.12], DARK_WOOD, obstacle=False),
            look("heng", [0, 1.9, 0], [4.2, 0.08, 0.08], DARK_WOOD),
            look("wang", [0, 1.3, 0], [3.9, 1.1, 0.03], [0.45, 0.45, 0.38, 1]),
        ]),
        solid("mu_dui_0", [-12, 0.5, 27], [2.4, 1.0, 1.2], OLD_WOOD),
        solid("mu_dui_1", [8, 0.45, 34], [1.2, 0.9, 1.2], OLD_WOOD, rotation=[0, 25, 0]),
        solid("tong_0", [-46, 0.5, 30], [0.8, 1.0, 0.8], [0.36, 0.26, 0.16, 1], shape="cylinder"),
        solid("tong_1", [-45, 0.5, 31], [0.8, 1.0, 0.8], [0.36, 0.26, 0.16, 1], shape="cylinder"),
    ]


def boat(name, position, yaw, length=5.0):
    w = 1.5
    return obj(name, position, [0, yaw, 0], [
        solid("chuan_ti", [0, 0.25, 0], [w, 0.5, length], DARK_WOOD, obstacle=False),
        solid("chuan_tou", [0, 0.3, length * 0.5 + 0.35], [w * 0.72, 0.45, 0.9], DARK_WOOD, rotation=[0, 45, 0],
              obstacle=False),
        look("chuan_cang", [0, 0.46, 0], [w - 0.3, 0.06, length - 0.4], OLD_WOOD),
        look("zuo_ban", [0, 0.55, -0.6], [w - 0.1, 0.08, 0.35], WOOD),
    ])


def river():
    width = RIVER_FAR - RIVER_NEAR
    jetty_x = -8.0
    piles = [solid("zhuang_%d" % i, [jetty_x + sx * 1.35, -1.6, 40.5 + i * 3.0], [0.22, 4.0, 0.22], DARK_WOOD,
                   shape="cylinder", obstacle=False)
             for i in range(4) for sx in (-1, 1)]
    bridge_x = 14.0
    mid = (RIVER_NEAR + RIVER_FAR) * 0.5
    span = RIVER_FAR - RIVER_NEAR + 6.0
    bridge = obj("mu_qiao", [bridge_x, 0, 0], children=[
        # The deck rests on both banks a little above the ground, low enough to step onto.
        solid("qiao_mian", [0, 0.2, mid], [4.0, 0.3, span], WOOD),
        solid("lan_zuo", [-1.95, 1.0, mid], [0.12, 0.12, span], OLD_WOOD, obstacle=False),
        solid("lan_you", [1.95, 1.0, mid], [0.12, 0.12, span], OLD_WOOD, obstacle=False),
    ] + [solid("qiao_zhuang_%d" % i, [sx * 1.7, -1.5, z], [0.35, 3.6, 0.35], DARK_WOOD, shape="cylinder",
               obstacle=False)
         for i, (sx, z) in enumerate([(s, mid + dz) for dz in (-7.0, 0.0, 7.0) for s in (-1, 1)])]
      + [look("lan_zhu_%d" % i, [sx * 1.95, 0.7, mid + dz], [0.12, 0.7, 0.12], DARK_WOOD)
         for i, (sx, dz) in enumerate([(s, dz) for dz in (-15.0, -7.0, 0.0, 7.0, 15.0) for s in (-1, 1)])])
    reeds = []
    clumps = [(-72, 40.6), (-64, 40.9), (-47, 40.4), (-30, 40.8), (34, 64.3), (44, 64.0), (52, 64.4), (-58, 64.2),
              (40, 40.6), (62, 40.8)]
    for i, (cx, cz) in enumerate(clumps):
        stalks = []
        for k in range(5):
            a = k * 2.4 + i
            stalks.append(look("gan_%d" % k, [math.cos(a) * 0.7, 0.2, math.sin(a) * 0.5],
                               [0.07, 2.2 + 0.25 * (k % 3), 0.07], REED, rotation=[8 * math.sin(a), 0, 8 * math.cos(a)]))
        reeds.append(obj("lu_wei_%d" % i, [cx, -0.6, cz], children=stalks))
    return [
        water("he_shui", [-10, WATER_LEVEL, (RIVER_NEAR + RIVER_FAR) * 0.5], 300.0, width - 0.4,
              [0.13, 0.27, 0.3, 1]),
        obj("ma_tou", [0, 0, 0], children=[solid("ban", [jetty_x, 0.2, 44.0], [3.0, 0.3, 12.0], WOOD)] + piles),
        boat("chuan_0", [jetty_x + 2.6, WATER_LEVEL - 0.15, 46.0], 4),
        boat("chuan_1", [-34, WATER_LEVEL - 0.15, 52.0], 72),
        boat("chuan_2", [24, 0.0, 37.5], -80, 4.5),
        boat("chuan_3", [-60, WATER_LEVEL - 0.15, 61.8], 95),
        bridge,
    ] + reeds


def far_bank():
    fence = [look("li_ba_%d" % i, [-70 + i * 7, 0.6, 108], [0.12, 1.2, 0.12], DARK_WOOD) for i in range(16)]
    fence.append(look("li_ba_heng", [-17.5, 0.9, 108], [105, 0.08, 0.05], WOOD))
    # Each tree stands on the ground where it is; its root sinks a little so slopes leave no gap.
    trees = [tree("shu_%d" % i, [x, height(x, z) - 0.3, z], h, c) for i, (x, z, h, c) in enumerate([
        (-80, 90, 5.0, 4.5), (-66, 100, 6.0, 5.0), (58, 102, 5.5, 4.5), (70, 84, 4.5, 4.0), (-8, 104, 5.0, 4.0),
        (-50, 33, 4.5, 4.0), (50, 18, 5.0, 4.5), (-95, 140, 6.0, 6.0), (-30, 145, 6.0, 6.0), (25, 150, 6.0, 6.5),
        (85, 125, 6.0, 5.5), (-70, 18, 5.0, 4.5)])]
    return [
        obj("cang_ku", [-22, 0, 82], [0, 2, 0], [
            solid("qiang_ti", [0, 3.0, 0], [14, 6, 9], WHITE_WALL),
            solid("wu_ding", [0, 6.2, 0], [14.6, 0.4, 9.6], RED_ROOF),
            look("men", [0, 1.6, -4.53], [3.0, 3.2, 0.05], DARK_WOOD),
            look("chuang", [4.0, 4.0, -4.53], [1.0, 0.8, 0.05], [0.18, 0.2, 0.22, 1]),
        ]),
        hut("mu_wu_5", [4, 0, 88], -6, 6, 5, 3.0, MUD_WALL, THATCH),
        hut("mu_wu_6", [40, 0, 77], 10, 5.5, 4.5, 2.8, WHITE_WALL, RED_ROOF),
        hut("mu_wu_7", [-54, 0, 75], -12, 5, 4.5, 2.6, MUD_WALL, THATCH),
        solid("huo_wu_0", [-9, 0.6, 73], [1.2, 1.2, 1.2], OLD_WOOD),
        solid("huo_wu_1", [-7.7, 0.6, 73.4], [1.2, 1.2, 1.2], OLD_WOOD, rotation=[0, 15, 0]),
        solid("huo_wu_2", [-8.4, 1.8, 73.2], [1.2, 1.2, 1.2], OLD_WOOD),
        watchtower("gao_ta_1", [28, 0, 93], 7.0, 8),
    ] + fence + trees


def post():
    """The sniper's own tower: its deck top is 10 m up and nothing of it rises into the view ahead."""
    deck = 10.0
    # The nest is small and its rail low, so that from the eye, 1.6 m above the deck, the rail lies
    # below the bottom edge of the first view (15 degrees down, a 63 degree field): the player starts
    # looking at the river, not at timber. Legs and braces stay inside the deck's outline.
    half = 0.95
    leg = half - 0.15
    legs = [look("zhu_%d" % i, [sx * leg, deck * 0.5, sz * leg], [0.28, deck, 0.28], DARK_WOOD)
            for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    braces = [look("xie_cheng_%d" % i, [0, deck * 0.45, sz * leg], [3.2, 0.14, 0.14], DARK_WOOD,
                   rotation=[0, 0, 62 * sz]) for i, sz in enumerate((-1, 1))]
    side = 2 * half
    rail = half - 0.04
    return obj("shao_ta", [0, 0, 0], children=legs + braces + [
        look("ping_tai", [0, deck - 0.1, 0], [side, 0.2, side], WOOD),
        look("lan_0", [0, deck + 0.35, rail], [side, 0.08, 0.08], WOOD),
        look("lan_1", [-rail, deck + 0.35, 0], [0.08, 0.08, side], WOOD),
        look("lan_2", [rail, deck + 0.35, 0], [0.08, 0.08, side], WOOD),
        look("lan_3", [0, deck + 0.35, -rail], [side, 0.08, 0.08], WOOD),
        look("wu_ding", [0, deck + 3.3, -0.55], [2.4, 0.15, 1.3], THATCH),
        look("ding_zhu_0", [-rail, deck + 1.6, -rail], [0.12, 3.2, 0.12], DARK_WOOD),
        look("ding_zhu_1", [rail, deck + 1.6, -rail], [0.12, 3.2, 0.12], DARK_WOOD),
    ])


def spots():
    """Where the levels send their guards: walks along either bank and over the bridge, cover behind the
    huts (the side away from the post), and the watchtowers' decks and landing points."""
    return [
        obj("lu_xian_an_bian", children=[spot("lu_dian_%d" % i, p) for i, p in enumerate(
            [[-46, 0, 36], [-28, 0, 37], [-14, 0, 36], [8, 0, 37]])]),
        obj("lu_xian_guo_qiao", children=[spot("lu_dian_%d" % i, p) for i, p in enumerate(
            [[14, 0, 32], [14, 0.35, 52.5], [14, 0, 72]])]),
        obj("lu_xian_dui_an", children=[spot("lu_dian_%d" % i, p) for i, p in enumerate(
            [[-42, 0, 69], [-14, 0, 70], [16, 0, 69], [46, 0, 70]])]),
        obj("duo_bi", children=[spot("duo_bi_%d" % i, p, k) for i, (p, k) in enumerate([
            ([-40, 0, 29.5], 1), ([-24, 0, 34.5], 2), ([26, 0, 25], 1), ([38, 0, 35], 2), ([-22, 0, 88], 1),
            ([4, 0, 92], 2), ([40, 0, 81], 1), ([-54, 0, 79], 2)])]),
    ]


def build():
    root = obj("he_bian_world", children=[
        terrain("di_mian", ORIGIN, COLUMNS, ROWS, CELL, height, [0.4, 0.5, 0.28, 1]),
        post(),
        watchtower("gao_ta_0", [-62, 0, 30], 6.0, -12),
    ] + village() + river() + far_bank() + spots())
    root["note"] = ("River bank, generated by tools/worlds/make_worlds.py: place it at the origin unturned and "
                    "put the rifle rig at [0, 11.6, 0], on the post's deck.")
    return root
