#!/usr/bin/python3
"""The game's web page in a real browser (headless Chromium, WebGL 2 through SwiftShader).

Loads the page on a fresh profile and checks that the menu draws; plays the level-0 walkthrough in
the page through its script hook and compares the end state with the native headless runner's for
the same script (numbers may differ by float noise only, measured and reported); reloads the page
and checks that the progress the walkthrough saved is still there, with the scope drawn over the
level; plays level 1 with the browser's own input, the desktop scheme's pointer lock, mouse look and
left button, and the touch scheme's two fingers at once (one looks, one fires). Exits 77 (skipped) when emscripten, Chromium, python3-websocket or the web build is missing.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(SKIP)


def compare(native, web, path="", out=None):
    """Differences between two dumps: (worst absolute difference of two numbers, [mismatches])."""
    if out is None:
        out = [0.0, []]
    if isinstance(native, bool) or isinstance(web, bool) or isinstance(native, str) or native is None:
        if native != web:
            out[1].append(f"{path}: native {json.dumps(native)[:120]}, web {json.dumps(web)[:120]}")
    elif isinstance(native, (int, float)):
        if not isinstance(web, (int, float)):
            out[1].append(f"{path}: native {native}, web {json.dumps(web)[:120]}")
        elif isinstance(native, int) and isinstance(web, int):
            if native != web:
                out[1].append(f"{path}: native {native}, web {web}")
        else:
            out[0] = max(out[0], abs(float(native) - float(web)))
    elif isinstance(native, list):
        if not isinstance(web, list) or len(native) != len(web):
            out[1].append(f"{path}: lists of {len(native)} and {len(web) if isinstance(web, list) else 'no list'}")
        else:
            for i, (a, b) in enumerate(zip(native, web)):
                compare(a, b, f"{path}[{i}]", out)
    elif isinstance(native, dict):
        if not isinstance(web, dict) or set(native) != set(web):
            keys = set(native) ^ set(web) if isinstance(web, dict) else "all"
            out[1].append(f"{path}: keys differ ({keys})")
        else:
            for k in native:
                compare(native[k], web[k], f"{path}.{k}", out)
    return out


def check_picture(b, name, work, failures):
    """The page's picture now, kept as NAME.png: blank when nearly one colour covers it all."""
    import browser
    shot = b.screenshot()
    open(os.path.join(work, name + ".png"), "wb").write(shot)
    colours, commonest = browser.picture_spread(shot)
    print(f"{name} picture: {colours} colours, the commonest on {commonest:.0%}")
    if colours < 20 or commonest > 0.9:
        failures.append(f"the {name}'s picture is blank")


# Level 1 with the briefing and the first-play guide closed by the hook's script, so the level is
# in play from frame 10 on; the browser's own input comes after that.
PANELS_CLOSED = '{"frame": 2, "press": "que_ren_an_niu"}\n' + "".join(
    '{"frame": %d, "press": "dao_xiang_an_niu"}\n' % f for f in range(4, 10))
CONTROL_FRAMES = 240


def rig(dump):
    """The rifle rig's fields and the shots counted, from a dump."""
    wan_jia = next(o["components"]["UI_wan_jia"] for o in dump["objects"] if "UI_wan_jia" in o["components"])
    return wan_jia, dump["statics"]["GM_HB"]["kai_qiang_shu"]


def play_level_1(b, page, scheme, drive):
    """Level 1 in the page in `scheme`, played by `drive(b)` with the browser's own input; the dump."""
    b.forget_hook()
    b.open(page, {"arguments": ["--scene", "he_bian", "--level", "1", "--controls", scheme, "--script", "/walk/panels.jsonl",
                                "--frames", str(CONTROL_FRAMES), "--dump-state", "/controls.json"],
                  "files": {"/walk/panels.jsonl": PANELS_CLOSED}})
    b.wait_for("Module.sniperFrames >= 30", 120, "the level in play")
    drive(b)
    b.wait_for("typeof Module.sniperExitCode === 'number'", 300, f"the {scheme} run's end")
    return json.loads(b.evaluate("Module.sniperReadFile('/controls.json')"))


def drive_desktop(b):
    """The mouse looks once the pointer is locked, the left button fires: the first press locks it."""
    b.mouse("mouseMoved", 320, 180)
    b.wait_frames(2)
    b.mouse("mousePressed", 320, 180, "left")
    b.wait_frames(3)
    b.mouse("mouseReleased", 320, 180, "left")
    b.wait_frames(2)
    b.locked = b.evaluate("document.pointerLockElement === Module.canvas")
    for step in range(1, 11):  # 100 pixels to the right, 10 a frame
        b.mouse("mouseMoved", 320 + 10 * step, 180)
        b.wait_frames(1)


# The touch controls on a 640x360 page, a third of the 1920x1080 canvas (y down here, up there):
# the joystick's area is around canvas (300, 300), the fire button at (1700, 260).
LOOK_DOWN, LOOK_RIGHT, FIRE = (120, 250), (190, 250), (567, 273)


def drive_touch(b):
    """One finger looks (lands in the joystick's area and pushes right) while a second one fires."""
    b.touch_event("touchStart", {1: LOOK_DOWN})
    b.wait_frames(3)
    b.touch_event("touchMove", {1: LOOK_RIGHT})
    b.wait_frames(3)
    b.touch_event("touchStart", {1: LOOK_RIGHT, 2: FIRE})
    b.wait_frames(3)
    b.touch_event("touchEnd", {1: LOOK_RIGHT})
    b.wait_frames(5)
    b.touch_event("touchEnd", {})


def check_controls(name, web, native, yaw_field, failures):
    """The page's run turned the view right and fired, where the same run without the input did neither."""
    (web_rig, web_shots), (native_rig, native_shots) = rig(web), rig(native)
    web_yaw, native_yaw = web_rig[yaw_field], native_rig[yaw_field]
    if isinstance(web_yaw, list):
        web_yaw, native_yaw = web_yaw[1], native_yaw[1]
    print(f"{name}: yaw {web_yaw:.2f} (without the input {native_yaw:.2f}), shots {web_shots} ({native_shots})")
    if web_yaw < native_yaw + 1:
        failures.append(f"{name}: the view did not turn right (yaw {web_yaw:.2f}, {native_yaw:.2f} without the input)")
    if web_shots <= native_shots:
        failures.append(f"{name}: no shot was fired ({web_shots} shots)")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--source", required=True)
    p.add_argument("--web-build", required=True, help="the folder with sniper.html")
    p.add_argument("--native", required=True, help="the native sniper program")
    p.add_argument("--tolerance", type=float, default=1e-4, help="the largest number difference allowed (measured: 0, the dumps are the same)")
    a = p.parse_args()

    if not shutil.which("emcc"):
        skip("emscripten is not installed (scripts/install-deps installs it)")
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        skip("chromium is not installed (scripts/install-deps installs it)")
    try:
        import websocket  # noqa: F401
    except ImportError:
        skip("python3-websocket is not installed (scripts/install-deps installs it)")
    if not os.path.isfile(os.path.join(a.web_build, "sniper.wasm")):
        skip(f"no web build in {a.web_build}: cmake --preset web && cmake --build --preset web (./test does)")
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import browser

    walk_file = os.path.join(a.source, "content", "walkthroughs", "level_00.jsonl")
    walk = open(walk_file).read()
    last = max(json.loads(line)["frame"] for line in walk.splitlines() if line.strip())
    frames = last + 60
    # As tests/game/test_walkthroughs.cpp plays it: just unlocked, rifle 0 upgraded once.
    level_flags = ["--scene", "he_bian", "--level", "0", "--set", "dan_li.tong_guo_guan_ka=0",
                   "--set", "dan_li.ju_ji_qiang_shu_xing[0][6]=1", "--controls", "touch", "--frames", str(frames)]

    work = tempfile.mkdtemp(prefix="sniper-web-test-")
    native_dump = os.path.join(work, "native.json")
    subprocess.run([a.native, "--headless", *level_flags, "--script", walk_file, "--data-dir",
                    os.path.join(work, "data"), "--dump-state", native_dump], check=True)
    native = json.load(open(native_dump))

    native_controls = {}
    panels_file = os.path.join(work, "panels.jsonl")
    open(panels_file, "w").write(PANELS_CLOSED)
    for scheme in ("desktop", "touch"):
        dump = os.path.join(work, f"native_{scheme}.json")
        subprocess.run([a.native, "--headless", "--scene", "he_bian", "--level", "1", "--controls", scheme, "--script",
                        panels_file, "--frames", str(CONTROL_FRAMES), "--data-dir", os.path.join(work, "data_" + scheme),
                        "--dump-state", dump], check=True)
        native_controls[scheme] = json.load(open(dump))

    server, base = browser.serve(a.source, a.web_build)
    page = base + "/sniper.html"
    failures = []
    b = browser.Browser(chromium, 1280, 720)
    try:
        # 1. The menu on a fresh profile.
        start = time.time()
        b.open(page, {"arguments": ["--frames", "240", "--dump-state", "/menu.json"]})
        b.wait_for("Module.sniperFrames >= 20", 120, "the menu's first frames")
        first_ms = b.evaluate("Module.sniperFirstFrameMs")
        print(f"first menu frame after {first_ms:.0f} ms of page time ({time.time() - start:.1f} s wall)")
        check_picture(b, "menu", work, failures)
        # A click of the browser's own on "开始游戏" starts the level: the page's mouse reaches the
        # game's buttons. A device without a touch screen gets the desktop scheme on its first visit.
        b.click(1087, 387)
        b.wait_for("typeof Module.sniperExitCode === 'number'", 120, "the menu run's end")
        menu = json.loads(b.evaluate("Module.sniperReadFile('/menu.json')"))
        if menu["scene"] != "he_bian":
            failures.append(f"a click on the start button left the game in {menu['scene']}, not he_bian")
        settings = b.evaluate("Module.sniperReadFile('/home/web_user/.config/sniper/settings')")
        if "controls=desktop" not in settings.splitlines():
            failures.append("the first visit without a touch screen did not pick the desktop scheme:\n" + settings)
        b.wait_for("Module.sniperStorageIdle()", 30, "the first visit's settings reaching IndexedDB")

        # 2. The walkthrough through the page's hook, against the native runner; on a small page, as
        # the software renderer's pixels are what a run costs here.
        b.forget_hook()
        b.resize(640, 360)
        b.open(page, {"arguments": level_flags + ["--script", "/walk/level_00.jsonl", "--dump-state", "/dump.json"],
                      "files": {"/walk/level_00.jsonl": walk}})
        b.wait_for("typeof Module.sniperExitCode === 'number'", 900, "the walkthrough's end")
        code = b.evaluate("Module.sniperExitCode")
        if code != 0:
            print(f"the page's run ended with {code}:\n" + "\n".join(b.console[-20:]))
            return 1
        web_text = b.evaluate("Module.sniperReadFile('/dump.json')")
        open(os.path.join(work, "web.json"), "w").write(web_text)
        web = json.loads(web_text)
        worst, mismatches = compare(native, web)
        print(f"walkthrough dump: {len(mismatches)} mismatches, largest number difference {worst:.3g}")
        failures += mismatches[:20]
        if worst > a.tolerance:
            failures.append(f"numbers differ by up to {worst:.3g} (allowed {a.tolerance})")
        saved = web["statics"]["dan_li"]
        b.wait_for("Module.sniperStorageIdle()", 30, "the saved progress reaching IndexedDB")

        # 3. A reload: the progress is read back from IndexedDB; the scope goes up over level 1.
        b.forget_hook()
        b.resize(1280, 720)
        scope = '{"frame": 20, "mouse_down": 1}\n'  # held: the scope stays up
        b.open(page, {"arguments": ["--scene", "he_bian", "--level", "1", "--controls", "desktop", "--script",
                                    "/walk/scope.jsonl", "--frames", "90", "--dump-state", "/after.json"],
                      "files": {"/walk/scope.jsonl": scope}})
        b.wait_for("Module.sniperFrames >= 80", 300, "the scope's frames")
        check_picture(b, "scope", work, failures)
        b.wait_for("typeof Module.sniperExitCode === 'number'", 120, "the reloaded run's end")
        after = json.loads(b.evaluate("Module.sniperReadFile('/after.json')"))["statics"]["dan_li"]
        for key in ("jin_bi", "zhuan_shi", "tong_guo_guan_ka"):
            if key in saved and after.get(key) != saved[key]:
                failures.append(f"after a reload dan_li.{key} is {after.get(key)}, was saved as {saved[key]}")
        print("after the reload: " + ", ".join(f"{k}={after.get(k)}" for k in ("jin_bi", "zhuan_shi", "tong_guo_guan_ka")))

        # 4. The desktop scheme with the browser's own mouse: pointer lock, mouse look, left button.
        b.resize(640, 360)
        desktop = play_level_1(b, page, "desktop", drive_desktop)
        if not b.locked:
            failures.append("the level's first click did not lock the pointer to the canvas")
        check_controls("desktop", desktop, native_controls["desktop"], "camAng", failures)
    finally:
        b.close()

    # 5. The touch scheme on a touch screen: two fingers at once.
    b = browser.Browser(chromium, 640, 360, touch=True)
    try:
        touch = play_level_1(b, page, "touch", drive_touch)
        check_controls("touch", touch, native_controls["touch"], "Y_xuan_zhuan", failures)
    finally:
        b.close()
        server.shutdown()

    if failures:
        print("FAILED:\n" + "\n".join(failures))
        print(f"pictures and dumps kept in {work}")
        return 1
    if os.environ.get("SNIPER_WEB_KEEP"):
        print(f"pictures and dumps kept in {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
