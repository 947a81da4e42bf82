"""A headless Chromium driven over the DevTools protocol, and the page's server, for the web tests."""
import base64
import importlib.machinery
import importlib.util
import json
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time
import urllib.request
import zlib

import websocket


def load_serve_web(source_dir):
    path = os.path.join(source_dir, "scripts", "serve-web")
    loader = importlib.machinery.SourceFileLoader("serve_web", path)
    spec = importlib.util.spec_from_loader("serve_web", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def serve(source_dir, folder):
    """Serves `folder` as scripts/serve-web does, on a free port; returns (server, base address)."""
    import functools
    import http.server
    sw = load_serve_web(source_dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(sw.IsolatedHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


class Browser:
    def __init__(self, chromium, width, height, touch=False, scale=1, extra=()):
        self.profile = tempfile.mkdtemp(prefix="sniper-web-")
        args = [chromium, "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
                "--disable-gpu-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--ignore-gpu-blocklist", "--autoplay-policy=no-user-gesture-required",
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                f"--window-size={width},{height}", f"--user-data-dir={self.profile}",
                "--remote-debugging-port=0", *extra, "about:blank"]
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(port_file) and open(port_file).read().strip():
                break
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=120, suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.touch = touch
        self.scale = scale
        self.resize(width, height)
        if touch:
            self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def resize(self, width, height):
        self.send("Emulation.setDeviceMetricsOverride", {"width": width, "height": height, "deviceScaleFactor": self.scale,
                                                          "mobile": self.touch})

    def send(self, method, params=None):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params or {}}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == my_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            if message.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
                self.console.append(text)
            elif message.get("method") == "Runtime.exceptionThrown":
                self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:3000])

    def evaluate(self, expression):
        r = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expression}: {r['exceptionDetails'].get('text')}")
        return r.get("result", {}).get("value")

    def open(self, url, hook=None):
        """Loads `url` with window.sniperHook set to `hook` (or none) before the page's scripts run."""
        self.loads = getattr(self, "loads", 0) + 1
        # The token tells this load's document from the one it replaces.
        script = f"window.sniperLoad = {self.loads};"
        script += "window.sniperHook = " + json.dumps(hook) + ";" if hook else ""
        added = self.send("Page.addScriptToEvaluateOnNewDocument", {"source": script})
        self.send("Page.navigate", {"url": url})
        self.pending_script = added["identifier"]
        self.wait_for(f"window.sniperLoad === {self.loads} && typeof Module.sniperPersist === 'function'", 60, "the page's load")
        return self

    def forget_hook(self):
        if getattr(self, "pending_script", None):
            self.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": self.pending_script})
            self.pending_script = None

    def wait_for(self, expression, timeout, what):
        end = time.time() + timeout
        while time.time() < end:
            value = self.evaluate(f"(function(){{ try {{ return {expression}; }} catch (e) {{ return null; }} }})()")
            if value:
                return value
            time.sleep(0.05)
        raise TimeoutError(f"{what} did not happen within {timeout} s; the page said:\n" + "\n".join(self.console[-30:]))

    def click(self, x, y):
        """A left click at page point (x, y), as the browser's own mouse gives it."""
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
            time.sleep(0.1)

    def mouse(self, kind, x, y, button="none"):
        """One event of the browser's own mouse at page point (x, y): mouseMoved, mousePressed, mouseReleased."""
        self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button,
                                                "buttons": 1 if button == "left" and kind == "mousePressed" else 0,
                                                "clickCount": 1 if button != "none" else 0})

    def touch_event(self, kind, fingers):
        """A touch screen's event: touchStart, touchMove or touchEnd, with every finger still down after it
        as {id: (x, y)} in page points (the browser works out which one landed, moved or lifted)."""
        points = [{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1} for i, (x, y) in fingers.items()]
        self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def frames(self):
        return self.evaluate("Module.sniperFrames")

    def wait_frames(self, n, timeout=60):
        """Waits until the game has run `n` more frames, so what was sent before reaches a frame of its own."""
        self.wait_for(f"Module.sniperFrames >= {self.frames() + n}", timeout, f"{n} more frames")

    def screenshot(self):
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])

    def close(self):
        try:
            self.ws.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)


def png_pixels(data):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG, as Chromium writes them."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "only 8-bit RGB(A)"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, rows, channels


def picture_spread(data, step=8):
    """How many distinct colours, and the share of the commonest, among a grid of the picture's pixels."""
    width, height, rows, channels = png_pixels(data)
    counts = {}
    for y in range(0, height, step):
        row = rows[y]
        for x in range(0, width, step):
            key = tuple(row[x * channels:x * channels + 3])
            counts[key] = counts.get(key, 0) + 1
    total = sum(counts.values())
    return len(counts), max(counts.values()) / total
