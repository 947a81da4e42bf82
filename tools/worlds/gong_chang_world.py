"""The factory "gong_chang": the sniper on the roof of the works' office block, and before him a
container yard under a gantry crane beside the main road, factory halls, two chimneys, storage tanks
joined by catwalks, a back yard and the works' wall, with bare hills beyond.

The roof is 10 m up; the rifle's eye stands 1.6 m above it, at (0, 11.6, 0), and looks down the +z
axis. The factory's levels get the river bank's view (yaw -52 to 34, pitch -8 to 27 down), so all of
it lies inside that fan, from about 25 m out."""

import math

from industry_parts import (ASPHALT, BRICK, CONCRETE, CONTAINER_COLOURS, CORRUGATED, DARK_STEEL, PAINT_WHITE,
                            PAINT_YELLOW, RUST, SHED_GREEN, STEEL, catwalk, chimney, container, gantry_crane, marking,
                            shed, tank)
from world_parts import OLD_WOOD, look, obj, solid, spot_groups, terrain

ORIGIN = [-150.0, 0.0, -40.0]
CELL = 2.5
COLUMNS, ROWS = 121, 85
WALL_Z = 150.0
CHIMNEYS = [((-38.0, 110.0), 34.0, 1.8), ((44.0, 125.0), 30.0, 1.5)]
TANKS = [(34.0, 58.0), (40.0, 72.0)]
TANK_RADIUS, TANK_HEIGHT = 4.5, 9.0


def smooth(a, b, t):
    t = min(max((t - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def height(x, z):
    # The works stand on level ground; spoil heaps and hills rise outside its wall.
    h = 18.0 * smooth(WALL_Z + 8.0, 200.0, z) * (0.7 + 0.3 * math.sin(x * 0.05))
    h += 12.0 * smooth(112.0, 148.0, abs(x))
    h += 5.0 * smooth(-16.0, -38.0, z)
    if z > WALL_Z + 5 or abs(x) > 115 or z < -18:
        h += 0.8 * math.sin(x * 0.12) * math.sin(z * 0.1)
    return h


def office():
    """The post: a flat-roofed block whose low parapet stays below the first view's lower edge."""
    roof = 10.0
    return obj("ban_gong_lou", [0, 0, -7.0], children=[
        solid("lou_ti", [0, roof * 0.5, 0], [18.0, roof, 16.0], [0.72, 0.7, 0.64, 1]),
        look("nv_qiang_qian", [0, roof + 0.2, 7.95], [18.0, 0.4, 0.1], CONCRETE),
        look("nv_qiang_zuo", [-8.95, roof + 0.2, 0], [0.1, 0.4, 16.0], CONCRETE),
        look("nv_qiang_you", [8.95, roof + 0.2, 0], [0.1, 0.4, 16.0], CONCRETE),
        look("shui_xiang", [5.0, roof + 1.5, -5.0], [3.0, 3.0, 3.0], RUST, shape="cylinder"),
        look("kong_tiao", [-5.0, roof + 0.6, -4.0], [2.5, 1.2, 2.0], STEEL),
    ] + [look("chuang_%d" % i, [-7.0 + i * 3.5, roof * 0.5 + k * 3.2 - 1.6, 8.03], [2.0, 1.4, 0.05],
              [0.2, 0.25, 0.3, 1]) for i in range(5) for k in range(2)])


def roads():
    return [
        marking("ma_lu", [-15, 0, 32], 190.0, 8.0, ASPHALT),
        marking("ma_lu_xian", [-15, 0.04, 32], 190.0, 0.25, PAINT_WHITE),
        marking("zhi_lu", [-6, 0, 95], 7.0, 118.0, ASPHALT),
        marking("dui_chang", [-10, 0, 46], 62.0, 20.0, CONCRETE),
        marking("guan_qu", [38, 0, 66], 22.0, 30.0, CONCRETE),
    ]


def container_yard():
    rows = [(40.0, [(-26, 2), (-18, 1), (-10, 1), (12, 1), (20, 2)]),
            (50.0, [(-24, 1), (-14, 3), (10, 2), (18, 1)])]
    boxes = []
    for r, (z, row) in enumerate(rows):
        for i, (x, high) in enumerate(row):
            colour = CONTAINER_COLOURS[(r * 3 + i) % len(CONTAINER_COLOURS)]
            boxes.append(container("ji_zhuang_xiang_%d_%d" % (r, i), [x, 0, z], 0 if (i + r) % 2 else 180, colour, high))
    return boxes + [gantry_crane("long_men_diao", [-14, 0, 46], 36.0, 14.0)]


def works():
    pipes = [look("guan_dao_%d" % k, [-16.0, 5.4 + k * 0.7, 66.0], [0.5, 52.0, 0.5], [0.55, 0.5, 0.42, 1],
                  shape="cylinder", rotation=[0, 0, 90]) for k in range(2)]
    pipe_posts = [solid("guan_jia_%d" % i, [-40.0 + i * 12.0, 2.9, 66.0], [0.3, 5.8, 0.3], DARK_STEEL)
                  for i in range(5)]
    return [
        shed("chang_fang_0", [-55, 0, 75], 0, 26.0, 34.0, 9.0, SHED_GREEN, CORRUGATED),
        shed("chang_fang_1", [22, 0, 95], 0, 24.0, 30.0, 10.0, BRICK, [0.35, 0.33, 0.32, 1]),
        shed("chang_fang_2", [-18, 0, 128], 0, 30.0, 20.0, 8.0, [0.62, 0.6, 0.55, 1], CORRUGATED),
    ] + [chimney("yan_cong_%d" % i, [x, 0, z], h, r) for i, ((x, z), h, r) in enumerate(CHIMNEYS)] + [
        tank("chu_guan_%d" % i, [x, 0, z], TANK_RADIUS, TANK_HEIGHT) for i, (x, z) in enumerate(TANKS)] + [
        catwalk("zou_dao_0", [10.0, 86.0], [36.0, 64.0], 7.0),
        catwalk("zou_dao_1", [-68.0, 55.0], [-42.0, 55.0], 6.0),
        obj("guan_jia", children=pipes + pipe_posts),
        # A lorry parked on the road, and pallets and drums by the halls.
        obj("ka_che", [-34, 0, 31], [0, 90, 0], [
            solid("che_tou", [0, 1.4, 4.2], [2.4, 2.6, 2.2], [0.2, 0.35, 0.55, 1]),
            solid("che_xiang", [0, 1.9, -1.2], [2.5, 3.0, 8.0], [0.75, 0.74, 0.7, 1]),
            look("lun_0", [0, 0.5, 3.8], [2.6, 1.0, 1.0], DARK_STEEL, shape="cylinder", rotation=[0, 0, 90]),
            look("lun_1", [0, 0.5, -3.5], [2.6, 1.0, 1.0], DARK_STEEL, shape="cylinder", rotation=[0, 0, 90]),
        ]),
        solid("tuo_pan_0", [-40, 0.6, 60], [2.4, 1.2, 1.2], OLD_WOOD),
        solid("tuo_pan_1", [-38.4, 0.6, 60.4], [1.2, 1.2, 1.2], OLD_WOOD, rotation=[0, 20, 0]),
        solid("tuo_pan_2", [8, 0.7, 80], [1.4, 1.4, 1.4], OLD_WOOD),
        solid("you_tong_dui", [27, 0.5, 78], [1.8, 1.0, 0.9], [0.25, 0.35, 0.55, 1]),
    ] + [obj("lu_deng_%d" % i, [-70 + i * 22, 0, 27], children=[
        look("gan", [0, 3.5, 0], [0.15, 7.0, 0.15], DARK_STEEL),
        look("deng", [0, 7.0, 0.6], [0.4, 0.2, 1.2], PAINT_YELLOW)]) for i in range(5)]


def wall():
    brick = [0.5, 0.34, 0.28, 1]
    return obj("wei_qiang", children=[
        solid("hou", [-10, 1.5, WALL_Z], [200.0, 3.0, 0.5], brick),
        solid("zuo", [-110, 1.5, 85], [0.5, 3.0, 130.0], brick),
        solid("you", [90, 1.5, 85], [0.5, 3.0, 130.0], brick),
    ])


def spots():
    """Walks along the road, through the container yard, before the halls and round the back yard;
    cover behind the containers, the tanks, the halls and the chimney; and the high places a sniper
    takes: the chimneys' rings, the crane's girder and the catwalks."""
    routes = {
        "lu_xian_ma_lu": [[-60, 0, 33], [-30, 0, 34.5], [0, 0, 34], [22, 0, 33]],
        "lu_xian_ji_zhuang_xiang": [[-36, 0, 45], [-20, 0, 45], [-2, 0, 45], [16, 0, 45]],
        "lu_xian_chang_fang": [[-55, 0, 54], [-30, 0, 62], [0, 0, 74], [22, 0, 76]],
        "lu_xian_hou_yuan": [[-55, 0, 104], [-30, 0, 104], [0, 0, 112], [30, 0, 115]],
    }
    cover = [([-26, 0, 42.4], 1), ([-10, 0, 42.4], 2), ([12, 0, 42.4], 1), ([-14, 0, 52.4], 2), ([18, 0, 52.4], 1),
             ([-40.5, 0, 70], 1), ([8.5, 0, 92], 2), ([34, 0, 63.5], 1), ([-38, 0, 113], 2), ([-34.5, 0, 125], 1),
             ([-34, 0, 34.8], 2)]
    snipers = [[x, h * 0.55 + 0.1, z - (r + 0.8)] for (x, z), h, r in CHIMNEYS]
    snipers += [[-14 - 18 + 1.5, 14 + 1.45, 46], [23, 7.08, 75], [-55, 6.08, 55]]
    return spot_groups(routes, cover, ju_ji_dian=snipers)


def build():
    root = obj("gong_chang_world", children=[
        terrain("di_mian", ORIGIN, COLUMNS, ROWS, CELL, height, [0.47, 0.45, 0.4, 1]),
        office(),
    ] + roads() + container_yard() + works() + [wall()] + spots())
    root["note"] = ("Factory, generated by tools/worlds/make_worlds.py: place it at the origin unturned and put the "
                    "rifle rig at [0, 11.6, 0], on the office block's roof.")
    return root
