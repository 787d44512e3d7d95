#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the page in headless Chromium, beside the browser's floor and the desktop program.

Usage: tools/web_benchmark.py [seconds] [--views | --every-view] [--winding] [--frames]  (after
./setup.sh test, so that both are built)

With --views, the page and the desktop program animate with the components and the wave on; with
--every-view, with the cross-section too; with --winding, a winding of q = 4 and y = 10 at four pole
pairs; with --frames, the reference frames too. With --throttle N,
Chromium's processor is slowed N times (DevTools' CPU throttling) and only the frame rate is
measured against requestAnimationFrame's.

- frames per second at Brzina 1 against requestAnimationFrame's own rate, counted by a script
  the benchmark adds to the page (putImageData calls on the drawing, rAF callbacks);
- processor use of all the browser's processes while the page animates and while it is stopped,
  of the same browser showing tools/web-floor (one small region put per frame), the page and the
  floor in turns over five rounds, the page against the floor by the median of the rounds' ratios,
  and of the desktop program animating under Xvfb, each in per cent of one core;
- the size of the page's .wasm and .js, gzipped;
- the time from navigation to the first frame of ?start, median of five loads;
- the time a move of the slider takes to show its angle, paused in a pass of five periods with
  every view and the rotor on: from the slider's input event to the last picture it puts.
"""
import functools
import gzip
import http.server
import os
import statistics
import subprocess
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SITE = os.path.join(ROOT, "build-web", "site")
FLOOR = os.path.join(ROOT, "tools", "web-floor")
EVERY_VIEW = "--every-view" in sys.argv[1:]
WINDING = "--winding" in sys.argv[1:]
FRAMES = "--frames" in sys.argv[1:]
VIEWS = "--views" in sys.argv[1:] or EVERY_VIEW
THROTTLE = float(sys.argv[sys.argv.index("--throttle") + 1]) if "--throttle" in sys.argv else 0
ARGUMENTS = [argument for i, argument in enumerate(sys.argv[1:], 1)
             if argument not in ("--views", "--every-view", "--winding", "--frames", "--throttle")
             and sys.argv[i - 1] != "--throttle"]
SECONDS = float(ARGUMENTS[0]) if ARGUMENTS else 10.0
QUERY = ("?start&komponente&val" + ("&presjek&rotor" if EVERY_VIEW else "") if VIEWS else "?start") \
    + ("&utori=4&korak=10&parovi-polova=4" if WINDING else "") + ("&okviri" if FRAMES else "")
DESKTOP_OPTIONS = ((["--start", "--komponente", "--val"] + (["--presjek", "--rotor"] if EVERY_VIEW else [])) if VIEWS
                   else ["--start"]) + (["--utori", "4", "--korak", "10", "--parovi-polova", "4"] if WINDING else []) \
    + (["--okviri"] if FRAMES else [])
ROUNDS = 5
TICKS = os.sysconf("SC_CLK_TCK")

# Counts what the page does, from the first moment of every document.
COUNTER = """
window.__frames = []; window.__refreshes = 0; window.__counting = false;
const put = CanvasRenderingContext2D.prototype.putImageData;
// A frame may put several regions, all within one task: a put is a new frame when it comes later.
CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const now = performance.now();
    const frames = window.__frames;
    if (this.canvas.getAttribute('role') === 'img' && (!frames.length || now - frames[frames.length - 1] > 4))
        frames.push(now);
    return put.apply(this, args);
};
window.__tick = () => { if (window.__counting) { window.__refreshes++; requestAnimationFrame(window.__tick); } };
"""
# rAF's own rate is counted only while the frames are: the count itself would keep the browser busy.
START_COUNTING = "window.__counting = true; requestAnimationFrame(window.__tick);"
STOP_COUNTING = "window.__counting = false; return [window.__frames.length, window.__refreshes];"


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def serve(directory):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=directory))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}/"


def descendants(root):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(parent, []).append(int(entry))
            except OSError:
                pass
    found, queue = [], [root]
    while queue:
        pid = queue.pop()
        found.append(pid)
        queue.extend(children.get(pid, []))
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / TICKS


def cpu_percent(root, seconds):
    pids = descendants(root)
    before, start = cpu_seconds(pids), time.monotonic()
    time.sleep(seconds)
    pids = descendants(root)
    return 100 * (cpu_seconds(pids) - before) / (time.monotonic() - start)


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,1000"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNTER})
    return driver


def frame_rates(driver, site, settle):
    """The page's frames and requestAnimationFrame's callbacks a second, once it has run a while."""
    driver.get(site + QUERY)
    time.sleep(settle)
    frames0 = driver.execute_script("return window.__frames.length")
    driver.execute_script(START_COUNTING)
    time.sleep(SECONDS)
    frames1, refreshes = driver.execute_script(STOP_COUNTING)
    return (frames1 - frames0) / SECONDS, refreshes / SECONDS


def throttled(site):
    """The frame rate at Brzina 1 on a processor slowed THROTTLE times."""
    driver = browser()
    try:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": THROTTLE})
        fps, raf = frame_rates(driver, site, 3)
    finally:
        driver.quit()
    print(f"processor slowed {THROTTLE:g} times: {fps:.2f} frames per second at Brzina 1 "
          f"(requestAnimationFrame: {raf:.2f}; {100 * (fps - raf) / raf:+.2f} %)")


SCRUB = """
const [angle, done] = arguments;
const slider = document.getElementById('angle');
const before = window.__frames.length;
const start = performance.now();
slider.value = String(angle);
slider.dispatchEvent(new Event('input'));
const settled = () => {
    const frames = window.__frames;
    if (frames.length > before && performance.now() - frames[frames.length - 1] > 100)
        done(frames[frames.length - 1] - start);
    else
        setTimeout(settled, 10);
};
settled();
"""


def scrubbing(driver, site):
    """Milliseconds from a move of the slider to its picture, at angles forward and back."""
    driver.get(site + "?zoom=1&komponente&val&presjek&rotor&duljina=5&kut=0")
    time.sleep(1.5)
    driver.set_script_timeout(30)
    return [driver.execute_async_script(SCRUB, (i * 997) % 1800) for i in range(1, 21)]


def main():
    site, floor = serve(SITE), serve(FLOOR)
    if THROTTLE:
        throttled(site)
        return
    driver = browser()
    root = driver.service.process.pid
    try:
        # The page and the floor in turns, first one then the other, each round's page against the
        # floor beside it: the browser's own use drifts from one minute to the next, by more than
        # the page's margin. Each is measured from 3 s after it loads, past its start-up work.
        page_rounds, floor_rounds = [], []
        for round_number in range(ROUNDS):
            turns = [(site + QUERY, page_rounds), (floor, floor_rounds)]
            if round_number % 2:
                turns.reverse()
            for address, rounds in turns:
                driver.get(address)
                time.sleep(3)
                rounds.append(cpu_percent(root, SECONDS))
        animating = statistics.median(page_rounds)
        floor_cpu = statistics.median(floor_rounds)
        ratios = [page / floor_use for page, floor_use in zip(page_rounds, floor_rounds)]

        fps, raf = frame_rates(driver, site, 2)
        driver.find_element("css selector", "#Stop").click()
        time.sleep(1)
        stopped = cpu_percent(root, SECONDS)


        first_frames = []
        for _ in range(5):
            driver.get(site + QUERY)
            time.sleep(1.5)
            # The whole drawing is put once as the page is placed; the first frame comes after it.
            first_frames.append(driver.execute_script("return window.__frames[1]"))
        scrubs = sorted(scrubbing(driver, site))
    finally:
        driver.quit()

    desktop = subprocess.Popen(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                                os.path.join(ROOT, "build", "vornelik")] + DESKTOP_OPTIONS,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(3)
    desktop_cpu = cpu_percent(desktop.pid, SECONDS)
    subprocess.run(["pkill", "-P", str(desktop.pid)], check=False)
    for pid in descendants(desktop.pid)[1:]:
        subprocess.run(["kill", str(pid)], check=False)
    desktop.wait()

    size = 0
    for name in ("vornelik.wasm", "vornelik.js"):
        with open(os.path.join(SITE, name), "rb") as file:
            size += len(gzip.compress(file.read(), 9))

    print(f"frames per second at Brzina 1: {fps:.2f} (requestAnimationFrame: {raf:.2f}; "
          f"{100 * (fps - raf) / raf:+.2f} %)")
    print(f"browser processor use, animating: {animating:.1f} % of a core "
          f"(rounds: {', '.join(f'{v:.1f}' for v in page_rounds)})")
    print(f"browser processor use, stopped: {stopped:.2f} % of a core")
    print(f"browser floor (one small region a frame): {floor_cpu:.1f} % of a core "
          f"(rounds: {', '.join(f'{v:.1f}' for v in floor_rounds)})")
    print(f"page / floor: {statistics.median(ratios):.2f}, the median of the rounds' "
          f"({', '.join(f'{v:.2f}' for v in ratios)}); of the medians: {animating / floor_cpu:.2f}")
    print(f"desktop program animating: {desktop_cpu:.1f} % of a core")
    print(f".wasm and .js gzipped: {size / 1000:.1f} kB")
    print(f"navigation to the first frame: {statistics.median(first_frames):.0f} ms "
          f"(of {', '.join(f'{t:.0f}' for t in first_frames)})")
    print(f"a move of the slider, five periods, every view and the rotor: median {statistics.median(scrubs):.0f} ms, "
          f"longest {scrubs[-1]:.0f} ms")


if __name__ == "__main__":
    main()
