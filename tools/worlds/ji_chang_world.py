"""The airfield "ji_chang": the sniper high on a steel lookout on the hill south of the field, and
below him the allies' line of six sandbagged firing positions behind the fence, the apron with a
parked aircraft, three hangars, the control tower, the fuel depot, two helicopter pads and, across
the far side, the runway.

The lookout's deck is 32 m up (16 m of hill, 16 m of tower); the rifle's eye stands 1.6 m above it,
at (0, 33.6, 0), and looks down the +z axis. The airfield's levels get the fortress's view (yaw -34
to 35, pitch 7 to 44 down), so all of it lies inside that fan, from about 35 m out."""

import math

from industry_parts import (ASPHALT, CONCRETE, CORRUGATED, DARK_STEEL, OLIVE, PAINT_RED, PAINT_WHITE, PAINT_YELLOW,
                            STEEL, control_tower, fence, firing_position, hangar, heli_pad, marking, tank)
from world_parts import OLD_WOOD, look, obj, solid, spot, spot_groups, terrain, tree

ORIGIN = [-170.0, 0.0, -40.0]
CELL = 2.5
COLUMNS, ROWS = 137, 97
HILL_TOP, DECK = 16.0, 32.0
RUNWAY_Z, RUNWAY_WIDTH = 172.0, 26.0
HANGARS = [(-62.0, 118.0), (-28.0, 118.0), (6.0, 118.0)]
FUEL_TANKS = [(-44.0, 72.0), (-36.0, 80.0), (-46.0, 86.0)]
ALLY_X = [-36.0, -22.0, -8.0, 8.0, 22.0, 36.0]
ALLY_Z = 62.0


def smooth(a, b, t):
    t = min(max((t - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def height(x, z):
    # The lookout's hill: a flat top round the tower falling to the field, a ridge behind it.
    r = math.hypot(x, z * 0.8)
    h = HILL_TOP * (1.0 - smooth(6.0, 34.0, r))
    h = max(h, 14.0 * smooth(-2.0, -30.0, z))
    # Low hills round the field; the field itself is level.
    h += 20.0 * smooth(190.0, 230.0, z) * (0.75 + 0.25 * math.sin(x * 0.04))
    h += 14.0 * smooth(125.0, 165.0, abs(x)) * (0.8 + 0.2 * math.sin(z * 0.05))
    if z > 192 or abs(x) > 130 or z < 25:
        h += 0.7 * math.sin(x * 0.13) * math.sin(z * 0.1)
    return h


def lookout():
    """The post: four steel legs from the hilltop, a deck with a low rail, a roof behind the eye."""
    legs_h = DECK - HILL_TOP
    half = 0.95
    leg = half - 0.15
    parts = [look("zhu_%d" % i, [sx * leg, legs_h * 0.5, sz * leg], [0.25, legs_h, 0.25], DARK_STEEL)
             for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    parts += [look("xie_la_%d" % i, [0, legs_h * (0.25 + 0.3 * i), leg], [2.2, 0.1, 0.1], STEEL,
                   rotation=[0, 0, 40 if i % 2 else -40]) for i in range(3)]
    parts += [look("ping_tai", [0, legs_h - 0.1, 0], [2 * half, 0.2, 2 * half], DARK_STEEL),
              look("lan_qian", [0, legs_h + 0.2, half - 0.04], [2 * half, 0.08, 0.08], PAINT_YELLOW),
              look("lan_zuo", [-half + 0.04, legs_h + 0.2, 0], [0.08, 0.08, 2 * half], PAINT_YELLOW),
              look("lan_you", [half - 0.04, legs_h + 0.2, 0], [0.08, 0.08, 2 * half], PAINT_YELLOW),
              look("wu_ding", [0, legs_h + 3.2, -0.6], [2.4, 0.12, 1.3], OLIVE)]
    return obj("guan_cha_ta", [0, HILL_TOP, 0], children=parts)


def runway():
    x0, x1 = -165.0, 165.0
    dashes = [marking("zhong_xian_%d" % i, [x, 0.04, RUNWAY_Z], 12.0, 0.7, PAINT_WHITE)
              for i, x in enumerate(range(-140, 141, 28))]
    keys = [marking("pai_%s_%d" % (end, i), [sx * 150.0, 0.04, RUNWAY_Z - 9.0 + i * 3.0], 14.0, 1.4, PAINT_WHITE)
            for end, sx in (("zuo", -1), ("you", 1)) for i in range(7)]
    return obj("pao_dao", children=[
        marking("lu_mian", [0, 0, RUNWAY_Z], x1 - x0, RUNWAY_WIDTH, ASPHALT),
        marking("bian_qian", [0, 0.04, RUNWAY_Z - RUNWAY_WIDTH * 0.5 + 0.6], x1 - x0, 0.5, PAINT_WHITE),
        marking("bian_hou", [0, 0.04, RUNWAY_Z + RUNWAY_WIDTH * 0.5 - 0.6], x1 - x0, 0.5, PAINT_WHITE),
        marking("hua_xing_dao", [-10.0, 0, 147.0], 14.0, 24.0, ASPHALT),
        marking("hua_xing_xian", [-10.0, 0.04, 147.0], 0.35, 24.0, PAINT_YELLOW),
    ] + dashes + keys)


def aircraft(name, position, yaw):
    """A parked twin-engined transport: fuselage, wings, tailplane and fin."""
    body = [0.55, 0.58, 0.5, 1]
    return obj(name, position, [0, yaw, 0], [
        solid("ji_shen", [0, 2.0, 0], [2.6, 2.6, 16.0], body),
        solid("ji_tou", [0, 1.9, 8.6], [2.0, 2.0, 1.6], body, rotation=[0, 45, 0]),
        look("chuang", [0, 2.7, 8.1], [1.6, 0.5, 0.6], [0.2, 0.25, 0.3, 1]),
        solid("ji_yi", [0, 2.8, 1.5], [22.0, 0.35, 3.2], body, obstacle=False),
        look("fa_dong_ji_zuo", [-4.5, 2.4, 2.6], [1.2, 1.2, 3.0], DARK_STEEL, shape="cylinder", rotation=[90, 0, 0]),
        look("fa_dong_ji_you", [4.5, 2.4, 2.6], [1.2, 1.2, 3.0], DARK_STEEL, shape="cylinder", rotation=[90, 0, 0]),
        solid("wei_yi", [0, 2.6, -7.2], [8.0, 0.25, 2.0], body, obstacle=False),
        solid("chui_wei", [0, 4.4, -7.2], [0.3, 3.6, 2.4], body, obstacle=False),
        look("lun_qian", [0, 0.45, 6.0], [0.3, 0.9, 0.9], DARK_STEEL),
        look("lun_zuo", [-1.6, 0.45, 0.5], [0.4, 0.9, 0.9], DARK_STEEL),
        look("lun_you", [1.6, 0.45, 0.5], [0.4, 0.9, 0.9], DARK_STEEL),
    ])


def field():
    crates = [((-10.0, 96.0), 0), ((14.0, 100.0), 20), ((30.0, 122.0), -10), ((-46.0, 140.0), 0), ((38.0, 150.0), 30)]
    crate_parts = []
    for i, ((x, z), yaw) in enumerate(crates):
        crate_parts += [solid("xiang_%d_0" % i, [x, 0.7, z], [2.8, 1.4, 1.6], OLD_WOOD, rotation=[0, yaw, 0]),
                        solid("xiang_%d_1" % i, [x + 0.3, 2.0, z], [1.6, 1.2, 1.4], OLD_WOOD, rotation=[0, yaw + 8, 0])]
    return [
        marking("ting_ji_ping", [-10, 0, 110], 190.0, 50.0, CONCRETE),
        fence("wei_lan_zuo", [-120.0, 38.0], [-6.0, 38.0]),
        fence("wei_lan_you", [6.0, 38.0], [120.0, 38.0]),
    ] + [hangar("ji_ku_%d" % i, [x, 0, z], 0, 28.0, 30.0, 12.0, CORRUGATED if i != 1 else [0.5, 0.55, 0.48, 1])
         for i, (x, z) in enumerate(HANGARS)] + [
        control_tower("ta_tai", [46, 0, 96], 16.0),
        aircraft("yun_shu_ji", [-28, 0, 90], 180),
    ] + [tank("you_guan_%d" % i, [x, 0, z], 4.0, 7.0, [0.82, 0.82, 0.78, 1]) for i, (x, z) in enumerate(FUEL_TANKS)] + [
        obj("you_che", [-28, 0, 74], [0, 70, 0], [
            solid("che_tou", [0, 1.3, 3.4], [2.4, 2.4, 2.0], OLIVE),
            solid("you_guan", [0, 1.6, -1.0], [2.4, 2.4, 6.0], [0.75, 0.75, 0.7, 1], shape="cylinder",
                  rotation=[90, 0, 0]),
        ]),
        obj("zhi_sheng_ji_ping", children=[heli_pad("ping_0", [22, 0, 140]), heli_pad("ping_1", [50, 0, 138])]),
        obj("feng_xiang_dai", [80, 0, 150], children=[
            look("gan", [0, 3.0, 0], [0.12, 6.0, 0.12], STEEL),
            look("dai", [1.2, 5.7, 0], [2.4, 0.6, 0.6], [0.95, 0.5, 0.1, 1], shape="cylinder", rotation=[0, 0, 90])]),
        obj("mu_xiang", children=crate_parts),
    ]


def ally_line():
    """Six sandbagged positions facing the field, and behind each the place its ally starts from."""
    return [
        obj("you_jun_zhan_wei", children=[firing_position("sha_dai_%d" % i, [x, 0, ALLY_Z], 0)
                                          for i, x in enumerate(ALLY_X)]),
        obj("you_jun_chu_fa", children=[spot("dian_%d" % i, [x * 0.8, 0, 44.0]) for i, x in enumerate(ALLY_X)]),
    ]


def surroundings():
    trees = [tree("shu_%d" % i, [x, height(x, z) - 0.3, z], h, c) for i, (x, z, h, c) in enumerate([
        (-110, 60, 6.0, 5.0), (-96, 48, 5.0, 4.5), (100, 55, 6.0, 5.0), (118, 80, 5.5, 5.0), (-130, 150, 7.0, 6.0),
        (-60, 205, 7.0, 6.0), (10, 210, 7.0, 6.5), (90, 200, 6.0, 6.0), (140, 130, 6.0, 5.5)])]
    return [obj("ying_fang", [86, 0, 70], [0, -10, 0], [
        solid("fang_ti", [0, 2.0, 0], [16.0, 4.0, 8.0], [0.45, 0.48, 0.38, 1]),
        solid("wu_ding", [0, 4.3, 0], [16.8, 0.5, 8.8], [0.3, 0.3, 0.3, 1]),
        look("men", [0, 1.2, -4.03], [1.4, 2.4, 0.05], DARK_STEEL)]),
        look("lei_da", [70, 10.5, 96], [5.0, 0.4, 2.0], PAINT_WHITE, rotation=[30, 20, 0]),
        solid("lei_da_zhu", [70, 5.0, 96], [0.5, 10.0, 0.5], DARK_STEEL),
        look("hong_deng", [-6, 3.2, 38], [0.4, 0.4, 0.4], PAINT_RED, shape="sphere"),
        look("men_zhu", [-6, 1.6, 38], [0.3, 3.2, 0.3], PAINT_YELLOW),
    ] + trees


def spots():
    """Walks across the apron, between the hangars, along the runway and round the tower; where the
    enemy comes to fire at the allies' line; cover on the enemy's side; the tower's walk for a man
    on high; where helicopters come in."""
    routes = {
        "lu_xian_ting_ji_ping": [[-50, 0, 98], [-20, 0, 99], [10, 0, 98], [34, 0, 104]],
        "lu_xian_ji_ku": [[-45, 0, 100], [-45, 0, 136], [-11, 0, 136], [-11, 0, 100]],
        "lu_xian_pao_dao": [[-90, 0, 156], [-40, 0, 156], [10, 0, 156], [60, 0, 156]],
        "lu_xian_ta_tai": [[36, 0, 88], [57, 0, 88], [57, 0, 105], [36, 0, 105]],
    }
    attack = [[-30, 0, 84], [-12, 0, 86], [4, 0, 84], [20, 0, 88], [32, 0, 84]]
    cover = [([-10, 0, 98.2], 1), ([14, 0, 102.2], 2), ([-36, 0, 84.6], 1), ([46, 0, 100.2], 2), ([-24.5, 0, 92], 1),
             ([-46.5, 0, 102], 2), ([30, 0, 124.2], 1), ([-12.5, 0, 102], 2), ([-46, 0, 142.2], 1)]
    helicopters = [[22, 18, 140], [50, 18, 138], [-20, 24, 160], [70, 26, 120]]
    return spot_groups(routes, cover, jin_gong_dian=attack, zhi_sheng_ji_dian=helicopters)


def build():
    root = obj("ji_chang_world", children=[
        terrain("di_mian", ORIGIN, COLUMNS, ROWS, CELL, height, [0.44, 0.5, 0.32, 1]),
        lookout(),
        runway(),
    ] + field() + ally_line() + surroundings() + spots())
    root["note"] = ("Airfield, generated by tools/worlds/make_worlds.py: place it at the origin unturned and put the "
                    "rifle rig at [0, 33.6, 0], on the lookout's deck.")
    return root
