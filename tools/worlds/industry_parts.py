"""Building blocks of the factory and the airfield: sheds, chimneys, tanks, containers, catwalks, a
gantry crane, hangars, a control tower, sandbagged firing positions, helicopter pads and markings.
Like world_parts, every solid piece is ground to the rifle and an obstacle to walking unless told."""

import math

from world_parts import look, obj, solid, spot

CONCRETE = [0.62, 0.61, 0.58, 1]
ASPHALT = [0.22, 0.22, 0.23, 1]
STEEL = [0.5, 0.52, 0.55, 1]
DARK_STEEL = [0.3, 0.32, 0.35, 1]
RUST = [0.52, 0.3, 0.2, 1]
BRICK = [0.55, 0.3, 0.24, 1]
CORRUGATED = [0.6, 0.64, 0.66, 1]
SHED_GREEN = [0.36, 0.45, 0.4, 1]
PAINT_WHITE = [0.9, 0.9, 0.88, 1]
PAINT_YELLOW = [0.9, 0.75, 0.2, 1]
PAINT_RED = [0.72, 0.18, 0.15, 1]
SAND = [0.66, 0.6, 0.45, 1]
GLASS = [0.25, 0.35, 0.42, 1]
OLIVE = [0.35, 0.38, 0.26, 1]
CONTAINER_COLOURS = [[0.68, 0.2, 0.15, 1], [0.16, 0.32, 0.58, 1], [0.2, 0.45, 0.28, 1], [0.8, 0.5, 0.15, 1],
                     [0.55, 0.55, 0.52, 1]]


def marking(name, position, size_x, size_z, color, yaw=0.0):
    """Paint on the ground: a flat plane a little above it, seen only. Far off, a few centimetres
    would flicker against the ground, so it stands 8 cm up (stripes on paint go 4 cm higher)."""
    return obj(name, [position[0], position[1] + 0.08, position[2]], [0, yaw, 0],
               components={"visual": {"shape": "plane", "size": [round(size_x, 3), 1, round(size_z, 3)],
                                      "color": color}})


def shed(name, position, yaw, width, depth, height, wall, roof, door_side=-1):
    """A factory hall: walls, a shallow pitched roof, a big door and a row of high windows facing
    `door_side` z."""
    half = width * 0.5
    pitch = 12.0
    slope = (half + 0.5) / math.cos(math.radians(pitch))
    rise = (half + 0.5) * math.tan(math.radians(pitch))
    face = door_side * (depth * 0.5 + 0.04)
    windows = [look("chuang_%d" % i, [-half + 2.5 + i * (width - 5) / 4.0, height - 1.6, face], [2.2, 1.2, 0.05], GLASS)
               for i in range(5)]
    return obj(name, position, [0, yaw, 0], [
        solid("qiang_ti", [0, height * 0.5, 0], [width, height, depth], wall),
        solid("wu_ding_zuo", [-half * 0.5 - 0.25, height + rise * 0.5, 0], [slope, 0.3, depth + 1.0], roof,
              rotation=[0, 0, pitch]),
        solid("wu_ding_you", [half * 0.5 + 0.25, height + rise * 0.5, 0], [slope, 0.3, depth + 1.0], roof,
              rotation=[0, 0, -pitch]),
        look("da_men", [-width * 0.15, 2.75, face], [6.0, 5.5, 0.06], DARK_STEEL),
        look("men_kuang", [-width * 0.15, 5.6, face], [6.4, 0.3, 0.08], PAINT_YELLOW),
    ] + windows)


def chimney(name, position, height, radius):
    """A brick stack with white and red bands near the top and a ring platform where a sniper stands."""
    d = radius * 2
    return obj(name, position, children=[
        solid("yan_cong", [0, height * 0.5, 0], [d, height, d], BRICK, shape="cylinder"),
        look("dai_0", [0, height - 1.5, 0], [d + 0.06, 1.2, d + 0.06], PAINT_WHITE, shape="cylinder"),
        look("dai_1", [0, height - 3.5, 0], [d + 0.06, 1.2, d + 0.06], PAINT_RED, shape="cylinder"),
        solid("ping_tai", [0, height * 0.55, 0], [d + 2.6, 0.2, d + 2.6], DARK_STEEL, obstacle=False),
        solid("lan", [0, height * 0.55 + 0.6, -(radius + 1.25)], [d + 2.6, 0.7, 0.06], STEEL, obstacle=False),
        spot("zhan_wei", [0, height * 0.55 + 0.1, -(radius + 0.8)]),
    ])


def tank(name, position, radius, height, color=PAINT_WHITE):
    d = radius * 2
    return obj(name, position, children=[
        solid("guan_ti", [0, height * 0.5, 0], [d, height, d], color, shape="cylinder"),
        look("guan_ding", [0, height + 0.25, 0], [d * 0.9, 0.5, d * 0.9], STEEL, shape="cylinder"),
        look("pa_ti", [0, height * 0.5, -radius - 0.1], [0.5, height, 0.1], DARK_STEEL),
    ])


def container(name, position, yaw, color, high=1):
    """A shipping box 6 m long, stacked `high` deep, doors on the +x end."""
    parts = []
    for k in range(high):
        parts.append(solid("xiang_%d" % k, [0, 1.3 + k * 2.6, 0], [6.0, 2.6, 2.4], color))
        parts.append(look("men_%d" % k, [3.02, 1.3 + k * 2.6, 0], [0.04, 2.4, 2.2], DARK_STEEL))
    return obj(name, position, [0, yaw, 0], parts)


def catwalk(name, a, b, height, width=1.6):
    """A raised steel walkway from a to b (ground points x, z) on legs, with rails and spots along it."""
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dz)
    yaw = math.degrees(math.atan2(dx, dz))
    legs = int(length // 8) + 1
    parts = [solid("ban", [0, height, 0], [width, 0.15, length], DARK_STEEL),
             solid("lan_zuo", [-width * 0.5, height + 0.55, 0], [0.06, 0.06, length], PAINT_YELLOW, obstacle=False),
             solid("lan_you", [width * 0.5, height + 0.55, 0], [0.06, 0.06, length], PAINT_YELLOW, obstacle=False)]
    for i in range(legs + 1):
        z = -length * 0.5 + i * length / legs
        parts.append(solid("tui_%d" % i, [0, height * 0.5, z], [0.25, height, 0.25], STEEL))
    parts += [spot("dian_%d" % i, [0, height + 0.08, -length * 0.5 + (i + 0.5) * length / 3]) for i in range(3)]
    return obj(name, [(a[0] + b[0]) * 0.5, 0, (a[1] + b[1]) * 0.5], [0, yaw, 0], parts)


def gantry_crane(name, position, span, height, yaw=0.0):
    """Two A-frame legs on rails and a box girder across the span, with a hoist and its hook."""
    half = span * 0.5
    parts = []
    for side, x in (("zuo", -half), ("you", half)):
        parts += [solid("tui_%s_0" % side, [x, height * 0.5, -3.0], [0.6, height, 0.6], PAINT_YELLOW),
                  solid("tui_%s_1" % side, [x, height * 0.5, 3.0], [0.6, height, 0.6], PAINT_YELLOW),
                  look("gui_%s" % side, [x, 0.1, 0], [0.3, 0.2, 40.0], DARK_STEEL)]
    parts += [solid("heng_liang", [0, height + 0.7, 0], [span + 1.2, 1.4, 1.6], PAINT_YELLOW),
              solid("diao_che", [span * 0.15, height - 0.2, 0], [2.4, 1.2, 2.0], DARK_STEEL, obstacle=False),
              look("diao_sheng", [span * 0.15, height - 4.0, 0], [0.06, 6.4, 0.06], DARK_STEEL),
              spot("zhan_wei", [-half + 1.5, height + 1.45, 0])]
    return obj(name, position, [0, yaw, 0], parts)


def hangar(name, position, yaw, width, depth, height, color=CORRUGATED):
    """An aircraft shed: a vaulted roof of five slabs over low walls, open toward -z."""
    parts = [solid("hou_qiang", [0, height * 0.5, depth * 0.5], [width, height, 0.4], color),
             solid("ce_zuo", [-width * 0.5, height * 0.3, 0], [0.4, height * 0.6, depth], color),
             solid("ce_you", [width * 0.5, height * 0.3, 0], [0.4, height * 0.6, depth], color)]
    half = width * 0.5
    for i in range(5):
        a0 = math.pi * i / 5
        a1 = math.pi * (i + 1) / 5
        x0, y0 = -half * math.cos(a0), height * 0.6 + height * 0.4 * math.sin(a0)
        x1, y1 = -half * math.cos(a1), height * 0.6 + height * 0.4 * math.sin(a1)
        chord = math.hypot(x1 - x0, y1 - y0)
        x, y = (x0 + x1) * 0.5, (y0 + y1) * 0.5
        tilt = math.degrees(math.atan2(y1 - y0, x1 - x0))
        parts.append(solid("ding_%d" % i, [x, y, 0], [chord * 1.05, 0.3, depth + 0.6], color, rotation=[0, 0, tilt]))
    parts += [look("men_liang", [0, height * 0.6, -depth * 0.5], [width, 0.5, 0.3], PAINT_RED),
              marking("di_xian", [0, 0, -depth * 0.5 - 1.0], width, 0.3, PAINT_YELLOW)]
    return obj(name, position, [0, yaw, 0], parts)


def control_tower(name, position, height, yaw=0.0):
    """A concrete shaft, a glazed cab on top with a walk round it, and a mast."""
    cab = 6.0
    return obj(name, position, [0, yaw, 0], [
        solid("ta_shen", [0, height * 0.5, 0], [4.0, height, 4.0], CONCRETE),
        solid("ta_ji", [0, 2.0, 0], [9.0, 4.0, 7.0], CONCRETE),
        solid("kuang_lou", [0, height + 1.6, 0], [cab, 3.2, cab], GLASS),
        solid("zou_lang", [0, height - 0.1, 0], [cab + 2.4, 0.2, cab + 2.4], DARK_STEEL, obstacle=False),
        solid("ding", [0, height + 3.4, 0], [cab + 0.8, 0.4, cab + 0.8], PAINT_WHITE),
        look("tian_xian", [0, height + 6.0, 0], [0.12, 5.0, 0.12], DARK_STEEL),
        look("deng", [0, height + 8.6, 0], [0.4, 0.4, 0.4], PAINT_RED, shape="sphere"),
        spot("zhan_wei", [0, height, -(cab * 0.5 + 0.7)]),
    ])


def firing_position(name, position, yaw):
    """A U of sandbags open to the back, and the spot behind the front wall an ally fires from; the
    spot carries the way he faces."""
    return obj(name, position, [0, yaw, 0], [
        solid("qian", [0, 0.45, 1.1], [3.2, 0.9, 0.7], SAND),
        solid("zuo", [-1.6, 0.45, 0.0], [0.7, 0.9, 2.4], SAND),
        solid("you", [1.6, 0.45, 0.0], [0.7, 0.9, 2.4], SAND),
        spot("zhan_wei", [0, 0, 0.0]),
    ])


def heli_pad(name, position, radius=7.0):
    """A round pad marked with an H, and the point above it a helicopter hovers at."""
    return obj(name, position, children=[
        obj("quan", [0, 0.04, 0], components={"visual": {"shape": "cylinder", "size": [radius * 2, 0.08, radius * 2],
                                                          "color": CONCRETE}}),
        marking("H_zuo", [-1.6, 0.04, 0], 0.7, 5.0, PAINT_WHITE),
        marking("H_you", [1.6, 0.04, 0], 0.7, 5.0, PAINT_WHITE),
        marking("H_zhong", [0, 0.04, 0], 3.2, 0.7, PAINT_WHITE),
        marking("bian", [0, 0.04, -radius + 0.5], radius * 1.2, 0.4, PAINT_YELLOW),
        spot("xuan_ting", [0, 18.0, 0]),
    ])


def fence(name, a, b, height=2.2, step=4.0):
    """Wire fence posts with two rails: seen, not solid."""
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dz)
    yaw = math.degrees(math.atan2(dx, dz))
    posts = [look("zhu_%d" % i, [0, height * 0.5, -length * 0.5 + i * step], [0.12, height, 0.12], DARK_STEEL)
             for i in range(int(length // step) + 1)]
    rails = [look("sheng_%d" % k, [0, h, 0], [0.04, 0.04, length], STEEL) for k, h in enumerate((0.9, height - 0.1))]
    return obj(name, [(a[0] + b[0]) * 0.5, 0, (a[1] + b[1]) * 0.5], [0, yaw, 0], posts + rails)
