"""Building blocks for the campaign's world templates: boxes, cylinders, water, terrain and marker
spots written as content objects. Every solid piece is ground ("di_mian") to the rifle, so a shot
that lands on it throws up dust, and a static obstacle to the navigation mesh unless told otherwise."""

import json
import math

WOOD = [0.42, 0.3, 0.19, 1]
DARK_WOOD = [0.3, 0.21, 0.13, 1]
OLD_WOOD = [0.5, 0.42, 0.32, 1]
THATCH = [0.62, 0.52, 0.3, 1]
MUD_WALL = [0.7, 0.6, 0.45, 1]
WHITE_WALL = [0.8, 0.77, 0.7, 1]
STONE = [0.58, 0.56, 0.52, 1]
DARK_STONE = [0.45, 0.44, 0.42, 1]
ROOF_TILE = [0.32, 0.3, 0.3, 1]
RED_ROOF = [0.5, 0.22, 0.18, 1]
REED = [0.6, 0.62, 0.32, 1]
LEAF = [0.24, 0.38, 0.18, 1]
WINDOW = [0.18, 0.2, 0.22, 1]


def r3(v):
    return [round(float(x), 3) for x in v]


def obj(name, position=None, rotation=None, children=None, components=None, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if position is not None:
        o["position"] = r3(position)
    if rotation is not None and any(rotation):
        o["rotation"] = r3(rotation)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def solid(name, position, size, color, shape="box", rotation=None, collide=True, obstacle=True, tag="di_mian"):
    """A primitive that shots meet; `obstacle` False lets characters walk through it (a rail, a reed)."""
    comps = {"visual": {"shape": shape, "size": r3(size), "color": color}}
    if collide:
        if shape == "box":
            col = {"shape": "box", "size": r3(size)}
        elif shape == "cylinder":
            # A post: a box of the same girth is near enough for dust and for walking round it.
            col = {"shape": "box", "size": r3(size)}
        else:
            col = {"shape": "sphere", "radius": round(max(size) * 0.5, 3)}
        if not obstacle:
            col["nav_obstacle"] = False
        comps["collider"] = col
    return obj(name, position, rotation, components=comps, tag=tag if collide else None)


def look(name, position, size, color, shape="box", rotation=None):
    """Seen but not touched: a window pane, a reed, a flag."""
    return solid(name, position, size, color, shape, rotation, collide=False)


def water(name, position, size_x, size_z, color, rotation=None):
    return obj(name, position, rotation, components={"visual": {"shape": "water", "size": r3([size_x, 1, size_z]),
                                                                  "color": color}})


def spot(name, position, cover_kind=None):
    """A place characters are sent to; with `cover_kind` a cover point carrying its kind."""
    comps = None
    if cover_kind is not None:
        comps = {"zhan_dou_dian_shu_xing": {"_zhan_dou_dian_shu_xing": cover_kind}}
    return obj(name, position, components=comps)


def spot_groups(routes, cover, **groups):
    """The places a level sends its characters to: each route (name to its stops, in order) as
    lu_dian_N, the cover points (position, kind) as duo_bi/duo_bi_N, and further groups of plain
    spots as NAME/dian_N."""
    return [obj(name, children=[spot("lu_dian_%d" % i, p) for i, p in enumerate(points)])
            for name, points in routes.items()] + [
        obj("duo_bi", children=[spot("duo_bi_%d" % i, p, k) for i, (p, k) in enumerate(cover)])] + [
        obj(name, children=[spot("dian_%d" % i, p) for i, p in enumerate(points)]) for name, points in groups.items()]


def terrain(name, origin, columns, rows, cell, height, color):
    heights = []
    for r in range(rows):
        for c in range(columns):
            x = origin[0] + c * cell
            z = origin[2] + r * cell
            heights.append(round(height(x, z), 3))
    return obj(name, origin, tag="di_mian", components={
        "collider": {"shape": "height_field", "columns": columns, "rows": rows, "cell_size": cell,
                     "heights": heights},
        "visual": {"shape": "terrain", "color": color}})


def hut(name, position, yaw, width, depth, wall_height, wall_color, roof_color, door_side=-1):
    """Walls, a pitched roof of two slopes over gable ends, a door and a window on the side facing
    `door_side` z."""
    pitch = 28.0
    half = width * 0.5
    slope = (half + 0.4) / math.cos(math.radians(pitch))
    rise = (half + 0.4) * math.tan(math.radians(pitch))
    roof_y = wall_height + rise * 0.5
    face = door_side * (depth * 0.5 + 0.03)
    side = half * math.sqrt(2.0)
    children = [
        solid("qiang_ti", [0, wall_height * 0.5, 0], [width, wall_height, depth], wall_color),
        solid("wu_ding_zuo", [-half * 0.5 - 0.2, roof_y, 0], [slope, 0.25, depth + 0.8], roof_color,
              rotation=[0, 0, pitch]),
        solid("wu_ding_you", [half * 0.5 + 0.2, roof_y, 0], [slope, 0.25, depth + 0.8], roof_color,
              rotation=[0, 0, -pitch]),
        # The gables: a square turned on its corner and squashed to the roof's pitch by its parent,
        # whose lower half stays hidden in the walls.
        dict(obj("shan_qiang", [0, wall_height, 0], children=[
            look("shan", [0, 0, 0], [side, side, depth - 0.02], wall_color, rotation=[0, 0, 45])]),
            scale=r3([1, (rise - 0.15) / half, 1])),
        look("men", [-width * 0.2, 1.0, face], [1.0, 2.0, 0.05], DARK_WOOD),
        look("chuang", [width * 0.25, wall_height * 0.6, face], [0.9, 0.7, 0.05], WINDOW),
    ]
    return obj(name, position, [0, yaw, 0], children)


def tree(name, position, height, crown):
    return obj(name, position, children=[
        solid("shu_gan", [0, height * 0.5, 0], [0.45, height, 0.45], DARK_WOOD, shape="cylinder"),
        solid("shu_guan", [0, height + crown * 0.3, 0], [crown, crown * 0.9, crown], LEAF, shape="sphere",
              obstacle=False),
    ])


def watchtower(name, position, deck_height, yaw=0.0):
    """Four legs, a deck that is ground to the rifle, a rail and a spot below where a fall ends."""
    h = deck_height
    legs = [solid("zhu_%d" % i, [sx * 1.3, h * 0.5, sz * 1.3], [0.28, h, 0.28], DARK_WOOD)
            for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    return obj(name, position, [0, yaw, 0], legs + [
        solid("ping_tai", [0, h + 0.1, 0], [3.4, 0.2, 3.4], WOOD),
        solid("lan_qian", [0, h + 0.6, -1.65], [3.4, 0.8, 0.08], WOOD, obstacle=False),
        solid("lan_hou", [0, h + 0.6, 1.65], [3.4, 0.8, 0.08], WOOD, obstacle=False),
        solid("ding", [0, h + 2.6, 0], [3.8, 0.2, 3.8], THATCH, obstacle=False),
        look("ding_zhu_0", [-1.6, h + 1.5, -1.6], [0.12, 2.0, 0.12], DARK_WOOD),
        look("ding_zhu_1", [1.6, h + 1.5, 1.6], [0.12, 2.0, 0.12], DARK_WOOD),
        spot("zhan_wei", [0, h + 0.2, 0]),
        spot("luo_di", [2.6, 0, -2.6]),
    ])


def _text(v, indent):
    pad = " " * indent
    if isinstance(v, dict):
        if not v:
            return "{}"
        items = ['%s "%s": %s' % (pad, k, _text(x, indent + 1)) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad[:-1] + "}" if indent else "{\n" + ",\n".join(items) + "\n}"
    if isinstance(v, list) and v and all(isinstance(x, (int, float)) for x in v):
        # Numbers stay on lines of about a hundred characters, so a height field reads as rows.
        words = [json.dumps(x) for x in v]
        lines, line = [], ""
        for w in words:
            if line and len(line) + len(w) > 100:
                lines.append(line)
                line = ""
            line += (", " if line else "") + w
        lines.append(line)
        if len(lines) == 1:
            return "[" + lines[0] + "]"
        return "[\n" + ",\n".join(pad + "  " + l for l in lines) + "\n" + pad + "]"
    if isinstance(v, list):
        if not v:
            return "[]"
        return "[\n" + ",\n".join(pad + " " + _text(x, indent + 1) for x in v) + "\n" + pad + "]"
    return json.dumps(v, ensure_ascii=False)


def write(path, root):
    text = _text(root, 0)
    json.loads(text)  # the writer above must give valid JSON
    with open(path, "w") as f:
        f.write(text + "\n")
