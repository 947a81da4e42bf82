"""The fortress "yao_shai": a stone lookout tower on a hill, and below it a walled fort behind a moat:
a gatehouse over a causeway, corner towers, an outer yard with barracks and stables, an inner wall
with its own gate, and an inner yard with the hall and a store, under the mountains.

The lookout's nest is 32 m up at the origin; the rifle's eye stands 1.6 m above it, at (0, 33.6, 0),
and looks down the +z axis (yaw -34 to 35, pitch 7 to 44 down) into the fort."""

import math

from world_parts import (DARK_STONE, DARK_WOOD, MUD_WALL, OLD_WOOD, RED_ROOF, ROOF_TILE, STONE, WHITE_WALL, WOOD,
                         hut, look, obj, solid, spot, terrain, tree, water)

ORIGIN = [-130.0, 0.0, -40.0]
CELL = 2.5
COLUMNS, ROWS = 105, 93
HILL_TOP = 16.0
NEST = 32.0
# The fort: outer walls on x = +-50 and z = 50 .. 130, the inner wall at z = 88.
WEST, EAST, FRONT, BACK, INNER = -50.0, 50.0, 50.0, 130.0, 88.0
WALL_HEIGHT, WALL_THICK = 6.0, 2.5
# The moat before the front wall; like the river, its sides drop in one step, so the causeway is the
# only way over it.
MOAT_NEAR, MOAT_FAR, MOAT_HALF = 40.0, 47.5, 60.0
MOAT_BED, MOAT_WATER = -3.0, -0.9


def smooth(a, b, t):
    t = min(max((t - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def height(x, z):
    if MOAT_NEAR < z < MOAT_FAR and abs(x) < MOAT_HALF:
        return MOAT_BED
    # The lookout's hill: a flat top round the tower, falling to the plain before the moat, and a ridge
    # behind it.
    r = math.hypot(x, z * 0.8)
    h = HILL_TOP * (1.0 - smooth(7.0, 34.0, r))
    h = max(h, 14.0 * smooth(-2.0, -30.0, z))
    # Mountains behind the fort and on both sides; the fort itself stands on level ground.
    h += 26.0 * smooth(145.0, 195.0, z) * (0.75 + 0.25 * math.sin(x * 0.035 + 1.0))
    h += 18.0 * smooth(70.0, 128.0, abs(x)) * (0.8 + 0.2 * math.sin(z * 0.05))
    if z > 140 or abs(x) > 70 or z < 30:
        h += 0.7 * math.sin(x * 0.13) * math.sin(z * 0.1)
    return h


def wall(name, a, b, height_=WALL_HEIGHT, thick=WALL_THICK, color=STONE):
    """A straight wall from point a to point b on the ground (x, z)."""
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dz)
    yaw = math.degrees(math.atan2(dx, dz))
    return solid(name, [(a[0] + b[0]) * 0.5, height_ * 0.5, (a[1] + b[1]) * 0.5], [thick, height_, length], color,
                 rotation=[0, yaw, 0])


def tower(name, position, size, height_, roof=True):
    """A square stone tower with a top where a high guard stands and a spot at its foot, inside the
    walls, where his fall ends."""
    x, z = position
    inward_x = -3.0 if x > 0 else 3.0
    inward_z = 3.0 if z < (FRONT + BACK) * 0.5 else -3.0
    parts = [
        solid("ta_shen", [0, height_ * 0.5, 0], [size, height_, size], DARK_STONE),
        solid("ta_ding", [0, height_ + 0.15, 0], [size + 0.8, 0.3, size + 0.8], STONE),
    ]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        parts.append(solid("duo_kou_%d" % i, [sx * (size * 0.5 + 0.1), height_ + 0.8, sz * (size * 0.5 + 0.1)],
                           [0.9, 1.0, 0.9], STONE, obstacle=False))
    if roof:
        parts.append(look("peng", [0, height_ + 3.2, 0], [size * 0.75, 0.25, size * 0.75], ROOF_TILE))
        parts.append(look("peng_zhu", [0, height_ + 1.7, 0], [0.25, 3.0, 0.25], DARK_WOOD))
    parts.append(spot("zhan_wei", [0.8, height_ + 0.3, -0.8]))
    parts.append(spot("luo_di", [size * 0.5 * math.copysign(1, inward_x) + inward_x, 0,
                                 size * 0.5 * math.copysign(1, inward_z) + inward_z]))
    return obj(name, [x, 0, z], children=parts)


def outer_walls():
    gate_half = 3.0
    merlons = []
    for i, x in enumerate([x for x in range(-46, 47, 4) if abs(x) > 10]):
        merlons.append(solid("duo_kou_%d" % i, [x, WALL_HEIGHT + 0.5, FRONT - WALL_THICK * 0.5 + 0.3],
                             [1.4, 1.0, 0.6], STONE))
    return [
        wall("qian_qiang_zuo", (WEST, FRONT), (-gate_half, FRONT)),
        wall("qian_qiang_you", (gate_half, FRONT), (EAST, FRONT)),
        wall("zuo_qiang", (WEST, FRONT), (WEST, BACK)),
        wall("you_qiang", (EAST, FRONT), (EAST, BACK)),
        wall("hou_qiang_zuo", (WEST, BACK), (17.5, BACK)),
        wall("hou_qiang_you", (22.5, BACK), (EAST, BACK)),
        obj("cheng_men", [0, 0, FRONT], children=[
            solid("men_lou", [0, WALL_HEIGHT + 1.5, 0], [2 * gate_half + 8, 3.0, WALL_THICK + 1.0], DARK_STONE),
            solid("men_ding", [0, WALL_HEIGHT + 3.2, 0], [2 * gate_half + 9, 0.4, WALL_THICK + 2.0], ROOF_TILE),
            solid("men_dong_ding", [0, WALL_HEIGHT - 1.0, 0], [2 * gate_half, 2.0, WALL_THICK], DARK_STONE),
            look("men_zuo", [-gate_half + 0.3, 2.5, -WALL_THICK * 0.5 - 0.6], [0.3, 5.0, 1.6], DARK_WOOD,
                 rotation=[0, 30, 0]),
            look("men_you", [gate_half - 0.3, 2.5, -WALL_THICK * 0.5 - 0.6], [0.3, 5.0, 1.6], DARK_WOOD,
                 rotation=[0, -30, 0]),
        ]),
        tower("jiao_lou_0", (WEST, FRONT), 6.0, 12.0),
        tower("jiao_lou_1", (EAST, FRONT), 6.0, 12.0),
        tower("jiao_lou_2", (WEST, BACK), 6.0, 12.0),
        tower("jiao_lou_3", (EAST, BACK), 6.0, 12.0),
        tower("men_lou_zuo", (-gate_half - 3.5, FRONT), 4.5, 10.5, roof=False),
        tower("men_lou_you", (gate_half + 3.5, FRONT), 4.5, 10.5, roof=False),
    ] + merlons


def moat():
    return [
        water("hu_cheng_he", [0, MOAT_WATER, (MOAT_NEAR + MOAT_FAR) * 0.5], 2 * MOAT_HALF + 4, MOAT_FAR - MOAT_NEAR - 0.3,
              [0.12, 0.22, 0.22, 1]),
        obj("diao_qiao", [0, 0, (MOAT_NEAR + MOAT_FAR) * 0.5], children=[
            solid("qiao_mian", [0, 0.2, 0], [6.0, 0.3, MOAT_FAR - MOAT_NEAR + 6.0], OLD_WOOD),
            solid("qiao_dun_0", [-2.6, -1.5, 0], [0.8, 3.4, 0.8], DARK_STONE, obstacle=False),
            solid("qiao_dun_1", [2.6, -1.5, 0], [0.8, 3.4, 0.8], DARK_STONE, obstacle=False),
        ]),
    ]


def outer_yard():
    return [
        obj("bing_ying", [-40, 0, 70], children=[
            solid("qiang_ti", [0, 2.0, 0], [8, 4.0, 22], WHITE_WALL),
            solid("wu_ding", [0, 4.2, 0], [9, 0.4, 23], ROOF_TILE),
            look("men", [4.03, 1.1, -4], [0.05, 2.2, 1.2], DARK_WOOD),
            look("men_1", [4.03, 1.1, 5], [0.05, 2.2, 1.2], DARK_WOOD),
        ]),
        obj("ma_peng", [40, 0, 74], children=[
            solid("qiang_ti", [0, 1.6, 2], [7, 3.2, 3], OLD_WOOD),
            solid("wu_ding", [0, 3.3, 0], [8, 0.3, 9], ROOF_TILE),
            solid("zhu_0", [-3.4, 1.6, -4], [0.3, 3.2, 0.3], DARK_WOOD, obstacle=False),
            solid("zhu_1", [3.4, 1.6, -4], [0.3, 3.2, 0.3], DARK_WOOD, obstacle=False),
        ]),
        obj("jing", [14, 0, 68], children=[
            solid("jing_tai", [0, 0.45, 0], [1.8, 0.9, 1.8], DARK_STONE, shape="cylinder"),
            look("jing_jia", [0, 1.7, 0], [2.0, 0.12, 0.12], DARK_WOOD),
        ]),
        solid("huo_wu_0", [-20, 0.6, 62], [1.2, 1.2, 1.2], OLD_WOOD),
        solid("huo_wu_1", [-18.7, 0.6, 62.3], [1.2, 1.2, 1.2], OLD_WOOD, rotation=[0, 12, 0]),
        solid("huo_wu_2", [-19.4, 1.8, 62.1], [1.2, 1.2, 1.2], OLD_WOOD),
        solid("huo_wu_3", [24, 0.6, 82], [1.2, 1.2, 1.2], OLD_WOOD, rotation=[0, 30, 0]),
        solid("ma_che", [28, 0.7, 60], [2.0, 0.6, 4.0], WOOD, rotation=[0, 20, 0]),
    ]


def inner_yard():
    inner_gate = (-13.0, -7.0)
    return [
        wall("nei_qiang_zuo", (WEST, INNER), (inner_gate[0], INNER), 5.5, 2.0, DARK_STONE),
        wall("nei_qiang_you", (inner_gate[1], INNER), (EAST, INNER), 5.5, 2.0, DARK_STONE),
        obj("nei_men", [(inner_gate[0] + inner_gate[1]) * 0.5, 0, INNER], children=[
            solid("men_lou", [0, 6.2, 0], [8.5, 1.4, 3.0], STONE),
            solid("men_ding", [0, 7.1, 0], [9.5, 0.4, 4.0], RED_ROOF),
        ]),
        obj("da_tang", [8, 0, 112], children=[
            solid("tai_ji", [0, 0.4, 0], [28, 0.8, 16], STONE),
            solid("qiang_ti", [0, 4.0, 0], [24, 6.4, 12], WHITE_WALL),
            solid("wu_ding", [0, 7.6, 0], [27, 0.8, 15], RED_ROOF),
            solid("wu_ji", [0, 8.6, 0], [20, 1.2, 9], RED_ROOF),
            look("men", [0, 2.4, -6.03], [3.0, 3.4, 0.05], DARK_WOOD),
            look("chuang_0", [-7, 4.4, -6.03], [1.6, 1.2, 0.05], DARK_WOOD),
            look("chuang_1", [7, 4.4, -6.03], [1.6, 1.2, 0.05], DARK_WOOD),
        ]),
        hut("ku_fang", [-32, 0, 112], 90, 10, 7, 4.0, MUD_WALL, ROOF_TILE),
        obj("qi_gan", [-8, 0, 100], children=[
            look("gan", [0, 6, 0], [0.2, 12, 0.2], DARK_WOOD, shape="cylinder"),
            look("qi", [0.9, 11, 0], [1.6, 1.0, 0.04], [0.75, 0.15, 0.12, 1]),
        ]),
        solid("huo_wu_4", [34, 0.6, 98], [1.2, 1.2, 1.2], OLD_WOOD),
        solid("huo_wu_5", [35.2, 0.6, 98.5], [1.2, 1.2, 1.2], OLD_WOOD, rotation=[0, 20, 0]),
    ]


def outside():
    trees = [tree("shu_%d" % i, [x, height(x, z) - 0.3, z], h, c) for i, (x, z, h, c) in enumerate([
        (-66, 30, 5.0, 4.5), (-78, 58, 6.0, 5.0), (66, 36, 5.5, 4.5), (74, 70, 5.0, 4.5), (-70, 110, 6.0, 5.5),
        (70, 120, 6.0, 5.0), (-30, 150, 6.0, 6.0), (30, 156, 6.0, 6.0), (-40, 22, 4.5, 4.0), (44, 20, 4.5, 4.0)])]
    return [
        hut("cun_wu_0", [-62, 0, 44], 15, 6, 5, 3.0, MUD_WALL, ROOF_TILE),
        hut("cun_wu_1", [60, 0, 48], -20, 5.5, 4.5, 2.8, MUD_WALL, ROOF_TILE),
    ] + trees


def post():
    """The lookout: a stone shaft on the hill with a small nest on top whose rail sits low enough that
    the view clears it at the steepest the rifle looks down."""
    shaft = NEST - HILL_TOP - 0.2
    return obj("shao_ta", [0, HILL_TOP, 0], children=[
        look("ta_shen", [0, shaft * 0.5 - 1.0, 0], [2.4, shaft + 2.0, 2.4], DARK_STONE),
        look("ping_tai", [0, shaft + 0.1, 0], [1.8, 0.2, 1.8], WOOD),
        look("lan_0", [0, shaft + 0.5, 0.85], [1.8, 0.08, 0.08], WOOD),
        look("lan_1", [-0.85, shaft + 0.5, 0], [0.08, 0.08, 1.8], WOOD),
        look("lan_2", [0.85, shaft + 0.5, 0], [0.08, 0.08, 1.8], WOOD),
        look("lan_3", [0, shaft + 0.5, -0.85], [1.8, 0.08, 0.08], WOOD),
    ])


def spots():
    """Walks in each yard, along the front wall's top and out over the causeway; cover behind the
    buildings, crates and the inner wall; the towers carry their own guard spots."""
    return [
        obj("lu_xian_qian_yuan", children=[spot("lu_dian_%d" % i, p) for i, p in enumerate(
            [[-30, 0, 58], [-8, 0, 70], [20, 0, 62], [34, 0, 80]])]),
        obj("lu_xian_hou_yuan", children=[spot("lu_dian_%d" % i, p) for i, p in enumerate(
            [[-36, 0, 96], [-12, 0, 95], [-6, 0, 124], [28, 0, 124]])]),
        obj("lu_xian_qiang_tou", children=[spot("lu_dian_%d" % i, p) for i, p in enumerate(
            [[-42, WALL_HEIGHT, FRONT], [-16, WALL_HEIGHT, FRONT]])]),
        obj("lu_xian_men_wai", children=[spot("lu_dian_%d" % i, p) for i, p in enumerate(
            [[0, round(height(0, 34), 2), 34], [0, 0.35, 43.7], [0, 0, 57]])]),
        obj("duo_bi", children=[spot("duo_bi_%d" % i, p, k) for i, (p, k) in enumerate([
            ([-34.5, 0, 72], 1), ([40, 0, 80], 2), ([-19.5, 0, 64.5], 1), ([24, 0, 84], 2), ([-30, 0, 86], 1),
            ([20, 0, 86], 2), ([8, 0, 121.5], 1), ([-25, 0, 112], 2), ([34.5, 0, 100.5], 1), ([-12, 0, 54], 2)])]),
    ]


def build():
    root = obj("yao_shai_world", children=[
        terrain("di_mian", ORIGIN, COLUMNS, ROWS, CELL, height, [0.45, 0.5, 0.32, 1]),
        post(),
    ] + moat() + outer_walls() + outer_yard() + inner_yard() + outside() + spots())
    root["note"] = ("Fortress, generated by tools/worlds/make_worlds.py: place it at the origin unturned and "
                    "put the rifle rig at [0, 33.6, 0], in the lookout's nest.")
    return root
