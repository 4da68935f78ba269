#!/usr/bin/python3
"""Writes the gallery of ten pairs and looks at it in headless Chromium, opened from disk and
served by a plain static server: ten thumbnails shown, a caption typed into the search box
keeps only the schemes that use it, a scheme's page shows its SVG drawing, and no request
leaves the gallery's folder.

Usage: gallery_in_browser.py SCHEME_RENDER EXAMPLES_FOLDER"""

import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

BROWSER = "/usr/bin/chromium"
TIMEOUT = 30


def fail(message):
    print("gallery_in_browser: " + message, file=sys.stderr)
    sys.exit(1)


def element(x, y, picture):
    name = picture.encode("cp1251")
    return struct.pack("<iiB50sB", x, y, len(name), name, 0)


def link(mid, source, target, kind=1):
    return struct.pack("<iiiBBBB", mid, 0, 0, source, target, kind, 0)


# Ten pairs; the lamp is in three of them.
PICTURES = [
    ["resistor.bmp", "diode.bmp"], ["pot.bmp", "lamp.bmp"], ["capacitor.bmp", "led.bmp"],
    ["npn.bmp", "resistor.bmp", "lamp.bmp"], ["and.bmp", "or.bmp"], ["not.bmp", "nand.bmp"],
    ["battery.bmp", "switch.bmp", "lamp.bmp"], ["fuse.bmp", "ground.bmp"],
    ["motor.bmp", "relay.bmp"], ["antenna.bmp", "speaker.bmp"],
]
WITH_LAMP = ["P02", "P04", "P07"]


def write_pairs(folder, examples):
    os.makedirs(folder)
    for name in os.listdir(examples):
        if name.endswith(".bmp") or name == "Bmp.txt":
            shutil.copy(os.path.join(examples, name), folder)
    for number, pictures in enumerate(PICTURES, 1):
        base = os.path.join(folder, "P%02d." % number)
        with open(base + "ob", "wb") as elements:
            for i, picture in enumerate(pictures):
                elements.write(element(60 + 120 * i, 80 + 40 * i, picture))
        with open(base + "lin", "wb") as links:
            for i in range(1, len(pictures)):
                links.write(link(120 * i, i, i + 1))


class Browser:
    """Headless Chromium driven over the DevTools protocol on a pipe (fds 3 and 4)."""

    def __init__(self, profile, env):
        to_browser, self.commands = os.pipe()
        self.replies, from_browser = os.pipe()

        def give_fds():
            a, b = os.dup(to_browser), os.dup(from_browser)
            os.dup2(a, 3)
            os.dup2(b, 4)

        flags = ["--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-quic", "--user-data-dir=" + profile,
                 "--remote-debugging-pipe"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([BROWSER] + flags + ["about:blank"], close_fds=False,
                                        preexec_fn=give_fds, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser)
        os.close(from_browser)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None

    def read(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.replies, 1 << 16)
            if not chunk:
                fail("the browser ended")
            self.buffer += chunk
        message, _, self.buffer = self.buffer.partition(b"\0")
        return json.loads(message)

    def call(self, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session and not method.startswith(("Target.", "Browser.")):
            message["sessionId"] = self.session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.read()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    fail("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_for_event(self, method):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    del self.events[i]
                    return event
            self.events.append(self.read())
        fail("no %s within %d s" % (method, TIMEOUT))

    def open_page(self):
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target,
                                 flatten=True)["sessionId"]
        for domain in ("Page", "Network", "Runtime"):
            self.call(domain + ".enable")

    def go(self, url):
        self.events = [e for e in self.events if e.get("method") != "Page.loadEventFired"]
        self.call("Page.navigate", url=url)
        self.wait_for_event("Page.loadEventFired")

    def value(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            fail("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_until(self, expression):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            if self.value(expression):
                return
            time.sleep(0.05)
        fail("not true within %d s: %s" % (TIMEOUT, expression))

    def requests(self):
        """Every request the page made so far, drained from the events."""
        while True:
            self.value("0")  # lets events queued before it arrive
            urls = [e["params"]["request"]["url"] for e in self.events
                    if e.get("method") == "Network.requestWillBeSent"]
            failed = [e["params"] for e in self.events
                      if e.get("method") == "Network.loadingFailed"]
            self.events = [e for e in self.events if e.get("method") not in
                           ("Network.requestWillBeSent", "Network.loadingFailed")]
            return urls, failed

    def close(self):
        try:
            self.call("Browser.close")
        finally:
            self.process.wait(TIMEOUT)


SHOWN_THUMBNAILS = """[...document.querySelectorAll('#schemes > li:not([hidden]) img')]
    .filter(i => i.complete && i.naturalWidth > 0).length"""
SHOWN_NAMES = """[...document.querySelectorAll('#schemes > li:not([hidden]) .name')]
    .map(n => n.textContent).join(' ')"""


def check_gallery(browser, index_url, folder_url):
    browser.go(index_url)
    browser.wait_until("document.readyState === 'complete'")
    shown = browser.value(SHOWN_THUMBNAILS)
    if shown != 10:
        fail("%s shows %s thumbnails, not 10" % (index_url, shown))
    browser.value("document.getElementById('search').focus()")
    browser.call("Input.insertText", text="лампа")
    names = browser.value(SHOWN_NAMES)
    if names != " ".join(WITH_LAMP):
        fail("searching for the lamp's caption shows '%s', not '%s'" % (names, " ".join(WITH_LAMP)))
    count = browser.value("document.getElementById('count').textContent")
    if count != "3 of 10":
        fail("the count says '%s'" % count)
    page = browser.value("document.querySelector('#schemes > li:not([hidden]) .name a').href")
    browser.go(page)
    drawing = browser.value("""(() => { const i = document.querySelector('img.drawing');
        return i && i.complete ? [i.naturalWidth, i.naturalHeight, i.currentSrc] : null; })()""")
    if not drawing or drawing[:2] != [457, 481] or not drawing[2].endswith("/P02.svg"):
        fail("the page %s shows no SVG drawing: %s" % (page, drawing))
    urls, failed = browser.requests()
    outside = [u for u in urls if not u.startswith(folder_url) and not u.startswith("data:")]
    if outside:
        fail("requests leave the gallery's folder %s: %s" % (folder_url, outside))
    if failed:
        fail("requests failed: %s" % failed)
    return len(urls)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    render, examples = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="gallery-")
    try:
        write_pairs(os.path.join(work, "pairs"), examples)
        home = os.path.join(work, "home")
        # Neither program touches the real home: both get one of their own.
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=home + "/data",
                   XDG_CONFIG_HOME=home + "/config", XDG_CACHE_HOME=home + "/cache")
        os.makedirs(home)
        gallery = os.path.join(work, "site", "gallery")
        run = subprocess.run([render, "--gallery", gallery, os.path.join(work, "pairs")],
                             env=env, capture_output=True, text=True, timeout=TIMEOUT)
        if run.returncode != 0:
            fail("scheme-render --gallery ended with %d: %s" % (run.returncode, run.stderr))
        browser = Browser(os.path.join(work, "profile"), env)
        server = serve(os.path.join(work, "site"))
        try:
            browser.open_page()
            on_disk = check_gallery(browser, "file://%s/index.html" % gallery,
                                    "file://%s/" % gallery)
            base = "http://127.0.0.1:%d/gallery/" % server.server_address[1]
            served = check_gallery(browser, base + "index.html", base)
        finally:
            browser.close()
            server.shutdown()
        print("gallery_in_browser: from disk %d requests, served %d, all inside the gallery"
              % (on_disk, served))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
