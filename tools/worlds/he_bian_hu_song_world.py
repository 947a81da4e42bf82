"""The river of the escort mission "he_bian_hu_song": the sniper on a rock bluff over a valley, a
river running slantwise across it, a path along the near bank over a stone arch bridge and up to a
temple on the far side, which the escorted heroine walks; a watermill, paddies, a bamboo grove, a
pagoda and a crag where enemy snipers sit, and wooded hills behind.

The bluff's flat top is 10 m up at the origin; the rifle's eye stands 1.6 m above it, at
(0, 11.6, 0), and looks down the +z axis. The escort's levels get the river bank's view (yaw -52 to
34, pitch -8 to 27 down), so the path and the enemy's places lie inside that fan."""

import math

from world_parts import (DARK_STONE, DARK_WOOD, LEAF, MUD_WALL, OLD_WOOD, RED_ROOF, ROOF_TILE, STONE, THATCH,
                         WHITE_WALL, hut, look, obj, solid, spot_groups, terrain, tree, water)

ORIGIN = [-150.0, 0.0, -40.0]
CELL = 2.5
COLUMNS, ROWS = 121, 85
BLUFF = 10.0
RIVER_WIDTH, BED, WATER_LEVEL = 16.0, -3.0, -0.8
BRIDGE_X = -12.0
PATH_RED = [0.6, 0.5, 0.36, 1]
BAMBOO = [0.42, 0.55, 0.26, 1]
TEMPLE_RED = [0.62, 0.2, 0.16, 1]


def near_edge(x):
    """The near bank's edge: the river runs from the left near to the right far."""
    return 56.0 + 0.12 * x


def smooth(a, b, t):
    t = min(max((t - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def height(x, z):
    n = near_edge(x)
    if n < z < n + RIVER_WIDTH:
        return BED
    # The bluff under the post, flat on top, falling steeply toward the river.
    r = math.hypot(x, z)
    h = BLUFF * (1.0 - smooth(3.0, 11.0, r))
    h = max(h, 8.0 * smooth(-2.0, -30.0, z))
    # Wooded hills behind the temple and at the valley's sides.
    h += 20.0 * smooth(125.0, 168.0, z) * (0.75 + 0.25 * math.sin(x * 0.05))
    off_river = smooth(0.0, 20.0, min(abs(z - n), abs(z - n - RIVER_WIDTH)))
    h += off_river * (14.0 * smooth(-90.0, -135.0, x) + 12.0 * smooth(75.0, 115.0, x))
    if z > 130 or abs(x) > 80 or z < -10:
        h += 0.8 * math.sin(x * 0.11) * math.sin(z * 0.09)
    return h


def bluff_top():
    """A few stones round the post: the edge the sniper lies behind stays below the first view."""
    return obj("shi_tai", [0, BLUFF, 0], children=[
        look("shi_ban", [0, 0.05, 0], [2.4, 0.1, 2.0], DARK_STONE),
        solid("shi_0", [-2.2, 0.4, -0.6], [1.4, 0.8, 1.1], STONE, rotation=[0, 25, 0]),
        solid("shi_1", [2.0, 0.35, -1.0], [1.1, 0.7, 1.3], DARK_STONE, rotation=[0, -15, 0]),
        look("xiao_shu", [-1.6, 0.0, -2.4], [0.25, 2.5, 0.25], DARK_WOOD),
    ])


def bluff_side():
    """Stones and bushes at the bluff's foot, at the first view's lower edge, so the slope under the
    post reads as rock and scrub."""
    rocks = [solid("shi_%d" % i, [x, height(x, z) + s * 0.3, z], [s * 1.3, s, s], STONE if i % 2 else DARK_STONE,
                   rotation=[0, yaw, 0]) for i, (x, z, s, yaw) in enumerate([
                       (-3.5, 12.0, 1.2, 20), (2.8, 13.5, 1.0, -35), (-8.0, 11.0, 1.5, 60), (7.5, 11.5, 1.3, 10),
                       (-1.0, 16.5, 0.9, 45), (10.0, 15.0, 1.6, -20), (-11.5, 15.5, 1.2, 75)])]
    bushes = [look("guan_mu_%d" % i, [x, height(x, z) + 0.5, z], [c, c * 0.7, c], LEAF, shape="sphere")
              for i, (x, z, c) in enumerate([(-5.5, 14.5, 1.8), (4.5, 16.0, 1.6), (0.5, 19.0, 1.4), (-9.5, 18.0, 2.0),
                                             (8.5, 19.5, 1.8), (-3.0, 21.0, 1.5), (12.5, 21.5, 1.7)])]
    return obj("xuan_ya", children=rocks + bushes)


def river():
    mid = near_edge(0.0) + RIVER_WIDTH * 0.5
    yaw = math.degrees(math.atan(0.12))
    # The bridge runs along z over the slanting river; its deck rests on both banks.
    z0 = near_edge(BRIDGE_X) - 4.0
    z1 = near_edge(BRIDGE_X) + RIVER_WIDTH + 4.0
    zm, span = (z0 + z1) * 0.5, z1 - z0
    bridge = obj("shi_qiao", [BRIDGE_X, 0, zm], children=[
        solid("qiao_mian", [0, 0.2, 0], [4.2, 0.4, span], STONE),
        solid("lan_zuo", [-2.0, 0.85, 0], [0.25, 0.9, span - 2.0], DARK_STONE, obstacle=False),
        solid("lan_you", [2.0, 0.85, 0], [0.25, 0.9, span - 2.0], DARK_STONE, obstacle=False),
        look("gong_0", [0, -1.6, -RIVER_WIDTH * 0.25], [4.0, 2.6, 1.2], STONE),
        look("gong_1", [0, -1.6, RIVER_WIDTH * 0.25], [4.0, 2.6, 1.2], STONE),
    ])
    mill_z = near_edge(26.0) - 6.0
    mill = obj("shui_mo_fang", [26, 0, mill_z], [0, -yaw, 0], [
        solid("fang_ti", [0, 1.8, 0], [7.0, 3.6, 6.0], MUD_WALL),
        solid("wu_ding", [0, 3.9, 0], [7.6, 0.4, 6.8], THATCH, rotation=[0, 0, 4]),
        look("lun", [2.0, 0.6, 5.4], [4.4, 0.7, 4.4], DARK_WOOD, shape="cylinder", rotation=[0, 0, 90]),
        look("lun_zhou", [2.0, 0.6, 5.4], [1.2, 0.2, 0.2], OLD_WOOD),
    ])
    boat = obj("du_chuan", [-34, WATER_LEVEL - 0.1, near_edge(-34.0) + 3.5], [0, 80, 0], [
        solid("chuan_ti", [0, 0.25, 0], [1.6, 0.5, 5.5], DARK_WOOD, obstacle=False),
        look("peng", [0, 0.8, -0.5], [1.4, 0.9, 2.0], THATCH),
    ])
    return [water("he_shui", [-10, WATER_LEVEL, mid - 1.2], 320.0, RIVER_WIDTH - 0.4, [0.16, 0.3, 0.3, 1],
                  rotation=[0, -yaw, 0]), bridge, mill, boat]


def path():
    """The path the heroine walks, drawn on the ground: near bank, bridge, the far bank up to the gate."""
    points = path_points()
    strips = []
    for i in range(len(points) - 1):
        (x0, _, z0), (x1, _, z1) = points[i], points[i + 1]
        length = math.hypot(x1 - x0, z1 - z0)
        strips.append(obj("lu_%d" % i, [(x0 + x1) * 0.5, 0.04 + max(height(x0, z0), height(x1, z1), 0.0), (z0 + z1) * 0.5],
                          [0, math.degrees(math.atan2(x1 - x0, z1 - z0)), 0],
                          components={"visual": {"shape": "plane", "size": [2.0, 1, round(length + 1.0, 3)],
                                                 "color": PATH_RED}}))
    return obj("xiao_lu", children=strips)


def path_points():
    far = near_edge(BRIDGE_X) + RIVER_WIDTH
    return [[-58, 0, near_edge(-58.0) - 5.0], [-44, 0, near_edge(-44.0) - 5.0], [-30, 0, near_edge(-30.0) - 4.5],
            [BRIDGE_X, 0, near_edge(BRIDGE_X) - 5.0], [BRIDGE_X, 0.4, far + 0.5], [BRIDGE_X, 0, far + 6.0],
            [-2, 0, 86], [10, 0, 95], [22, 0, 102]]


def far_side():
    temple = obj("si_miao", [26, 0, 114], [0, -4, 0], [
        solid("dian_ti", [0, 2.6, 0], [14.0, 5.2, 9.0], TEMPLE_RED),
        solid("wu_ding", [0, 5.8, 0], [16.4, 0.6, 11.4], ROOF_TILE),
        solid("wu_ji", [0, 6.7, 0], [13.0, 1.2, 8.0], ROOF_TILE),
        look("men", [0, 1.6, -4.53], [2.4, 3.2, 0.05], DARK_WOOD),
        solid("yuan_qiang_zuo", [-9.0, 1.2, -3.0], [0.6, 2.4, 12.0], WHITE_WALL),
        solid("yuan_qiang_you", [9.0, 1.2, -3.0], [0.6, 2.4, 12.0], WHITE_WALL),
    ])
    gate = obj("pai_fang", [22, 0, 104], [0, -4, 0], [
        solid("zhu_zuo", [-2.6, 2.2, 0], [0.5, 4.4, 0.5], TEMPLE_RED),
        solid("zhu_you", [2.6, 2.2, 0], [0.5, 4.4, 0.5], TEMPLE_RED),
        solid("heng", [0, 4.6, 0], [7.0, 0.6, 0.8], ROOF_TILE, obstacle=False),
    ])
    floors = [(6.0, 3.2), (5.0, 3.0), (4.2, 2.8), (3.4, 2.6), (2.6, 2.4)]
    pagoda, y = [], 0.0
    for i, (w, h) in enumerate(floors):
        pagoda += [solid("ceng_%d" % i, [0, y + h * 0.5, 0], [w, h, w], WHITE_WALL),
                   solid("yan_%d" % i, [0, y + h + 0.15, 0], [w + 1.4, 0.3, w + 1.4], ROOF_TILE, obstacle=False)]
        y += h + 0.3
    pagoda.append(look("ta_jian", [0, y + 1.0, 0], [0.3, 2.0, 0.3], DARK_STONE))
    rocks = [solid("yan_%d" % i, p, s, DARK_STONE if i % 2 else STONE, rotation=[0, yaw, tilt]) for i, (p, s, yaw, tilt) in
             enumerate([([46, 2.5, 94], [8, 5, 7], 20, 4), ([50, 1.5, 99], [6, 3, 5], -30, 0), ([41, 1.2, 98], [4, 2.4, 4], 50, 6)])]
    bamboo = [look("zhu_%d" % i, [-62 + (i * 7.3) % 30, 3.5, 84 + (i * 5.1) % 18], [0.18, 7.0, 0.18], BAMBOO)
              for i in range(28)]
    bamboo += [look("zhu_ye_%d" % i, [-58 + (i * 9.1) % 26, 6.8, 86 + (i * 4.3) % 14], [3.0, 1.6, 3.0], LEAF,
                    shape="sphere") for i in range(9)]
    trees = [tree("shu_%d" % i, [x, height(x, z) - 0.3, z], h, c) for i, (x, z, h, c) in enumerate([
        (-86, 96, 6.0, 5.0), (64, 118, 6.0, 5.0), (-10, 118, 5.5, 4.5), (80, 92, 5.0, 4.5), (-100, 140, 7.0, 6.0),
        (-40, 145, 7.0, 6.5), (30, 150, 7.0, 6.5), (95, 135, 6.5, 6.0), (-70, 30, 5.0, 4.5), (60, 20, 5.0, 4.5)])]
    return [temple, gate, obj("bao_ta", [-40, 0, 118], children=pagoda), obj("yan_shi", children=rocks),
            hut("mu_wu_0", [-22, 0, 100], 8, 6.0, 4.5, 2.8, MUD_WALL, THATCH),
            hut("mu_wu_1", [52, 0, 112], -12, 5.5, 4.5, 2.7, WHITE_WALL, RED_ROOF),
            obj("zhu_lin", children=bamboo)] + trees


def near_side():
    paddies = [water("tian_%d" % i, [34 + 11 * (i % 2), 0.06, 30 + 8 * (i // 2)], 10.0, 7.0, [0.3, 0.4, 0.32, 1])
               for i in range(4)]
    dikes = [look("geng_%d" % i, [39.5, 0.12, 26.3 + 8 * i], [22.0, 0.24, 0.6], [0.45, 0.42, 0.3, 1]) for i in range(3)]
    return [obj("shui_tian", children=paddies + dikes),
            hut("mu_wu_2", [-46, 0, 28], 14, 5.0, 4.0, 2.6, MUD_WALL, THATCH),
            solid("chai_dui", [-38, 0.5, 31], [2.4, 1.0, 1.2], OLD_WOOD),
            solid("shi_mo", [-30, 0.4, 34], [1.2, 0.8, 1.2], STONE, shape="cylinder")]


def spots():
    """The heroine's path; the enemy's walks along the far bank, up the hill path, along the near
    bank and round the temple; cover behind huts, rocks, the mill and walls; the high places a sniper
    takes: the pagoda's top floor, the crag, the temple's roof ridge and the gate."""
    far = lambda x: near_edge(x) + RIVER_WIDTH  # noqa: E731
    routes = {
        "lu_xian_nv_zhu_jiao": path_points(),
        "lu_xian_dui_an": [[-44, 0, far(-44) + 6], [-20, 0, far(-20) + 6], [10, 0, far(10) + 6], [34, 0, far(34) + 5]],
        "lu_xian_shan_lu": [[BRIDGE_X, 0, far(BRIDGE_X) + 6], [0, 0, 88], [12, 0, 96], [20, 0, 101]],
        "lu_xian_an_bian": [[-40, 0, near_edge(-40) - 4], [-24, 0, near_edge(-24) - 4], [0, 0, near_edge(0) - 4],
                            [12, 0, near_edge(12) - 5]],
        "lu_xian_si_miao": [[14, 0, 106], [36, 0, 105], [37, 0, 124], [14, 0, 125]],
    }
    cover = [([-22, 0, 104], 1), ([52, 0, 116], 2), ([44, 0, 100], 1), ([26, 0, near_edge(26) - 10.0], 2),
             ([-46, 0, 31.5], 1), ([-36, 0, 121.5], 2), ([8, 0, 118], 1), ([BRIDGE_X + 3.0, 0, far(BRIDGE_X) + 4.0], 2)]
    y = sum(h + 0.3 for _, h in [(6.0, 3.2), (5.0, 3.0), (4.2, 2.8), (3.4, 2.6)])
    snipers = [[-40, y + 0.05, 116.2], [46, 5.05, 94], [26, 7.35, 114], [22, 4.95, 104]]
    return spot_groups(routes, cover, ju_ji_dian=snipers)


def build():
    root = obj("he_bian_hu_song_world", children=[
        terrain("di_mian", ORIGIN, COLUMNS, ROWS, CELL, height, [0.38, 0.5, 0.27, 1]),
        bluff_top(),
        bluff_side(),
        path(),
    ] + river() + far_side() + near_side() + spots())
    root["note"] = ("Escort river, generated by tools/worlds/make_worlds.py: place it at the origin unturned and put "
                    "the rifle rig at [0, 11.6, 0], on the bluff.")
    return root
