#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times one pass saved as a GIF by the page and by the desktop program.

Usage: tools/gif_benchmark.py [runs]  (after ./setup.sh test, so that both are built)

The page, in headless Chromium at zoom 1: from the click on "Spremi animaciju" to the moment
the page hands the file to its download link, measured by the page's own clock, the copy of the
page that makes it loaded anew each time. The desktop: `vornelik --export pass.gif` with the same
fields and views, from its start to its end. Each without views and with every view and the
rotor, the median of the runs, and the page's time over the desktop's.
"""
import functools
import http.server
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SITE = os.path.join(ROOT, "build-web", "site")
PROGRAM = os.path.join(ROOT, "build", "vornelik")
RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 5
CASES = [("no views", "", []),
         ("every view and the rotor", "&komponente&val&presjek&rotor",
          ["--komponente", "--val", "--presjek", "--rotor"])]

# When the button was clicked and when the file reached its link, by the page's clock.
TIMER = """
window.__clicked = 0; window.__saved = 0;
document.addEventListener('click', () => { window.__clicked = performance.now(); }, true);
HTMLAnchorElement.prototype.click = function () { window.__saved = performance.now(); };
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def page_seconds(driver, base, views):
    driver.get(f"{base}/index.html?zoom=1{views}")
    time.sleep(1)
    button = [b for b in driver.find_elements(By.CSS_SELECTOR, "button") if b.accessible_name == "Spremi animaciju"][0]
    button.click()
    end = time.time() + 60
    while time.time() < end and not driver.execute_script("return window.__saved"):
        time.sleep(0.05)
    return driver.execute_script("return (window.__saved - window.__clicked) / 1000")


def desktop_seconds(options, folder):
    start = time.perf_counter()
    subprocess.run([PROGRAM, "--export", os.path.join(folder, "pass.gif"), *options], check=True)
    return time.perf_counter() - start


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=SITE))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}"
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1400,1000"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TIMER})
    try:
        with tempfile.TemporaryDirectory() as folder:
            for name, query, flags in CASES:
                page = statistics.median(page_seconds(driver, base, query) for _ in range(RUNS))
                desktop = statistics.median(desktop_seconds(flags, folder) for _ in range(RUNS))
                print(f"{name}: page {page:.2f} s, desktop {desktop:.2f} s, page / desktop {page / desktop:.2f}")
    finally:
        driver.quit()
        server.shutdown()


if __name__ == "__main__":
    main()
