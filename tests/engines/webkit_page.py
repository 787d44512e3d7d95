#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in WebKit, the engine of every browser on iPhones and iPads, on the cases that matter in
every engine: Debian's WebKitGTK MiniBrowser driven by its WebDriver under an X display of its own.

Usage: webkit_page.py SITE_DIR. The browser runs under LANG=C.UTF-8, where WebKit reports the
language "C", and again under hr_HR.UTF-8. WebKit's driver has no console log: the test's server
adds a same-origin script to the page that keeps every error, and every violation of the page's
policy, for the test to read. Prints 'N passed, N failed'.
"""
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

SITE = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
RECORDER = b"""window.__errors = [];
addEventListener('error', (event) => window.__errors.push(String(event.message)));
addEventListener('unhandledrejection', (event) => window.__errors.push(String(event.reason)));
addEventListener('securitypolicyviolation', (event) => window.__errors.push('CSP: ' + event.violatedDirective));
"""
results = {"passed": 0, "failed": 0}


def check(what, condition, detail=""):
    results["passed" if condition else "failed"] += 1
    print(("PASS  " if condition else "FAIL  ") + what + (f": {detail}" if detail and not condition else ""))


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path == "/__errors.js":
            self.reply(RECORDER, "text/javascript")
        elif path in ("/", "/index.html"):
            with open(os.path.join(SITE, "index.html"), "rb") as page:
                html = page.read().replace(b"<head>", b'<head>\n<script src="__errors.js"></script>', 1)
            self.reply(html, "text/html")
        else:
            super().do_GET()

    def reply(self, body, kind):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def wait_for(condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:  # the page is between documents
            value = None
        if value:
            return value
        time.sleep(0.05)
    return condition()


def browser(language):
    # WebKit takes its language from the process's locale, which the C library must know: the
    # Croatian one is made for the browser alone, in a folder of its own.
    if language != "C.UTF-8":
        locales = tempfile.mkdtemp()
        subprocess.run(["localedef", "-i", language.split(".")[0], "-f", "UTF-8",
                        os.path.join(locales, language)], check=True)
        os.environ["LOCPATH"] = locales
    os.environ["LANG"] = language
    os.environ.pop("LANGUAGE", None)
    os.environ.pop("LC_ALL", None)
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
    driver.set_window_size(1280, 1000)
    return driver


def open_page(driver, base, query=""):
    driver.get(base + query)
    return wait_for(lambda: driver.execute_script(
        "return !document.getElementById('window').hidden || !document.getElementById('message').hidden"))


def errors(driver):
    return driver.execute_script("return window.__errors || ['no recorder']")


def by_name(driver, selector, name):
    for element in driver.find_elements(By.CSS_SELECTOR, selector):
        if element.accessible_name == name:
            return element
    return None


# The revolution's pixels, read in the page by the script the engine tests share.
CIRCLE_PIXELS = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "circle_pixels.js"),
                     encoding="utf-8").read()


def plain_locale(base):
    driver = browser("C.UTF-8")
    try:
        check("under LANG=C.UTF-8 the page starts", open_page(driver, base, "?zoom=1&amplituda-1=7.5"))
        check("WebKit reports the language C", driver.execute_script("return navigator.language") == "C")
        check("with no error", errors(driver) == [], str(errors(driver)))
        field = by_name(driver, "input", "Amplituda faze 1")
        check("a field is found by its caption", field is not None)
        check("numbers take the default format", field is not None and field.get_attribute("value") == "7.5")
        check("the drawing is named",
              driver.find_element(By.CSS_SELECTOR, "canvas").get_attribute("aria-label")
              == "Dijagram rezultantnog protjecanja")

        # A revolution takes longer here: WebKit under Xvfb gives some 25 frames a second, fewer on
        # a busy machine. Stopped once the locus has gone round, or after a minute.
        open_page(driver, base, "?zoom=1&start")
        end = time.monotonic() + 60
        while time.monotonic() < end and driver.execute_script(CIRCLE_PIXELS)[0] <= 300:
            time.sleep(2)
        by_name(driver, "button", "Stop").click()
        angles, stray = driver.execute_script(CIRCLE_PIXELS)
        check("a revolution draws the circle", angles > 300, f"{angles} angles")
        check("with no stray pixel", stray == "", stray)

        open_page(driver, base, "?zoom=1&start")
        length = by_name(driver, "input", "Duljina grafa u periodama (0-5)")
        length.click()
        length.send_keys(Keys.CONTROL, "a")
        length.send_keys("7")
        shown = wait_for(lambda: driver.execute_script("return document.getElementById('warning').open"))
        text = driver.execute_script("return document.getElementById('warning').textContent")
        check("a length of 7 warns", shown and "Izaberite vrijednost broja perioda između 0 i 5!" in text, text)
        driver.switch_to.active_element.send_keys(Keys.ENTER)
        closed = wait_for(lambda: driver.execute_script("return !document.getElementById('warning').open"))
        focused = driver.execute_script("return document.activeElement && document.activeElement.id")
        check("Enter dismisses it and the focus is back", closed and focused == "Duljina", focused)

        by_name(driver, "button", "Exit").click()
        ended = wait_for(lambda: driver.execute_script("return !document.getElementById('ended').hidden"))
        check("Exit ends the program", ended)

        open_page(driver, base, "?duljina=abc")
        line = driver.execute_script("return document.getElementById('message').textContent")
        check("a bad address is said in one line", line == "duljina=abc: nije broj (dopušteno: 0 do 5)", line)
        check("and nothing else went wrong", errors(driver) == [], str(errors(driver)))
    finally:
        driver.quit()


def croatian_locale(base):
    driver = browser("hr_HR.UTF-8")
    try:
        open_page(driver, base, "?zoom=1&amplituda-1=7.5&start")
        value = driver.execute_script("return document.getElementById('Amplituda-0-').value")
        check("WebKit reports the language hr-HR", driver.execute_script("return navigator.language") == "hr-HR",
              driver.execute_script("return navigator.language"))
        time.sleep(0.5)
        quiet = driver.execute_script("return !document.getElementById('warning').open")
        check("hr-HR reads 7,5 as seven and a half", value == "7,5" and quiet, value)
    finally:
        driver.quit()


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=SITE))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    try:
        plain_locale(base)
        croatian_locale(base)
    except Exception as error:  # a step that could not run counts as failed
        check("the test ran to its end", False, repr(error))
    finally:
        server.shutdown()
    print(f"{results['passed']} passed, {results['failed']} failed")
    return 1 if results["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
