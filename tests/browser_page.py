#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in a real browser, as a person uses it: headless Chromium driven by Selenium.

Usage: browser_page.py SITE_DIR. Serves the built site on a free port of the loopback address,
finds controls by their accessible names, reads the drawing from the canvas and presses keys.
"""
import base64
import functools
import http.server
import io
import json
import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select
from selenium.webdriver.common.keys import Keys

SITE = sys.argv.pop(1) if len(sys.argv) > 1 else "build-web/site"

DRAWING = "Dijagram rezultantnog protjecanja"
CIRCLE = ("Hodograf rezultantnog protjecanja: kružnica polumjera 15, "
          "vrti se suprotno od kazaljke na satu.")
BACKGROUND = (0xFF, 0xE0, 0xC0)
BLACK = (0, 0, 0)
CENTRE = (6960 / 15, 6500 / 15)  # of the diagram, in canvas pixels at zoom 1
RADIUS = 15 * 125 / 15           # of the symmetric locus

# Fields by their captions, in the order of Tab, with their places in twips.
FIELDS = [
    ("Duljina grafa u periodama (0-5)", (2640, 960, 492, 288)),
    ("Amplituda faze 1", (2760, 1680, 372, 288)),
    ("Amplituda faze 2", (2760, 2280, 372, 288)),
    ("Amplituda faze 3", (2760, 3000, 372, 288)),
    ("Fazni pomak faze 2", (2640, 3840, 492, 288)),
    ("Fazni pomak faze 3", (2640, 4680, 492, 288)),
    ("Prostorni pomak faze 2", (2640, 5520, 492, 288)),
    ("Prostorni pomak faze 3", (2640, 6360, 492, 288)),
    ("Brzina prikaza (1-5)", (2760, 7200, 372, 288)),
]
BUTTONS = [("Start", (9840, 4320, 1212, 492)), ("Stop", (9840, 5160, 1212, 492)), ("Exit", (9840, 6000, 1212, 492))]
LABELS = [
    ("Unos podataka", (960, 0, 1812, 372)),
    ("Vremenska promjena struja sve tri faze", (5280, 120, 4932, 372)),
    ("Rezultantno vornelik", (5640, 3120, 2892, 372)),
    ("wt", (10920, 2160, 252, 372)),
    ("Okretno protjecanje", (4800, 1320, 6492, 1572)),
]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def serve(directory):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(QuietHandler, directory=directory))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(language, pixel_ratio):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,1000",
                     f"--lang={language}", f"--force-device-scale-factor={pixel_ratio}"):
        options.add_argument(argument)
    # The language of the page's navigator.language, as a browser set to it has it.
    options.add_experimental_option("prefs", {"intl.accept_languages": f"{language},{language.split('-')[0]}"})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def wait_for(condition, seconds=10.0, step=0.05):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return condition()


class PageTest(unittest.TestCase):
    language = "en-US"
    pixel_ratio = 1

    @classmethod
    def setUpClass(cls):
        cls.server = serve(SITE)
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        cls.driver = browser(cls.language, cls.pixel_ratio)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def open(self, query=""):
        self.driver.get(self.base + query)
        self.driver.get_log("browser")  # only what this page says from now on
        return self.shown()

    def shown(self):
        return wait_for(lambda: self.driver.execute_script(
            "const w = document.getElementById('window');"
            "const m = document.getElementById('message');"
            "return (w && !w.hidden) || (m && !m.hidden);"))

    def canvas(self):
        return self.driver.find_element(By.CSS_SELECTOR, "canvas[role=img]")

    def pixels(self):
        url = self.driver.execute_script("return arguments[0].toDataURL('image/png');", self.canvas())
        return Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")

    def field(self, caption):
        for element in self.driver.find_elements(By.CSS_SELECTOR, "input"):
            if element.accessible_name == caption:
                return element
        self.fail(f"no field named {caption!r}")

    def button(self, caption):
        for element in self.driver.find_elements(By.CSS_SELECTOR, "button"):
            if element.accessible_name == caption and element.get_attribute("role") != "menuitem":
                return element
        self.fail(f"no button named {caption!r}")

    def type_into(self, caption, text):
        field = self.field(caption)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text)

    def client_origin(self):
        rect = self.canvas().rect
        return rect["x"], rect["y"]

    def warning(self):
        return self.driver.find_element(By.CSS_SELECTOR, "dialog[role=alertdialog]")

    def status(self):
        return self.driver.execute_script("return document.getElementById('status').textContent")

    def unchanged_for(self, seconds, right_of=0):
        def region():
            image = self.pixels()
            return image.crop((right_of, 0, image.width, image.height)).tobytes()
        before = region()
        time.sleep(seconds)
        return region() == before

    def severe_log(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def ax_nodes(self):
        return self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

    def zoom(self):
        return float(self.driver.execute_script(
            "return document.documentElement.style.getPropertyValue('--zoom')"))

    def no_wider_than_the_viewport(self):
        return self.driver.execute_script(
            "const root = document.documentElement;"
            "return root.scrollWidth <= root.clientWidth"
            " && document.getElementById('window').getBoundingClientRect().right"
            " <= root.getBoundingClientRect().width;")

    def set_browser_zoom(self, factor):
        """The browser's own zoom, as Ctrl + and Ctrl − set it, from a tab of the browser's settings."""
        page = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.get("chrome://settings/")
        self.driver.execute_script("chrome.settingsPrivate.setDefaultZoom(arguments[0]);", factor)
        self.driver.close()
        self.driver.switch_to.window(page)

    def browser_memory(self):
        """The resident memory of the browser's processes together, in megabytes."""
        parents = {}
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, ValueError, IndexError):
                continue
        family, grown = {self.driver.service.process.pid}, True
        while grown:
            children = {pid for pid, parent in parents.items() if parent in family} - family
            grown = bool(children)
            family |= children
        kilobytes = 0
        for pid in family:
            try:
                with open(f"/proc/{pid}/status") as status:
                    kilobytes += sum(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))
            except OSError:
                continue
        return kilobytes / 1024

    def locus_dots(self, image):
        """Black pixels on the symmetric locus, as angles counter-clockwise on the screen."""
        angles = []
        cx, cy = CENTRE
        for y in range(int(cy - RADIUS - 3), int(cy + RADIUS + 4)):
            for x in range(int(cx - RADIUS - 3), int(cx + RADIUS + 4)):
                if image.getpixel((x, y)) == BLACK and abs(math.hypot(x - cx, y - cy) - RADIUS) < 1.5:
                    angles.append(math.atan2(cy - y, x - cx))
        return angles


class PageInEnglish(PageTest):
    def test_loads_without_errors_or_policy_violations(self):
        self.assertTrue(self.open())
        time.sleep(0.5)
        self.assertEqual(self.severe_log(), [])
        policy = self.driver.find_element(By.CSS_SELECTOR, "meta[http-equiv=Content-Security-Policy]")
        content = policy.get_attribute("content")
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", content)
        self.assertNotIn("unsafe-inline", content)
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('script:not([src])').length"), 0)

    def test_controls_stand_where_the_layout_puts_them(self):
        self.open("?zoom=1")
        left, top = self.client_origin()

        def at(twips):
            return tuple(round(value / 15) for value in twips)

        def place(element):
            rect = element.rect
            return (round(rect["x"] - left), round(rect["y"] - top), round(rect["width"]), round(rect["height"]))

        for caption, twips in FIELDS:
            self.assertEqual(place(self.field(caption)), at(twips), caption)
        for caption, twips in BUTTONS:
            self.assertEqual(place(self.button(caption)), at(twips), caption)
        for text, twips in LABELS:
            element = self.driver.find_element(By.XPATH, f"//*[@id='client']/*[normalize-space()='{text}']")
            self.assertEqual(place(element), at(twips), text)
        # At zoom 1 and pixel ratio 1 a canvas pixel is 15 twips.
        self.assertEqual(self.canvas().get_attribute("width"), str(round(self.canvas().rect["width"])))

    def test_a_symmetric_pass_draws_the_circle_and_nothing_else(self):
        self.open("?zoom=1&start")
        time.sleep(6.5)  # a revolution at 60 frames a second
        self.button("Stop").click()
        image = self.pixels()
        dots = self.locus_dots(image)
        self.assertGreater(len({round(math.degrees(angle)) for angle in dots}), 300)
        cx, cy = CENTRE
        inside = 1990 / 15
        for y in range(int(cy - inside), int(cy + inside)):
            for x in range(int(cx - inside), int(cx + inside)):
                colour = image.getpixel((x, y))
                r = math.hypot(x - cx, y - cy)
                if colour == BACKGROUND or r > inside or (colour == BLACK and abs(r - RADIUS) < 1.5):
                    continue
                # Whatever else is drawn is one of the last frame's vectors: a line from the centre.
                steps = int(r)
                on_vector = all(image.getpixel((round(cx + (x - cx) * k / steps), round(cy + (y - cy) * k / steps)))
                                != BACKGROUND or
                                any(image.getpixel((round(cx + (x - cx) * k / steps) + dx,
                                                    round(cy + (y - cy) * k / steps) + dy)) != BACKGROUND
                                    for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                                for k in range(1, steps))
                self.assertTrue(on_vector, f"stray pixel at ({x}, {y})")

    def test_out_of_range_warns_stops_and_enter_dismisses(self):
        self.open("?zoom=1&start")
        self.type_into("Duljina grafa u periodama (0-5)", "7")
        warning = wait_for(lambda: self.warning().is_displayed() and self.warning())
        self.assertTrue(warning)
        self.assertEqual(warning.accessible_name, "Kriva vrijednost unešena!")
        self.assertEqual(warning.aria_role, "alertdialog")
        self.assertIn("Izaberite vrijednost broja perioda između 0 i 5!", warning.text)
        self.assertTrue(self.driver.find_element(By.ID, "warning-sign").is_displayed())
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertTrue(wait_for(lambda: not self.warning().is_displayed()))
        self.assertEqual(self.driver.switch_to.active_element.accessible_name, "Duljina grafa u periodama (0-5)")
        self.assertTrue(self.unchanged_for(0.5))

    def test_escape_dismisses_too(self):
        self.open("?zoom=1&start")
        self.type_into("Amplituda faze 2", "11")
        self.assertTrue(wait_for(lambda: self.warning().is_displayed()))
        self.assertIn("amplitude između 0 i 10", self.warning().text)
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertTrue(wait_for(lambda: not self.warning().is_displayed()))

    def test_stop_freezes_and_exit_ends(self):
        self.open("?zoom=1&start")
        time.sleep(0.5)
        self.assertFalse(self.unchanged_for(0.3))
        self.button("Stop").click()
        self.assertTrue(self.unchanged_for(0.5))
        self.button("Exit").click()
        ended = wait_for(lambda: self.driver.find_element(By.ID, "ended").is_displayed()
                         and self.driver.find_element(By.ID, "ended"))
        self.assertTrue(ended)
        self.assertIn("Program je završen.", ended.text)
        again = ended.find_element(By.TAG_NAME, "a")
        self.assertEqual(again.get_attribute("href"), self.base + "?zoom=1&start")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "canvas[role=img]"), [])

    def test_menu_items_run_their_commands(self):
        self.open("?zoom=1")
        items = {item.accessible_name: item for item in self.driver.find_elements(By.CSS_SELECTOR, "[role=menuitem]")}
        self.assertEqual(sorted(items), ["Exit", "Start", "Stop"])
        items["Start"].click()
        time.sleep(0.3)
        self.assertFalse(self.unchanged_for(0.3))
        items["Stop"].click()
        self.assertTrue(self.unchanged_for(0.5))

    def rotation(self, query):
        self.open("?zoom=1&start&" + query)
        time.sleep(0.6)
        first = set(self.locus_dots(self.pixels()))
        time.sleep(0.6)
        later = [angle for angle in self.locus_dots(self.pixels()) if angle not in first]
        self.assertTrue(first and later)

        def mean(angles):
            return math.atan2(sum(map(math.sin, angles)), sum(map(math.cos, angles)))

        turn = (mean(later) - mean(first) + math.pi) % (2 * math.pi) - math.pi
        return "counterclockwise" if turn > 0 else "clockwise"

    def test_the_sequence_sets_the_sense_of_turning(self):
        self.assertEqual(self.rotation(""), "counterclockwise")
        self.assertEqual(self.rotation("fazni-pomak-2=240&fazni-pomak-3=120"), "clockwise")

    def test_bad_parameters_say_so_and_run_nothing(self):
        cases = [
            ("laser=1", "laser: nepoznat parametar"),
            ("duljina=abc", "duljina=abc: nije broj (dopušteno: 0 do 5)"),
            ("amplituda-1=11&start", "amplituda-1=11: izvan raspona (dopušteno: 0 do 10)"),
            ("presjek&parovi-polova=5", "parovi-polova=5: izvan raspona (dopušteno: 1 do 4)"),
            ("duljina=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E%3Cscript%3Ealert(2)%3C%2Fscript%3E",
             "duljina=<img src=x onerror=alert(1)><script>alert(2)</script>: nije broj (dopušteno: 0 do 5)"),
            ("kut=800", "kut=800: izvan raspona (dopušteno: 0 do 720)"),
            ("kut=-1", "kut=-1: izvan raspona (dopušteno: 0 do 720)"),
            ("kut=pola", "kut=pola: nije broj (dopušteno: 0 do 720)"),
            ("kut=90&duljina=0.2", "kut=90: izvan raspona (dopušteno: 0 do 72)"),
            ("val&utori=5", "utori=5: izvan raspona (dopušteno: 1 do 4)"),
            ("val&korak=5", "korak=5: samo uz utori"),
        ]
        for query, line in cases:
            with self.subTest(query=query):
                self.open("?" + query)
                message = self.driver.find_element(By.CSS_SELECTOR, "[role=alert]")
                self.assertEqual(message.text, line)
                self.assertEqual(message.find_elements(By.XPATH, "./*"), [])
                self.assertEqual(self.driver.find_elements(By.TAG_NAME, "img"), [])
                self.assertFalse(self.driver.find_element(By.TAG_NAME, "main").is_displayed())
                self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "dialog[open]"), [])

    def test_names_descriptions_and_roles_for_assistive_technology(self):
        self.open("?zoom=1")
        nodes = self.ax_nodes()

        def name_of(node):
            return node.get("name", {}).get("value", "")

        def described(node):
            return node.get("description", {}).get("value", "")

        images = [node for node in nodes if node.get("role", {}).get("value") == "image" and name_of(node) == DRAWING]
        self.assertEqual(len(images), 1)
        self.assertEqual(described(images[0]), CIRCLE)
        fields = [name_of(node) for node in nodes if node.get("role", {}).get("value") == "textbox"]
        self.assertEqual(fields, [caption for caption, _ in FIELDS])
        buttons = [name_of(node) for node in nodes if node.get("role", {}).get("value") == "button"]
        self.assertEqual(buttons[:3], ["Start", "Stop", "Exit"])
        items = [name_of(node) for node in nodes if node.get("role", {}).get("value") == "menuitem"]
        self.assertEqual(items, ["Start", "Stop", "Exit"])

        self.type_into("Amplituda faze 1", "0")
        expected = ("Hodograf rezultantnog protjecanja: elipsa s velikom poluosi 15 i malom poluosi 5, "
                    "velika os pod kutom 90° prema osi faze A, vrti se suprotno od kazaljke na satu. "
                    "Direktna komponenta 10, inverzna komponenta 5.")
        self.assertTrue(wait_for(lambda: any(described(node) == expected for node in self.ax_nodes())))
        self.type_into("Amplituda faze 2", "12")
        self.assertTrue(wait_for(lambda: any(
            described(node) == "Vrijednost u polju „Amplituda faze 2“ nije u dopuštenom rasponu."
            for node in self.ax_nodes())))

    def test_headings_landmarks_and_each_caption_with_its_field(self):
        self.open("?zoom=1&rotor")
        nodes = [node for node in self.ax_nodes() if not node.get("ignored")]
        role_of = lambda node: node.get("role", {}).get("value")
        name_of = lambda node: node.get("name", {}).get("value", "")
        headings = [name_of(node) for node in nodes if role_of(node) == "heading"]
        for heading in ("Unos podataka", "Vremenska promjena struja sve tri faze", "Prikazi", "Klasični slučajevi"):
            self.assertIn(heading, headings)
        self.assertIn(("complementary", "Naredbe stranice"), [(role_of(node), name_of(node)) for node in nodes])
        # A control's name is not said again as its description.
        repeated = [name_of(node) for node in nodes if name_of(node)
                    and node.get("description", {}).get("value") == name_of(node)]
        self.assertEqual(repeated, [])
        # Every control of the page stands in a landmark.
        outside = self.driver.execute_script(
            "return [...document.querySelectorAll('a, button, input, select')]"
            ".filter((e) => e.getClientRects().length && !e.closest('main, aside, nav'))"
            ".map((e) => e.textContent || e.id)")
        self.assertEqual(outside, [])
        # A screen reader reads each field right after its caption.
        unpaired = self.driver.execute_script(
            "return [...document.querySelectorAll('#client input')]"
            ".filter((f) => !(f.previousElementSibling && f.previousElementSibling.htmlFor === f.id)).map((f) => f.id)")
        self.assertEqual(unpaired, [])

    def test_the_faint_title_is_passed_over_by_a_screen_reader(self):
        # It is a watermark: the accessibility tree holds no node with its words; the page still shows it.
        self.open("?zoom=1")
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        names = [node.get("name", {}).get("value", "") for node in nodes if not node.get("ignored")]
        self.assertFalse([name for name in names if "Okretno protjecanje" in name])
        self.assertTrue([name for name in names if "Rezultantno vornelik" in name])
        self.assertTrue(self.driver.execute_script(
            "return [...document.querySelectorAll('#client div')].some((e) => e.textContent === 'Okretno protjecanje'"
            " && e.getBoundingClientRect().width > 0)"))

    def test_the_menus_focus_shows_at_three_to_one(self):
        self.open("?zoom=1")
        body = self.driver.find_element(By.TAG_NAME, "body")
        for _ in range(40):
            body.send_keys(Keys.TAB)
            if self.driver.execute_script("return document.activeElement.closest('#menubar') !== null"):
                break
        style = self.driver.execute_script(
            "const s = getComputedStyle(document.activeElement);"
            "return [s.outlineStyle, parseFloat(s.outlineWidth), s.outlineColor,"
            " getComputedStyle(document.getElementById('menubar')).backgroundColor];")
        self.assertEqual(style[0], "solid")
        self.assertGreaterEqual(style[1], 2)

        def luminance(css):
            channels = [int(c) / 255 for c in re.findall(r"\d+", css)[:3]]
            linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
            return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

        lighter, darker = sorted((luminance(style[2]), luminance(style[3])), reverse=True)
        self.assertGreaterEqual((lighter + 0.05) / (darker + 0.05), 3, style)

    def test_the_keyboard_follows_the_desktops_tab_order(self):
        self.open("?zoom=1")
        visited = [self.driver.switch_to.active_element.accessible_name]
        for _ in range(11):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            visited.append(self.driver.switch_to.active_element.accessible_name)
        self.assertEqual(visited, [caption for caption, _ in FIELDS] + ["Start", "Stop", "Exit"])
        # Enter on a focused button presses it, as on the desktop.
        self.driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
        self.driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        time.sleep(0.3)
        self.assertFalse(self.unchanged_for(0.3))

    def test_the_zoom_follows_the_viewport(self):
        try:
            for width, height in ((1280, 1000), (900, 700), (1600, 1000)):
                self.driver.set_window_size(width, height)
                self.open()
                viewport = self.driver.execute_script(
                    "return [document.documentElement.clientWidth, window.innerHeight]")
                # The largest zoom in tenths at which 753 × 561 pixels and a 20-pixel menu bar fit.
                zoom = max(0.5, min(4.0, math.floor(min(viewport[0] / 753, viewport[1] / 581) * 10 + 1e-9) / 10))
                field = self.field("Duljina grafa u periodama (0-5)").rect
                self.assertEqual(round(field["width"]), round(492 * zoom / 15), (width, height))
                self.assertEqual(round(field["x"] - self.client_origin()[0]), round(2640 * zoom / 15))
            # Fitted again when the viewport changes, without a new load.
            self.driver.set_window_size(900, 700)
            self.assertTrue(wait_for(lambda: round(self.field("Duljina grafa u periodama (0-5)").rect["width"])
                                     < round(492 * 1.5 / 15)))
        finally:
            self.driver.set_window_size(1280, 1000)

    def test_a_resize_at_the_same_zoom_keeps_the_animation(self):
        # Wider and shorter at the fitted zoom 1.4; narrower and taller at a fixed zoom: the kept
        # picture grows to both sizes at once.
        cases = [("?start", (1280, 1000), (1400, 960)), ("?zoom=1&start", (2000, 800), (700, 801))]
        try:
            for query, first, second in cases:
                with self.subTest(query=query, first=first, second=second):
                    self.driver.set_window_size(*first)
                    self.open(query)
                    zoom = self.zoom()
                    time.sleep(0.3)
                    self.driver.set_window_size(*second)
                    time.sleep(0.5)
                    self.assertEqual(self.zoom(), zoom)
                    self.assertEqual(self.severe_log(), [])
                    self.assertFalse(self.unchanged_for(0.3))
                    self.button("Stop").click()
                    self.button("Start").click()
                    self.assertFalse(self.unchanged_for(0.3))
                    self.assertEqual(self.severe_log(), [])
        finally:
            self.driver.set_window_size(1280, 1000)

    def test_a_new_zoom_or_profile_draws_the_pass_so_far_again(self):
        # Paused, so that no frame draws anything more: what shows after the change is the pass
        # drawn again, at the new zoom and then on white with phase 3 darkened.
        green = (0, 0x80, 0)
        try:
            self.driver.set_window_size(1280, 1000)
            self.open("?start")
            pause = self.driver.find_element(By.XPATH, "//*[@id='animation']/button[normalize-space()='Pauza']")
            time.sleep(1.5)
            pause.click()
            self.assertTrue(wait_for(lambda: pause.get_attribute("aria-pressed") == "true"))
            time.sleep(0.2)
            zoom, before = self.zoom(), self.count_of(green)
            self.assertGreater(before, 200)
            self.driver.set_window_size(900, 700)
            self.assertTrue(wait_for(lambda: self.zoom() < zoom))
            time.sleep(0.3)
            # Phase 1's curve and vector, as long again at the smaller zoom.
            self.assertGreater(self.count_of(green), 0.5 * before * self.zoom() / zoom)
            projector = self.view_switch("Projektor")
            projector.click()
            self.assertTrue(wait_for(lambda: self.count_of((0xC0, 0, 0)) > 100))
            self.assertGreater(self.count_of(green), 0.5 * before * self.zoom() / zoom)
            self.assertEqual(pause.get_attribute("aria-pressed"), "true")
            self.assertEqual(self.severe_log(), [])
        finally:
            self.driver.set_window_size(1280, 1000)

    def test_the_browsers_zoom_enlarges_the_page(self):
        self.open("?start")
        fitted = self.zoom()

        def field_in_device_pixels():
            return self.driver.execute_script(
                "return document.querySelector('input').getBoundingClientRect().width * devicePixelRatio")

        def text_in_device_pixels():
            # The menu bar's, a caption over the drawing's, and the page's own line's.
            return self.driver.execute_script(
                "return ['#menubar [role=menuitem]', '#client .label', '#views label'].map((selector) =>"
                " parseFloat(getComputedStyle(document.querySelector(selector)).fontSize) * devicePixelRatio)")

        at_100 = field_in_device_pixels()
        texts_at_100 = text_in_device_pixels()
        try:
            for factor in (2.0, 1.5, 0.75):
                with self.subTest(factor=factor):
                    self.set_browser_zoom(factor)
                    self.assertTrue(wait_for(lambda: abs(field_in_device_pixels() - factor * at_100) <= 2),
                                    (factor, field_in_device_pixels(), at_100))
                    self.assertEqual(self.zoom(), fitted)
                    for text, at_100_of_it in zip(text_in_device_pixels(), texts_at_100):
                        self.assertLessEqual(abs(text - factor * at_100_of_it), 1.5, (factor, text, at_100_of_it))
            # Opened again at the zoom the browser keeps for the site, the text is as large.
            self.set_browser_zoom(2.0)
            self.open("?start")
            # The page may be shown a moment before the browser applies the site's zoom to it.
            doubled = lambda: all(abs(text - 2 * at_100_of_it) <= 1.5
                                  for text, at_100_of_it in zip(text_in_device_pixels(), texts_at_100))
            self.assertTrue(wait_for(doubled), (text_in_device_pixels(), texts_at_100, self.driver.execute_script(
                "return [outerWidth, outerHeight, innerWidth, innerHeight, devicePixelRatio]")))
            self.assertEqual(self.zoom(), fitted)
            self.set_browser_zoom(1.0)
            self.assertTrue(wait_for(lambda: abs(field_in_device_pixels() - at_100) <= 1))
            self.assertEqual(self.severe_log(), [])
        finally:
            self.set_browser_zoom(1.0)

    def test_a_hostile_address_shows_on_wrapped_lines_as_typed(self):
        cases = [
            ("x%00y=1", "x\\x00y: nepoznat parametar"),
            ("duljina=1%002", "duljina=1\\x002: nije broj (dopušteno: 0 do 5)"),
            ("duljina=1%0A2", "duljina=1\\x0A2: nije broj (dopušteno: 0 do 5)"),
            ("duljina=%E2%80%AE5.1%3Cb%3E", "duljina=\\u202E5.1<b>: nije broj (dopušteno: 0 do 5)"),
            ("duljina=" + "1" * 5000, "duljina=" + "1" * 64 + "…: izvan raspona (dopušteno: 0 do 5)"),
        ]
        for query, line in cases:
            with self.subTest(query=query[:40]):
                self.open("?" + query)
                message = self.driver.find_element(By.ID, "message")
                self.assertEqual(message.text, line)
                self.assertEqual(message.find_elements(By.XPATH, "./*"), [])
                self.assertTrue(self.no_wider_than_the_viewport())

    def test_a_shared_link_with_tracking_parameters_opens(self):
        self.open("?zoom=1&duljina=2&utm_source=chat&fbclid=IwAR0&start")
        self.assertTrue(self.driver.find_element(By.TAG_NAME, "main").is_displayed())
        self.assertEqual(self.field("Duljina grafa u periodama (0-5)").get_attribute("value"), "2")
        self.assertFalse(self.unchanged_for(0.3))

    def test_opened_from_disk_it_says_it_must_be_served(self):
        self.open()
        self.assertFalse(self.driver.find_element(By.ID, "served").is_displayed())
        self.driver.get(pathlib.Path(SITE, "index.html").resolve().as_uri())
        line = self.driver.find_element(By.ID, "served")
        self.assertTrue(line.is_displayed())
        self.assertEqual(line.get_attribute("role"), "alert")
        self.assertIn("HTTP", line.text)
        self.assertIn("./setup.sh web", line.text)

    def view_switch(self, caption):
        for element in self.driver.find_elements(By.CSS_SELECTOR, "input[type=checkbox]"):
            if element.accessible_name == caption:
                return element
        self.fail(f"no checkbox named {caption!r}")

    def count_of(self, colour, right_of=0):
        image = self.pixels()
        image = image.crop((right_of, 0, image.width, image.height))
        return sum(1 for pixel in image.getdata() if pixel == colour)

    def test_view_checkboxes_toggle_live_and_the_address_follows(self):
        # The direct component's path: a symmetric set's direct vector lies on the resultant,
        # which shows over it.
        purple = (0xBE, 0x8C, 0xD7)
        green = (0x00, 0x80, 0x00)  # phase 1, right of the picture only in the wave
        beside = 800  # CSS pixels, right of the picture at zoom 1
        self.open("?zoom=1&start")
        components = self.view_switch("Direktna i inverzna komponenta")
        wave = self.view_switch("Val protjecanja u zračnom rasporu")
        self.assertFalse(components.is_selected() or wave.is_selected())
        self.assertEqual(self.count_of(purple), 0)

        components.click()
        self.assertTrue(wait_for(lambda: self.driver.execute_script("return location.search")
                                 == "?zoom=1&start&komponente"))
        self.assertTrue(wait_for(lambda: self.count_of(purple) > 20))
        legend = self.driver.find_element(By.XPATH, "//*[@id='client']/*[normalize-space()='direktna komponenta']")
        self.assertTrue(legend.is_displayed())
        wave.click()
        self.assertTrue(wait_for(lambda: self.driver.execute_script("return location.search")
                                 == "?zoom=1&start&komponente&val"))
        self.assertTrue(wait_for(lambda: self.count_of(green, beside) > 100))
        degrees = self.driver.find_element(By.XPATH, "//*[@id='client']/*[normalize-space()='180°']")
        self.assertTrue(degrees.is_displayed())
        description = self.canvas().get_attribute("aria-description")
        self.assertIn("Inverzna komponenta jednaka je nuli", description)
        self.assertIn("Val protjecanja u zračnom rasporu putuje", description)
        self.assertFalse(self.unchanged_for(0.3, beside))  # the wave travels on its panel

        components.click()
        wave.click()
        self.assertTrue(wait_for(lambda: self.driver.execute_script("return location.search") == "?zoom=1&start"))
        self.assertTrue(wait_for(lambda: self.count_of(purple) == 0))
        self.assertEqual(self.count_of(green, beside), 0)
        self.assertFalse(legend.is_displayed() or degrees.is_displayed())
        self.assertEqual(self.severe_log(), [])

        # A link keeps them.
        self.open("?zoom=1&komponente&val")
        self.assertTrue(self.view_switch("Direktna i inverzna komponenta").is_selected())
        self.assertTrue(self.view_switch("Val protjecanja u zračnom rasporu").is_selected())

    def test_turning_a_view_on_or_off_keeps_the_picture(self):
        # Stopped and running, at the fitted zoom: the zoom stays, and the picture the pass has
        # drawn so far with it; the wave goes where it is seen, the page growing to hold it.
        for running in (False, True):
            with self.subTest(running=running):
                self.open("?lang=en&start")
                zoom = self.zoom()
                time.sleep(1.5)
                if not running:
                    self.button("Stop").click()
                    time.sleep(0.2)
                before = self.pixels()
                self.view_switch(self.wave_caption()).click()
                self.assertTrue(wait_for(lambda: "val" in self.driver.execute_script("return location.search")))
                time.sleep(0.3)
                self.assertEqual(self.zoom(), zoom)
                after = self.pixels()
                # What the pass drew is still there: the axis marks and the graph, and while it
                # stands the vectors too; running, they move.
                cx, cy = CENTRE[0] * zoom, CENTRE[1] * zoom
                moving = (RADIUS + 2) * zoom if running else 0
                drawn = [(x, y) for y in range(int(560 * zoom)) for x in range(min(before.width, int(753 * zoom)))
                         if before.getpixel((x, y)) != BACKGROUND and math.hypot(x - cx, y - cy) > moving]
                self.assertGreater(len(drawn), 500)
                self.assertEqual([p for p in drawn if after.getpixel(p) != before.getpixel(p)], [])
                title = self.driver.find_element(By.XPATH, f"//*[@id='client']/*[normalize-space()='{self.wave_caption()}']")
                self.assertTrue(wait_for(title.is_displayed))
                self.assertTrue(self.no_wider_than_the_viewport())
                self.assertEqual(self.severe_log(), [])

    def wave_caption(self):
        return "MMF wave in the air gap" if self.driver.execute_script(
            "return document.documentElement.lang") == "en" else "Val protjecanja u zračnom rasporu"

    def test_the_wave_is_seen_whole_at_every_zoom(self):
        # Within the window, which grows down to hold it, and within the viewport where the
        # window is.
        for query in ("?zoom=2&val&start", "?zoom=1.3&val&start", "?val&start"):
            with self.subTest(query=query):
                self.open(query)
                title = self.driver.find_element(
                    By.XPATH, "//*[@id='client']/*[normalize-space()='Val protjecanja u zračnom rasporu']")
                self.assertTrue(wait_for(title.is_displayed))
                degrees = self.driver.find_element(By.XPATH, "//*[@id='client']/*[normalize-space()='360°']")
                window = self.driver.find_element(By.ID, "window").rect
                # Each place and size rounds to a whole pixel: a pixel's slack.
                self.assertLessEqual(degrees.rect["x"] + degrees.rect["width"], window["x"] + window["width"] + 1)
                self.assertLessEqual(degrees.rect["y"] + degrees.rect["height"], window["y"] + window["height"] + 1)
                if self.zoom() * 753 <= 1265:
                    self.assertTrue(self.no_wider_than_the_viewport())

    def test_the_components_never_hide_the_drawing(self):
        self.open("?zoom=1&start&komponente")
        time.sleep(7)
        self.button("Stop").click()
        time.sleep(0.2)
        with_components = self.pixels()
        self.view_switch("Direktna i inverzna komponenta").click()
        self.assertTrue(wait_for(lambda: self.count_of((0x80, 0x00, 0xA0)) == 0))
        without = self.pixels()
        drawn = [(x, y) for y in range(without.height) for x in range(0, 800)
                 if y < 600 and without.getpixel((x, y)) != BACKGROUND]
        self.assertGreater(len(drawn), 1000)
        hidden = [(x, y) for x, y in drawn if with_components.getpixel((x, y)) != without.getpixel((x, y))]
        self.assertEqual(hidden, [])
        self.assertGreater(len(self.locus_dots(with_components)), 300)

    def test_the_cross_section_and_its_pole_pairs_follow_the_address(self):
        iron = (0xC8, 0xC8, 0xC8)
        beside = 800  # CSS pixels, right of the picture at zoom 1
        search = lambda: self.driver.execute_script("return location.search")
        speed = lambda: self.driver.find_element(
            By.XPATH, "//*[@id='client']/*[starts-with(normalize-space(), 'n = ')]").text
        self.open("?zoom=1&start")
        section = self.view_switch("Presjek stroja")
        section.click()
        self.assertTrue(wait_for(lambda: search() == "?zoom=1&start&presjek"))
        self.assertTrue(wait_for(lambda: self.count_of(iron, beside) > 5000))
        self.assertEqual(speed(), "n = 3000 min⁻¹ pri 50 Hz, 3600 min⁻¹ pri 60 Hz")

        # Changed while it runs: the address, the links, the caption and the description follow.
        pairs = Select(self.driver.find_element(By.ID, "pole-pairs"))
        self.assertEqual(pairs.first_selected_option.text, "1 par polova")
        pairs.select_by_value("2")
        self.assertTrue(wait_for(lambda: search() == "?zoom=1&start&presjek&parovi-polova=2"))
        self.assertTrue(wait_for(lambda: speed() == "n = 1500 min⁻¹ pri 50 Hz, 1800 min⁻¹ pri 60 Hz"))
        self.assertIn("s 2 para polova", self.canvas().get_attribute("aria-description"))
        first_case = self.driver.find_elements(By.CSS_SELECTOR, "nav a")[0]
        self.assertIn("&presjek&parovi-polova=2", first_case.get_attribute("href"))
        self.assertFalse(self.unchanged_for(0.3, beside))
        pairs.select_by_value("1")
        self.assertTrue(wait_for(lambda: search() == "?zoom=1&start&presjek"))

        # Stopped, the specified drawing is the same with the view on and off.
        self.button("Stop").click()
        time.sleep(0.2)
        with_section = self.pixels()
        section.click()
        self.assertTrue(wait_for(lambda: self.count_of(iron, beside) == 0))
        without = self.pixels()
        drawn = [(x, y) for y in range(560) for x in range(beside) if without.getpixel((x, y)) != BACKGROUND]
        self.assertGreater(len(drawn), 1000)
        self.assertEqual([p for p in drawn if with_section.getpixel(p) != without.getpixel(p)], [])

        # A link opens it as it was left.
        self.open("?zoom=1&presjek&parovi-polova=3")
        self.assertTrue(self.view_switch("Presjek stroja").is_selected())
        self.assertEqual(Select(self.driver.find_element(By.ID, "pole-pairs")).first_selected_option.text,
                         "3 para polova")
        self.assertEqual(self.severe_log(), [])

    def rotor_caption(self):
        return self.driver.find_element(
            By.XPATH, "//*[@id='client']/*[starts-with(normalize-space(), 'Rotor: n = ')]").text

    def test_the_rotor_takes_the_cross_section_and_is_pushed_while_it_runs(self):
        search = lambda: self.driver.execute_script("return location.search")
        told = lambda: self.canvas().get_attribute("aria-description")
        self.open("?zoom=1&start&amplituda-2=0&amplituda-3=0")
        rotor = self.view_switch("Rotor (kavezni)")
        # Named for a screen reader; hidden while the rotor is off, so found by that name.
        pushes = [self.driver.find_element(By.CSS_SELECTOR, f"button[aria-label='{name}']")
                  for name in ("Gurni rotor suprotno od kazaljke na satu", "Gurni rotor u smjeru kazaljke na satu")]
        self.assertEqual([push.is_displayed() for push in pushes], [False, False])
        rotor.click()
        self.assertTrue(wait_for(lambda: self.view_switch("Presjek stroja").is_selected()))
        self.assertTrue(wait_for(lambda: set(search()[1:].split("&")) >= {"rotor", "presjek"}))
        self.assertEqual([push.text for push in pushes if push.is_displayed()], ["Gurni ↺", "Gurni ↻"])
        # A single phase does not start it.
        time.sleep(1)
        self.assertEqual(self.rotor_caption(), "Rotor: n = 0 min⁻¹, s = 100 %")
        self.assertTrue(wait_for(lambda: told().endswith("Rotor miruje.")))
        # Pushed clockwise, it runs that way.
        pushes[1].click()
        # (A minus as the browser's number format writes it.)
        self.assertTrue(wait_for(lambda: re.match(r"Rotor: n = [-−][1-9]", self.rotor_caption())))
        self.assertTrue(wait_for(lambda: re.search(r"Rotor se zalijeće: n = [-−][1-9]", told())))
        # Stopped, a push is lost; the cross-section taken away takes the rotor and its pushes.
        self.button("Stop").click()
        time.sleep(0.2)
        held = self.rotor_caption()
        pushes[0].click()
        time.sleep(0.3)
        self.assertEqual(self.rotor_caption(), held)
        self.view_switch("Presjek stroja").click()
        self.assertTrue(wait_for(lambda: not rotor.is_selected()))
        self.assertTrue(wait_for(lambda: "rotor" not in search() and "presjek" not in search()))
        self.assertEqual([push.is_displayed() for push in pushes], [False, False])
        self.assertEqual(self.severe_log(), [])

    def test_the_rotor_runs_a_step_a_frame_as_the_model_says(self):
        # The model as docs/using.md states it, worked out here on its own: Kloss's curve, J and b.
        def kloss(slip):
            return 0 if slip == 0 else 2 / (slip / 0.3 + 0.3 / slip)

        def speed_after(frames):
            speed = 0.0
            for _ in range(frames):
                speed += (kloss(1 - speed) - 0.05 * speed) / 150
            return speed

        self.open("?zoom=1&duljina=5&rotor")
        self.button("Start").click()
        time.sleep(0.8)
        self.driver.find_element(By.XPATH, "//*[@id='animation']/button[normalize-space()='Pauza']").click()
        self.assertTrue(wait_for(lambda: self.canvas().get_attribute("aria-description").startswith("Animacija")))
        description = self.canvas().get_attribute("aria-description")
        north = int(re.search(r"sjeverni pol statora sada stoji pod kutom (\d+)°", description).group(1))
        shown = int(re.search(r"n = (\d+) min⁻¹ pri 50 Hz, klizanje", description).group(1))
        # The north pole stands a quarter turn ahead of the frame's angle (the resultant's S pole
        # a quarter behind); the rotor has taken a step at each frame from 0 to it.
        frames = (north - 90) % 360 + 1
        self.assertGreater(frames, 5)
        self.assertEqual(shown, round(speed_after(frames) * 3000), description)
        self.assertEqual(self.severe_log(), [])

    def test_the_rotors_caption_is_named_to_a_screen_reader_once_a_second(self):
        # Its text changes with every frame as the rotor runs up; a screen reader is told its name
        # at most once a second, and the last text once the second has come after it stops.
        self.open("?zoom=1&duljina=5&rotor&presjek")
        self.driver.execute_script("""
            const label = [...document.querySelectorAll('#client .view-label')]
                .find((element) => element.textContent.startsWith('Rotor: n = '));
            window.rotorChanges = { texts: [], names: [] };
            const watch = (element, list) => new MutationObserver(() => list.push(performance.now()))
                .observe(element, { childList: true, characterData: true, subtree: true });
            watch(label, window.rotorChanges.texts);
            watch(label.nextElementSibling, window.rotorChanges.names);
        """)
        self.button("Start").click()
        time.sleep(3.5)
        changes = self.driver.execute_script("return window.rotorChanges")
        said = f"{len(changes['texts'])} texts, named at {[round(at) for at in changes['names']]} ms"
        self.assertGreater(len(changes["texts"]), 10, said)
        self.assertGreaterEqual(len(changes["names"]), 2, said)
        gaps = [later - earlier for earlier, later in zip(changes["names"], changes["names"][1:])]
        self.assertGreaterEqual(min(gaps), 990, said)

        def rotor_names():
            return [node["name"]["value"] for node in self.ax_nodes()
                    if node.get("role", {}).get("value") == "StaticText"
                    and node.get("name", {}).get("value", "").startswith("Rotor: n = ")]

        # What the tree holds is the name, not the caption's changing text beside it.
        def named():
            return self.driver.execute_script("""
                return [...document.querySelectorAll('#client .view-label')]
                    .find((element) => element.textContent.startsWith('Rotor: n = ')).nextElementSibling.textContent""")

        self.assertTrue(wait_for(lambda: rotor_names() == [named()]), (rotor_names(), named()))
        self.button("Stop").click()
        time.sleep(0.2)
        shown = self.rotor_caption()
        self.assertTrue(wait_for(lambda: rotor_names() == [shown], seconds=3), (rotor_names(), shown))
        self.assertEqual(self.severe_log(), [])

    def test_the_projector_draws_on_white_and_is_switched_while_it_runs(self):
        search = lambda: self.driver.execute_script("return location.search")
        count = lambda image, colour: sum(1 for pixel in image.getdata() if pixel == colour)
        self.open("?zoom=1&start&projektor")
        box = self.view_switch("Projektor")
        self.assertTrue(box.is_selected())
        time.sleep(1)
        image = self.pixels()
        self.assertEqual(image.getpixel((image.width - 1, image.height - 1)), (0xFF, 0xFF, 0xFF))
        self.assertEqual(count(image, (0xFF, 0x00, 0x00)), 0)
        dark_red = count(image, (0xC0, 0x00, 0x00))
        self.assertGreater(dark_red, 50)
        background = "return getComputedStyle(document.documentElement).getPropertyValue('--background').trim()"
        self.assertEqual(self.driver.execute_script(background), "rgb(255, 255, 255)")
        heard = self.canvas().get_attribute("aria-description")
        self.assertIn("projektor", self.driver.find_elements(By.CSS_SELECTOR, "nav a")[0].get_attribute("href"))

        # Off while it runs: the peach background, the red, thinner lines; the same description.
        box.click()
        self.assertTrue(wait_for(lambda: "projektor" not in search()))
        self.assertTrue(wait_for(lambda: self.pixels().getpixel((image.width - 1, image.height - 1)) == BACKGROUND))
        time.sleep(1)
        self.assertGreater(count(self.pixels(), (0xFF, 0x00, 0x00)), 20)
        self.assertEqual(self.driver.execute_script(background), "rgb(255, 224, 192)")
        self.assertEqual(self.canvas().get_attribute("aria-description"), heard)
        self.assertEqual(self.severe_log(), [])

    def test_the_picture_is_saved_with_its_captions_named_for_the_case(self):
        folder = self.downloads_into()
        self.open("?zoom=1&start&amplituda-2=0&amplituda-3=0")
        time.sleep(1)
        self.button("Stop").click()
        time.sleep(0.3)
        canvas = self.pixels()
        self.button("Spremi sliku").click()
        path = os.path.join(folder, "vornelik-jedna-faza.png")
        self.assertTrue(wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 0))
        time.sleep(0.3)
        with Image.open(path) as saved:
            picture = saved.convert("RGB")
        # From the pixel where the drawing begins (4300 twips, 15 a pixel at zoom 1) to the
        # layout's right edge and its foot.
        left = 4300 // 15
        self.assertEqual(picture.size, (753 - left, 561))
        # The lines, but under the faint title over the graph, which stands over them as it does on
        # the screen (4800 to 11292 twips across, 1320 to 2892 down).
        under_title = lambda x, y: 4800 // 15 - left <= x and 1320 // 15 <= y <= 2892 // 15 + 1
        lines = [(x, y) for y in range(picture.height) for x in range(picture.width)
                 if canvas.getpixel((x + left, y)) in (BLACK, (0, 0x80, 0), (0xFF, 0, 0)) and not under_title(x, y)]
        self.assertGreater(len(lines), 300)
        self.assertEqual([p for p in lines if picture.getpixel(p) != canvas.getpixel((p[0] + left, p[1]))], [])
        # The captions drawn over it: the diagram's title, black on the background.
        title = [(x, y) for y in range(200, 240) for x in range(60, 200)
                 if picture.getpixel((x, y)) != canvas.getpixel((x + left, y))]
        self.assertGreater(len(title), 50)
        self.assertEqual(self.severe_log(), [])

    def test_the_picture_is_saved_in_vectors_too(self):
        folder = self.downloads_into()
        self.open("?zoom=1&start&presjek")
        time.sleep(1)
        self.button("Stop").click()
        time.sleep(0.3)
        self.button("Spremi kao SVG").click()
        path = os.path.join(folder, "vornelik-simetricni.svg")
        self.assertTrue(wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 0))
        time.sleep(0.3)
        with open(path, encoding="utf-8") as saved:
            svg = saved.read()
        self.assertTrue(svg.startswith("<?xml"))
        # A dot a frame drawn, the captions as text, the cross-section among the views.
        self.assertGreater(svg.count("<circle"), 30)
        self.assertIn(">Rezultantno vornelik</text>", svg)
        self.assertIn(">n = 3000 min⁻¹ pri 50 Hz, 3600 min⁻¹ pri 60 Hz</text>", svg)
        rendered = os.path.join(folder, "svg.png")
        subprocess.run(["rsvg-convert", path, "-o", rendered], check=True)
        with Image.open(rendered) as picture:
            self.assertGreater(picture.width, 753 - 4300 // 15)
        self.assertEqual(self.severe_log(), [])

    def downloads_into(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
        return folder

    def test_the_animation_is_made_out_of_sight_and_saved_named_for_the_case(self):
        folder = self.downloads_into()
        self.open("?zoom=1&start")
        time.sleep(0.5)
        # Pressed from the keyboard: the focus stays on it, and the start and the end are said.
        self.button("Spremi animaciju").send_keys(Keys.ENTER)
        # While it is made: how far it is, and the button that made it unavailable, with the focus.
        progress = lambda: self.driver.execute_script(
            "const said = document.getElementById('making-text');"
            "const button = document.querySelector('#saving > button:nth-of-type(3)');"
            "return said && [said.textContent, button.getAttribute('aria-disabled'),"
            " document.activeElement === button]")
        self.assertTrue(wait_for(lambda: progress() is not None, step=0.01))
        text, unavailable, focused = progress() or ["Sprema se animacija: 100 %", "true", True]
        self.assertRegex(text, r"^Sprema se animacija: \d+ %$")
        self.assertEqual((unavailable, focused), ("true", True))
        path = os.path.join(folder, "vornelik-simetricni.gif")
        self.assertTrue(wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 0, seconds=30))
        self.assertTrue(wait_for(lambda: progress() is None))
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('iframe').length"), 0)
        self.assertIsNone(self.button("Spremi animaciju").get_attribute("aria-disabled"))
        self.assertEqual(self.driver.switch_to.active_element.accessible_name, "Spremi animaciju")
        self.assertTrue(wait_for(lambda: self.status() == "Animacija spremljena"))
        time.sleep(0.3)
        with Image.open(path) as gif:
            # A pass of two periods at 60 frames a second, every second frame a picture, looping.
            self.assertEqual((gif.size, gif.n_frames, gif.info.get("loop")), ((753 - 4300 // 15, 561), 360, 0))
            delays, pictures = [], {}
            for index in range(gif.n_frames):
                gif.seek(index)
                delays.append(gif.info["duration"])
                if index in (45, gif.n_frames - 1):
                    pictures[index] = gif.convert("RGB")
        self.assertGreaterEqual(min(delays), 20)
        self.assertLess(abs(sum(delays) - 12000), 1200)

        # The locus as far as each picture's frame reached: picture k shows the angles up to 2k.
        def dot_at(picture, degrees):
            theta = math.radians(degrees)
            x = round((6960 + 1875 * math.cos(theta)) / 15) - 4300 // 15
            y = round((6500 - 1875 * math.sin(theta)) / 15)
            return any(picture.getpixel((x + dx, y + dy)) == BLACK for dx in (-1, 0, 1) for dy in (-1, 0, 1))
        self.assertEqual([dot_at(pictures[45], degrees) for degrees in (10, 60, 150, 270)], [True, True, False, False])
        self.assertTrue(all(dot_at(pictures[359], degrees) for degrees in range(0, 360, 15)))

        # The browser's own decoder reads the same pictures.
        with open(path, "rb") as file:
            encoded = base64.b64encode(file.read()).decode()
        decoded = self.driver.execute_async_script("""
            const [encoded, index, done] = arguments;
            const data = Uint8Array.from(atob(encoded), (c) => c.charCodeAt(0));
            const decoder = new ImageDecoder({ data, type: 'image/gif' });
            decoder.tracks.ready.then(() => decoder.decode({ frameIndex: index })).then(({ image }) => {
                const canvas = new OffscreenCanvas(image.displayWidth, image.displayHeight);
                const context = canvas.getContext('2d');
                context.drawImage(image, 0, 0);
                const rgb = context.getImageData(0, 0, canvas.width, canvas.height).data
                    .filter((value, i) => i % 4 !== 3);
                let text = '';
                for (let at = 0; at < rgb.length; at += 8192)
                    text += String.fromCharCode(...rgb.subarray(at, at + 8192));
                done([decoder.tracks.selectedTrack.frameCount, canvas.width, canvas.height, btoa(text)]);
            }).catch((error) => done([String(error)]));
        """, encoded, 359)
        self.assertEqual(decoded[:3], [360, *pictures[359].size], decoded[:3])
        self.assertEqual(base64.b64decode(decoded[3]), pictures[359].tobytes())
        self.assertEqual(self.severe_log(), [])

    def test_an_animation_given_up_or_refused_saves_nothing(self):
        folder = self.downloads_into()
        self.open("?zoom=1&duljina=5&val&presjek")
        making = lambda: self.driver.find_elements(By.ID, "making")
        self.button("Spremi animaciju").click()
        # Given up as soon as it shows, long before a pass of five periods is made.
        cancel = ("const cancel = document.querySelector('#making button');"
                  "if (cancel) cancel.click(); return cancel && cancel.textContent;")
        clicked = []
        self.assertTrue(wait_for(lambda: clicked.append(self.driver.execute_script(cancel)) or clicked[-1], step=0.01))
        self.assertEqual(clicked[-1], "Odustani")
        self.assertTrue(wait_for(lambda: not making()))
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('iframe').length"), 0)
        self.assertTrue(self.button("Spremi animaciju").is_enabled())

        # A field the pass would refuse is said at once, as Start says it, and nothing is made.
        for text in ("abc", "12"):
            with self.subTest(text=text):
                self.type_into("Amplituda faze 1", text)
                self.button("Spremi animaciju").click()
                self.assertTrue(wait_for(lambda: self.warning().is_displayed(), seconds=2))
                self.assertIn("Izaberite vrijednost amplitude između 0 i 10!", self.warning().text)
                self.assertFalse(making())
                self.driver.switch_to.active_element.send_keys(Keys.ENTER)
                self.assertTrue(wait_for(lambda: not self.warning().is_displayed()))
        time.sleep(1)
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('iframe').length"), 0)
        self.assertEqual(os.listdir(folder), [])

    def test_each_command_is_said_once_on_the_status_line(self):
        self.open("?zoom=1&start")
        self.driver.execute_script(
            "window.heard = [];"
            "new MutationObserver(() => { const t = document.getElementById('status').textContent;"
            " if (t) window.heard.push(t); })"
            ".observe(document.getElementById('status'), { childList: true, characterData: true, subtree: true });")
        by_caption = lambda caption: lambda: self.driver.find_element(
            By.XPATH, f"//*[@id='bar']//button[normalize-space()='{caption}']")
        pairs = lambda: Select(self.driver.find_element(By.ID, "pole-pairs"))
        # Each command, and what it must say, once: the whole, or how it begins where a number the
        # run decides follows.
        commands = [
            (lambda: self.view_switch("Val protjecanja u zračnom rasporu").click(),
             "Val protjecanja u zračnom rasporu: uključeno"),
            (lambda: self.view_switch("Rotor (kavezni)").click(), "Presjek stroja: uključeno; Rotor (kavezni): uključeno"),
            (lambda: pairs().select_by_value("2"), "2 para polova"),
            (lambda: by_caption("Pauza")().click(), "Animacija pauzirana"),
            (lambda: by_caption("Korak")().click(), "Korak: *"),
            (lambda: by_caption("Gurni ↻")().click(), "Rotor gurnut: n = *"),
            (lambda: by_caption("Pauza")().click(), "Animacija nastavljena"),
            (lambda: self.view_switch("Projektor").click(), "Projektor: uključeno"),
            (lambda: self.view_switch("Val protjecanja u zračnom rasporu").click(),
             "Val protjecanja u zračnom rasporu: isključeno"),
        ]
        for command, expected in commands:
            with self.subTest(expected=expected):
                self.driver.execute_script("window.heard = [];")
                command()
                self.assertTrue(wait_for(lambda: self.driver.execute_script("return window.heard.length")))
                time.sleep(0.3)
                heard = self.driver.execute_script("return window.heard")
                self.assertEqual(len(heard), 1, heard)
                if expected.endswith("*"):
                    self.assertTrue(heard[0].startswith(expected[:-1]), heard)
                else:
                    self.assertEqual(heard[0], expected)
        # A polite live region that shows on no pixel; the full description stays on the drawing.
        status = [node for node in self.ax_nodes() if node.get("role", {}).get("value") == "status"]
        self.assertEqual(len(status), 1)
        self.assertEqual(self.driver.find_element(By.ID, "status").size, {"width": 1, "height": 1})
        self.assertIn("Hodograf rezultantnog protjecanja", self.canvas().get_attribute("aria-description"))
        self.assertEqual(self.severe_log(), [])

    def test_pause_and_step_hold_the_picture_and_go_on(self):
        self.open("?zoom=1&start")
        pause = self.driver.find_element(By.XPATH, "//*[@id='animation']/button[normalize-space()='Pauza']")
        step = self.driver.find_element(By.XPATH, "//*[@id='animation']/button[normalize-space()='Korak']")
        time.sleep(1)
        pause.click()
        self.assertTrue(wait_for(lambda: pause.get_attribute("aria-pressed") == "true"))
        self.assertTrue(self.canvas().get_attribute("aria-description").startswith("Animacija je pauzirana."))
        time.sleep(0.2)
        self.assertTrue(self.unchanged_for(0.5))
        held = self.pixels()
        step.click()
        self.assertTrue(wait_for(lambda: self.pixels().tobytes() != held.tobytes()))
        self.assertTrue(self.unchanged_for(0.5))
        pause.click()
        self.assertTrue(wait_for(lambda: pause.get_attribute("aria-pressed") == "false"))
        self.assertFalse(self.unchanged_for(0.3))
        self.assertNotIn("pauzirana", self.canvas().get_attribute("aria-description"))
        # Stopped, it does not pause.
        self.button("Stop").click()
        pause.click()
        time.sleep(0.2)
        self.assertEqual(pause.get_attribute("aria-pressed"), "false")
        self.assertEqual(self.severe_log(), [])

    def test_the_picture_kept_frame_by_frame_is_the_picture_made_anew(self):
        # The canvas is brought up to date a pixel at a time as the lines and the views move: the
        # axes turning over the fixed lines, the panels beside them. Paused, and made anew from the
        # drawing, the views and the fixed lines as the window grows taller (wider, it would move
        # the panels), it must not change.
        for query in ("?zoom=1&start&komponente&val&presjek&rotor&okviri",
                      "?zoom=2&start&komponente&okviri&okvir=natrag&amplituda-2=6"):
            with self.subTest(query=query):
                self.driver.set_window_size(1280, 1000)
                self.open(query)
                pause = self.driver.find_element(By.XPATH, "//*[@id='animation']/button[normalize-space()='Pauza']")
                time.sleep(2.5)
                pause.click()
                self.assertTrue(wait_for(lambda: pause.get_attribute("aria-pressed") == "true"))
                time.sleep(0.2)
                self.assertTrue(self.unchanged_for(0.5))
                kept = self.pixels()
                self.driver.set_window_size(1280, 2400)
                self.assertTrue(wait_for(lambda: self.pixels().size != kept.size))
                self.assertTrue(self.unchanged_for(0.5))
                made = self.pixels().crop((0, 0) + kept.size)
                self.assertEqual(made.tobytes(), kept.tobytes())
        self.driver.set_window_size(1280, 1000)
        self.assertEqual(self.severe_log(), [])

    def test_an_angle_opens_paused_and_the_slider_scrubs_the_pass_both_ways(self):
        slider = lambda: self.driver.find_element(By.ID, "angle")
        address_angle = lambda: re.search(r"[?&]kut=(\d+)", self.driver.current_url)
        pause = lambda: self.driver.find_element(By.XPATH, "//*[@id='animation']/button[normalize-space()='Pauza']")
        # Opened at 90°, the page stands paused there, the slider with it.
        self.open("?zoom=1&presjek&val&rotor&kut=90")
        self.assertTrue(wait_for(lambda: slider().is_displayed() and slider().get_attribute("value") == "90"))
        self.assertEqual(pause().get_attribute("aria-pressed"), "true")
        self.assertEqual(slider().accessible_name, "Kut prolaza u stupnjevima")
        self.assertEqual(slider().get_attribute("max"), "719")
        self.assertTrue(self.unchanged_for(0.5))
        at90 = self.pixels().tobytes()
        # Opened further on and dragged back to 90°, it shows the same picture; and forward again.
        self.open("?zoom=1&presjek&val&rotor&kut=300")
        self.assertTrue(wait_for(lambda: slider().get_attribute("value") == "300"))
        at300 = self.pixels().tobytes()
        for angle, picture in ((90, at90), (300, at300)):
            self.driver.execute_script(
                "arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input'));", slider(), angle)
            self.assertTrue(wait_for(lambda: self.pixels().tobytes() == picture), angle)
            self.assertEqual(address_angle().group(1), str(angle))
        # The arrow keys move it a frame, and the address follows.
        slider().send_keys(Keys.ARROW_LEFT)
        self.assertTrue(wait_for(lambda: address_angle() and address_angle().group(1) == "299"))
        self.assertNotEqual(self.pixels().tobytes(), at300)
        # Going on, the slider goes and the address forgets the angle.
        pause().click()
        self.assertTrue(wait_for(lambda: not self.driver.find_elements(By.ID, "angle")))
        self.assertIsNone(address_angle())
        self.assertEqual(self.severe_log(), [])

    def test_the_winding_is_chosen_beside_the_wave_and_the_address_follows(self):
        slots = lambda: Select(self.driver.find_element(By.ID, "winding-slots"))
        pitches = lambda: self.driver.find_elements(By.ID, "coil-pitch")
        self.open("?zoom=1&val&utori=2&korak=5&kut=40")
        self.assertTrue(wait_for(lambda: self.driver.find_elements(By.ID, "angle")))
        self.assertEqual(slots().first_selected_option.text, "q = 2")
        self.assertEqual(self.driver.find_element(By.ID, "winding-slots").accessible_name, "Utori po polu i fazi")
        self.assertEqual(Select(pitches()[0]).first_selected_option.text, "y = 5/6")
        self.assertEqual(pitches()[0].accessible_name, "Korak svitka")
        stepped = self.pixels().tobytes()
        # Three slots: the full pitch of nine, the address without a pitch of its own.
        slots().select_by_value("3")
        self.assertTrue(wait_for(lambda: "utori=3" in self.driver.current_url))
        self.assertNotIn("korak", self.driver.current_url)
        self.assertEqual(len(Select(pitches()[0]).options), 9)
        self.assertEqual(Select(pitches()[0]).first_selected_option.text, "y = 9/9")
        self.assertTrue(wait_for(lambda: self.pixels().tobytes() != stepped))
        self.assertTrue(wait_for(lambda: self.status() == "q = 3, y = 9/9"), self.status())
        Select(pitches()[0]).select_by_value("7")
        self.assertTrue(wait_for(lambda: "korak=7" in self.driver.current_url))
        # The 5th alone, filling the wave's box.
        whole = self.pixels().tobytes()
        harmonic = Select(self.driver.find_element(By.ID, "harmonic-alone"))
        self.assertEqual(self.driver.find_element(By.ID, "harmonic-alone").accessible_name, "Harmonik")
        harmonic.select_by_value("5")
        self.assertTrue(wait_for(lambda: self.status() == "samo ν = 5"), self.status())
        self.assertTrue(wait_for(lambda: self.pixels().tobytes() != whole))
        # The address keeps it, and opens with it.
        self.assertTrue(wait_for(lambda: "harmonik=5" in self.driver.current_url), self.driver.current_url)
        self.open("?" + self.driver.current_url.split("?", 1)[1])
        self.assertTrue(wait_for(lambda: self.driver.find_elements(By.ID, "harmonic-alone")))
        self.assertEqual(Select(self.driver.find_element(By.ID, "harmonic-alone")).first_selected_option.text,
                         "samo ν = 5")
        # The ideal winding: no pitch to choose, nothing of it in the address.
        slots().select_by_value("0")
        self.assertTrue(wait_for(lambda: not pitches() and not self.driver.find_elements(By.ID, "harmonic-alone")))
        self.assertNotIn("utori", self.driver.current_url)
        self.assertNotIn("korak", self.driver.current_url)
        self.assertNotIn("harmonik", self.driver.current_url)
        self.assertTrue(wait_for(lambda: self.status() == "sinusni namot; cijeli val"), self.status())
        self.assertEqual(self.severe_log(), [])

    def test_the_reference_frames_speed_is_chosen_beside_them_and_the_address_follows(self):
        speeds = lambda: self.driver.find_elements(By.ID, "frame-speed")
        self.open("?zoom=1&okviri&okvir=natrag&kut=200")
        self.assertTrue(wait_for(lambda: speeds()))
        self.assertEqual(speeds()[0].accessible_name, "Brzina okvira d-q")
        chosen = Select(speeds()[0])
        self.assertEqual(chosen.first_selected_option.text, "sinkrono natrag")
        self.assertEqual([option.text for option in chosen.options],
                         ["sinkrono naprijed", "sinkrono natrag", "s rotorom", "miruje (α-β)"])
        # The rotor's speed only while the rotor runs.
        self.assertFalse(chosen.options[2].is_enabled())
        backward = self.pixels().tobytes()
        chosen.select_by_visible_text("miruje (α-β)")
        self.assertTrue(wait_for(lambda: "okvir=miruje" in self.driver.current_url), self.driver.current_url)
        self.assertTrue(wait_for(lambda: self.status() == "Brzina okvira d-q: miruje (α-β)"), self.status())
        self.assertTrue(wait_for(lambda: self.pixels().tobytes() != backward))
        self.assertIn("Okvir d-q miruje", self.canvas().get_attribute("aria-description"))
        # The default frame leaves the address.
        chosen.select_by_visible_text("sinkrono naprijed")
        self.assertTrue(wait_for(lambda: "okvir=" not in self.driver.current_url), self.driver.current_url)
        self.view_switch("Rotor (kavezni)").click()
        self.assertTrue(wait_for(lambda: Select(speeds()[0]).options[2].is_enabled()))
        Select(speeds()[0]).select_by_visible_text("s rotorom")
        self.assertTrue(wait_for(lambda: "okvir=rotor" in self.driver.current_url))
        # The rotor taken away takes its frame with it, back to the synchronous one.
        self.view_switch("Rotor (kavezni)").click()
        self.assertTrue(wait_for(lambda: Select(speeds()[0]).first_selected_option.text == "sinkrono naprijed"))
        self.assertNotIn("okvir=", self.driver.current_url)
        # Off, the list leaves the page.
        self.view_switch("Referentni okviri").click()
        self.assertTrue(wait_for(lambda: not speeds()))
        self.assertEqual(self.severe_log(), [])

    def test_the_description_tells_the_last_frame_after_quick_steps(self):
        self.open("?zoom=1&start&presjek")
        pause = self.driver.find_element(By.XPATH, "//*[@id='animation']/button[normalize-space()='Pauza']")
        step = self.driver.find_element(By.XPATH, "//*[@id='animation']/button[normalize-space()='Korak']")
        north = lambda: int(re.search(r"pod kutom (\d+)°", self.canvas().get_attribute("aria-description")).group(1))
        time.sleep(1)
        pause.click()
        self.assertTrue(wait_for(lambda: pause.get_attribute("aria-pressed") == "true"))
        time.sleep(1.2)
        held = north()
        # Three steps within the second the description waits: a balanced set's pole turns a degree a
        # step, and once that second is over the sentence tells the last of them.
        for _ in range(3):
            step.click()
        self.assertTrue(wait_for(lambda: north() == (held + 3) % 360, 2.5), (held, north()))
        self.assertEqual(self.severe_log(), [])

    def test_a_stopped_frames_components_agree_with_it_after_an_edit(self):
        purple = (0x80, 0x00, 0xA0)
        path = (0xBE, 0x8C, 0xD7)
        # Where the animation happens to stop, the direct vector may lie under the resultant,
        # which the views never hide, and show too little to measure: then it stops again.
        for attempt in range(4):
            self.open("?zoom=1&start&amplituda-3=4")
            time.sleep(0.7 + 0.15 * attempt)
            self.button("Stop").click()
            self.type_into("Amplituda faze 2", "0")
            self.view_switch("Direktna i inverzna komponenta").click()
            if wait_for(lambda: self.count_of(purple) > 20, seconds=4):
                break
        self.assertGreater(self.count_of(purple), 20)
        image = self.pixels()
        cx, cy = CENTRE
        reach = lambda colour: max(math.hypot(x - cx, y - cy) for y in range(600) for x in range(800)
                                   if image.getpixel((x, y)) == colour)
        # The direct vector of the frame as it was drawn ends on its own path.
        self.assertLessEqual(reach(purple), reach(path) + 2)
        self.assertGreaterEqual(reach(purple), reach(path) - 6)

    def test_links_keep_the_language_and_the_views(self):
        self.open("?lang=en&zoom=1")
        cases = lambda: self.driver.find_elements(By.CSS_SELECTOR, "nav a")
        reversed_case = "?zoom=fit&start&fazni-pomak-2=240&fazni-pomak-3=120"
        self.assertTrue(cases()[1].get_attribute("href").endswith(reversed_case + "&lang=en"))
        self.view_switch("MMF wave in the air gap").click()
        self.assertTrue(wait_for(lambda: cases()[1].get_attribute("href").endswith(reversed_case + "&lang=en&val")))
        for link in cases():
            self.assertIn("lang=en", link.get_attribute("href"))
        croatian = self.driver.find_element(By.CSS_SELECTOR, "#languages a").get_attribute("href")
        self.assertTrue(croatian.endswith("?lang=hr&zoom=1&val"), croatian)
        # A case with views of its own keeps them, and adds those that are on.
        self.view_switch(self.components_caption()).click()
        self.assertTrue(wait_for(lambda: all("komponente" in link.get_attribute("href") for link in cases())))
        cases()[1].click()
        self.assertTrue(wait_for(lambda: self.driver.execute_script(
            "return document.documentElement.lang === 'en' && !document.getElementById('window').hidden")))
        self.assertTrue(self.view_switch("MMF wave in the air gap").is_selected())
        self.assertTrue(self.view_switch(self.components_caption()).is_selected())
        self.assertEqual(self.field("Phase shift of phase 2").get_attribute("value"), "240")

    def components_caption(self):
        return self.driver.execute_script(
            "return document.querySelector('#view-list label').textContent")

    def test_on_a_laptop_the_language_views_and_cases_are_in_view(self):
        try:
            # With the wave beside the picture, the line stands under it.
            for width, height, query in ((1280, 1000, "?start"), (1366, 768, "?start"), (1920, 1080, "?start"),
                                         (900, 700, "?start"), (1280, 1000, "?zoom=1&start&val")):
                with self.subTest(width=width, height=height, query=query):
                    self.driver.set_window_size(width, height)
                    self.open(query)
                    viewport = self.driver.execute_script(
                        "return [document.documentElement.clientWidth, window.innerHeight]")
                    picture_right = self.canvas().rect["x"] + 753 * self.zoom()
                    targets = self.driver.find_elements(By.CSS_SELECTOR,
                                                        "#languages a, #views input, #views select, nav a")
                    # The other languages, the five views, p, the winding's slots beside the wave while
                    # it is on, the cases.
                    self.assertEqual(len(targets), 4 + 5 + 1 + ("val" in query) + 8)
                    for target in targets:
                        rect = target.rect
                        self.assertLessEqual(rect["x"] + rect["width"], viewport[0] + 1, target.text)
                        self.assertLessEqual(rect["y"] + rect["height"], viewport[1] + 1, target.text)
                        self.assertTrue(rect["x"] >= picture_right or rect["y"] >= self.canvas().rect["y"] + 561 * self.zoom(),
                                        target.text)
                    self.assertEqual(self.driver.execute_script("return window.scrollY"), 0)
        finally:
            self.driver.set_window_size(1280, 1000)

    def test_every_view_on_a_wide_screen_keeps_every_control_in_view(self):
        # The column beside the views, not under them below the fold, and never over the picture or
        # its views: every control of it, on a full-HD screen and on a laptop's.
        try:
            for width, height, selector, least in (
                    (1920, 1080, "#bar a, #bar input, #bar select, #bar button", 20),
                    (1366, 768, "#bar a, #bar input, #bar select, #bar button", 20)):
                with self.subTest(width=width, height=height):
                    self.driver.set_window_size(width, height)
                    self.open("?start&komponente&val&presjek&rotor")
                    viewport = self.driver.execute_script(
                        "return [document.documentElement.clientWidth, window.innerHeight]")
                    canvas = self.canvas().rect
                    controls = self.driver.find_elements(By.CSS_SELECTOR, selector)
                    self.assertGreaterEqual(len(controls), least)
                    lowest = max(control.rect["y"] + control.rect["height"] for control in controls)
                    self.assertLessEqual(lowest, viewport[1] + 1)
                    # Right of everything the canvas draws: the picture and the views.
                    drawn_right = self.driver.execute_script(
                        "const c = arguments[0];"
                        "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                        "let right = 0; for (let y = 0; y < c.height; y += 2) for (let x = c.width - 1; x > right; --x)"
                        " { const i = 4 * (y * c.width + x); if (d[i] !== 255 || d[i + 1] !== 224 || d[i + 2] !== 192)"
                        " { right = x; break; } } return right / (c.width / c.getBoundingClientRect().width);",
                        self.canvas())
                    for control in controls:
                        self.assertGreaterEqual(control.rect["x"], canvas["x"] + drawn_right - 1, control.text)
                    self.assertEqual(self.driver.execute_script("return window.scrollY"), 0)
                    self.assertEqual(self.severe_log(), [])
        finally:
            self.driver.set_window_size(1280, 1000)

    def test_the_installed_page_opens_in_its_language(self):
        for query, language, description in (("?lang=en&zoom=1", "en", "Animation of the rotating field"),
                                              ("?zoom=1", "hr", "Animacija okretnog polja")):
            with self.subTest(language=language):
                self.open(query)
                self.assertTrue(wait_for(lambda: self.driver.execute_cdp_cmd("Page.getAppManifest", {})
                                         .get("url", "").endswith(f"manifest-{language}.json")))
                manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
                self.assertEqual(manifest.get("errors", []), [])
                parsed = json.loads(manifest["data"])
                self.assertEqual(parsed["start_url"], f"./?lang={language}")
                self.assertEqual(parsed["lang"], language)
                self.assertTrue(parsed["description"].startswith(description))
                self.assertIn("maskable", [icon.get("purpose") for icon in parsed["icons"]])
                self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])

    def test_in_english_by_the_address_and_the_link(self):
        self.open("?zoom=1&duljina=2.5&komponente")
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "hr")
        link = self.driver.find_element(By.CSS_SELECTOR, "#languages a")
        self.assertEqual(link.text, "English")
        link.click()
        self.assertTrue(wait_for(lambda: self.driver.execute_script(
            "return document.documentElement.lang === 'en' && !document.getElementById('window').hidden")))
        self.assertEqual(self.driver.execute_script("return location.search"), "?zoom=1&duljina=2.5&komponente&lang=en")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#languages a").text, "Hrvatski")
        self.assertEqual(self.field("Graph length in periods (0-5)").get_attribute("value"), "2.5")
        nodes = self.ax_nodes()
        described = [node.get("description", {}).get("value", "") for node in nodes
                     if node.get("name", {}).get("value") == "Diagram of the resultant MMF"]
        self.assertEqual(described, [
            "Locus of the resultant MMF: a circle of radius 15, turning counter-clockwise. "
            "The backward component is zero: the resultant is the forward component alone."])
        self.assertTrue(self.view_switch("Forward and backward rotating components").is_selected())
        self.type_into("Phase 1 amplitude", "12")
        self.button("Start").click()
        warning = wait_for(lambda: self.warning().is_displayed() and self.warning())
        self.assertEqual(warning.accessible_name, "Invalid value entered!")
        self.assertIn("Choose an amplitude between 0 and 10!", warning.text)
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual([link.text for link in self.driver.find_elements(By.CSS_SELECTOR, "nav a")][:2],
                         ["Balanced three-phase system", "Reversed phase sequence"])
        self.assertEqual(self.severe_log(), [])

    def test_each_language_by_its_own_name(self):
        # Each link names its language in itself; the page then writes numbers in its format.
        languages = (
            ("de", "Deutsch", "Diagrammlänge in Perioden (0-5)", "2,5", "Symmetrisches Drehstromsystem"),
            ("es", "Español", "Longitud en periodos (0-5)", "2,5", "Sistema trifásico equilibrado"),
            ("fr", "Français", "Durée en périodes (0-5)", "2,5", "Système triphasé équilibré"),
        )
        self.open("?zoom=1&duljina=2.5")
        self.assertEqual([link.text for link in self.driver.find_elements(By.CSS_SELECTOR, "#languages a")],
                         ["English", "Deutsch", "Español", "Français"])
        for code, name, caption, length, first_case in languages:
            with self.subTest(code):
                self.open("?zoom=1&duljina=2.5")
                self.driver.find_element(By.XPATH, f"//*[@id='languages']//a[normalize-space()='{name}']").click()
                self.assertTrue(wait_for(lambda: self.driver.execute_script(
                    "return document.documentElement.lang === arguments[0]"
                    " && !document.getElementById('window').hidden", code)))
                self.assertEqual(self.driver.execute_script("return location.search"), f"?zoom=1&duljina=2.5&lang={code}")
                self.assertEqual(self.field(caption).get_attribute("value"), length)
                self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "nav a")[0].text, first_case)
                self.assertIn("Hrvatski", [link.text for link in self.driver.find_elements(By.CSS_SELECTOR, "#languages a")])
                self.assertEqual(self.severe_log(), [])

    def test_an_unknown_language_is_refused(self):
        for query, line in (("lang=it", "lang=it: nepoznat jezik (dopušteno: hr, en, de, es, fr)"),
                            ("lang", "lang: nedostaje vrijednost (dopušteno: hr, en, de, es, fr)")):
            with self.subTest(query=query):
                self.open("?" + query)
                self.assertEqual(self.driver.find_element(By.ID, "message").text, line)
                self.assertFalse(self.driver.find_element(By.TAG_NAME, "main").is_displayed())

    def test_a_bad_address_is_said_in_the_language_it_asks_for(self):
        for query, language, line in (("lang=en&amplituda-2=99", "en", "amplituda-2=99: out of range (accepted: 0 to 10)"),
                                      ("lang=de&foo=1", "de", "foo: unbekannter Parameter"),
                                      ("foo=1&lang=fr", "fr", "foo : paramètre inconnu")):
            with self.subTest(query=query):
                self.open("?" + query)
                # What the browser shows of French spaces before a colon, a plain space.
                said = self.driver.find_element(By.ID, "message").text.replace("\u00a0", " ")
                self.assertEqual(said, line)
                self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), language)

    def with_script_before_the_page(self, source):
        """Runs a script in every document before the page's own, until the test ends."""
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})
        self.addCleanup(self.driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        {"identifier": added["identifier"]})

    def test_a_language_tag_intl_refuses_takes_the_default_format(self):
        for tag in ("C", ""):
            with self.subTest(tag=tag):
                self.with_script_before_the_page(
                    f"Object.defineProperty(Navigator.prototype, 'language', {{ get: () => {tag!r} }});")
                self.open("?zoom=1&amplituda-1=7.5&start")
                self.assertEqual(self.driver.execute_script("return navigator.language"), tag)
                self.assertTrue(self.driver.find_element(By.TAG_NAME, "main").is_displayed())
                self.assertEqual(self.field("Amplituda faze 1").get_attribute("value"), "7.5")
                self.assertFalse(self.unchanged_for(0.3))
                self.assertEqual(self.severe_log(), [])
                self.doCleanups()

    def test_a_failure_to_start_is_said_on_the_page(self):
        self.with_script_before_the_page(
            "WebAssembly.instantiateStreaming = WebAssembly.instantiate = "
            "() => Promise.reject(new Error('no WebAssembly here'));")
        self.open()
        message = wait_for(lambda: self.driver.find_element(By.ID, "message").is_displayed()
                           and self.driver.find_element(By.ID, "message"))
        self.assertTrue(message)
        self.assertEqual(message.get_attribute("role"), "alert")
        self.assertIn("Vornelik did not start: ", message.text)
        self.assertIn("no WebAssembly here", message.text)
        self.assertFalse(self.driver.find_element(By.TAG_NAME, "main").is_displayed())

    def test_thick_lines_at_a_zoom(self):
        self.open("?zoom=2&start")
        time.sleep(1.5)
        self.button("Stop").click()
        image = self.pixels()
        cx, cy = 6960 * 2 / 15, 6500 * 2 / 15
        dots = [(x, y) for y in range(int(cy - 260), min(int(cy + 260), image.height - 1))
                for x in range(int(cx - 260), int(cx + 260))
                if image.getpixel((x, y)) == BLACK and abs(math.hypot(x - cx, y - cy) - 250) < 3]
        self.assertGreater(len(dots), 40)
        # Every dot is a cell of 2 × 2 pixels on the grid of cells.
        for x, y in dots:
            cell = (x - x % 2, y - y % 2)
            self.assertTrue(all(image.getpixel((cell[0] + dx, cell[1] + dy)) == BLACK for dx in (0, 1) for dy in (0, 1)),
                            (x, y))

    def test_classic_cases_are_linked_below_the_window(self):
        self.open()
        links = self.driver.find_elements(By.CSS_SELECTOR, "nav a")
        self.assertEqual([link.text for link in links],
                         ["Simetrični trofazni sustav", "Obrnuti redoslijed faza", "Nejednake amplitude", "+ rotor",
                          "Samo jedna faza (pulsirajuće protjecanje)", "+ rotor", "Dvofazni namot",
                          "Četveropolni stroj (p = 2)"])
        self.assertTrue(links[1].get_attribute("href").endswith("?zoom=fit&start&fazni-pomak-2=240&fazni-pomak-3=120"))
        # The cases that show why a motor starts, or does not, again with the rotor.
        self.assertTrue(links[5].get_attribute("href").endswith("&amplituda-3=0&presjek&rotor"))
        self.assertEqual(links[5].accessible_name, "Samo jedna faza (pulsirajuće protjecanje), s rotorom")
        unequal = links[2].get_attribute("href")
        links[2].click()
        # The case's page, once it has built its window.
        self.assertTrue(wait_for(lambda: self.driver.execute_script("return location.href") == unequal))
        self.assertTrue(self.shown())
        self.assertEqual(self.field("Amplituda faze 2").get_attribute("value"), "6")
        self.assertEqual(self.severe_log(), [])

    def test_english_numbers(self):
        self.open("?zoom=1&amplituda-1=7.5")
        self.assertEqual(self.field("Amplituda faze 1").get_attribute("value"), "7.5")
        self.type_into("Amplituda faze 1", "7,5")  # 75 in English
        self.button("Start").click()
        self.assertTrue(wait_for(lambda: self.warning().is_displayed()))


class PageInCroatian(PageTest):
    language = "hr-HR"

    def test_decimal_comma_reads_as_on_the_desktop(self):
        self.open("?zoom=1&amplituda-1=7.5&start")
        self.assertEqual(self.field("Amplituda faze 1").get_attribute("value"), "7,5")
        time.sleep(0.5)
        self.assertFalse(self.warning().is_displayed())
        self.type_into("Amplituda faze 2", "10,5")
        self.assertTrue(wait_for(lambda: self.warning().is_displayed()))
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.type_into("Amplituda faze 2", "12.5")  # a group separator: 125
        self.button("Start").click()
        self.assertTrue(wait_for(lambda: self.warning().is_displayed()))


class PageAtPixelRatio2(PageTest):
    pixel_ratio = 2

    def test_the_canvas_has_the_device_pixels(self):
        self.open("?zoom=1")
        canvas = self.canvas()
        self.assertEqual(int(canvas.get_attribute("width")), 2 * round(canvas.rect["width"]))
        image = self.pixels()
        # The vertical axis at x = 4656 twips, one device pixel wide: 310.4 pixels at zoom 1, twice
        # that on the device.
        row = [image.getpixel((x, 2400 * 2 // 15)) for x in range(615, 627)]
        self.assertEqual([x for x, colour in zip(range(615, 627), row) if colour == BLACK], [621])



class PageOffline(PageTest):
    """Once opened, the page works with the server gone, and can be installed."""

    def test_installable_and_a_classic_case_opens_offline(self):
        self.open("?zoom=1")
        self.assertTrue(self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker.ready.then(() => done(true), () => done(false));"))
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest.get("errors", []), [])
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        policy = self.driver.find_element(By.CSS_SELECTOR, "meta[http-equiv=Content-Security-Policy]")
        self.assertIn("worker-src 'self'; manifest-src 'self'", policy.get_attribute("content"))

        link = self.driver.find_element(By.XPATH, "//nav//a[normalize-space()='Obrnuti redoslijed faza']")
        self.server.shutdown()
        self.server.server_close()
        link.click()
        self.assertTrue(wait_for(lambda: self.driver.execute_script(
            "return !document.getElementById('window').hidden")))
        self.assertIn("fazni-pomak-2=240", self.driver.current_url)
        self.assertEqual(self.field("Fazni pomak faze 2").get_attribute("value"), "240")
        self.assertFalse(self.unchanged_for(0.3))
        self.assertEqual(self.severe_log(), [])

    def test_another_page_of_the_origin_never_takes_the_pages_place(self):
        # Another page in the worker's folders, visited while the page is kept, and a file of the
        # origin that is not the build's: offline, the page is still Vornelik, and the cache holds
        # the build's files alone.
        with tempfile.TemporaryDirectory() as directory:
            site = pathlib.Path(directory) / "site"
            shutil.copytree(SITE, site)
            (site / "drugo").mkdir()
            (site / "drugo" / "index.html").write_text("<!DOCTYPE html><title>Drugo</title><p>another page</p>")
            (site / "biljeske.txt").write_text("notes")
            server = serve(str(site))
            base = f"http://127.0.0.1:{server.server_address[1]}/"
            try:
                self.driver.get(base + "?zoom=1")
                self.assertTrue(self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "navigator.serviceWorker.ready.then(() => done(true), () => done(false));"))
                self.driver.get(base + "?zoom=1")
                self.assertTrue(self.shown())
                self.driver.get(base + "drugo/")
                self.assertIn("another page", self.driver.page_source)
                self.driver.get(base)
                self.assertTrue(self.shown())
                self.assertTrue(self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "fetch('./biljeske.txt').then((r) => r.text()).then((t) => done(t === 'notes'), () => done(false));"))
                kept = self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)"
                    ".then((cache) => cache.keys()))))"
                    ".then((lists) => done([].concat(...lists).map((request) => request.url)));")
            finally:
                server.shutdown()
                server.server_close()
            self.assertTrue(kept)
            for url in kept:
                self.assertNotIn("drugo", url)
                self.assertNotIn("biljeske", url)
            self.driver.get(base + "?zoom=1&start")
            self.assertTrue(self.shown())
            self.assertNotIn("another page", self.driver.page_source)

    def test_a_new_build_replaces_the_kept_page(self):
        # A site whose files are a month old, which the browser's cache takes as fresh for days;
        # then a new build over it: offline, the page kept is the new one.
        with tempfile.TemporaryDirectory() as directory:
            site = pathlib.Path(directory) / "site"
            shutil.copytree(SITE, site)
            month_ago = time.time() - 30 * 24 * 3600
            for path in site.rglob("*"):
                os.utime(path, (month_ago, month_ago))
            server = serve(str(site))
            base = f"http://127.0.0.1:{server.server_address[1]}/"
            try:
                self.driver.get(base)
                self.assertTrue(self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "navigator.serviceWorker.ready.then(() => done(true), () => done(false));"))
                self.driver.get(base)
                self.assertTrue(self.shown())
                page = site / "index.html"
                page.write_text(page.read_text().replace("<title>Vornelik</title>",
                                                         "<title>Vornelik</title><meta name=\"build\" content=\"new\">"))
                style = site / "vornelik.css"
                style.write_text(style.read_text() + "\n/* the new build */\n")
                worker = site / "service-worker.js"
                worker.write_text(worker.read_text().replace("const cacheName = 'vornelik-",
                                                             "const cacheName = 'vornelik-new-"))
                self.driver.get(base)
                self.assertTrue(wait_for(lambda: self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "caches.keys().then((names) => done(names.length === 1 && names[0].startsWith('vornelik-new-')));"),
                    seconds=20))
            finally:
                server.shutdown()
                server.server_close()
            self.driver.get(base + "?zoom=1&lang=en")
            self.assertTrue(self.shown())
            self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "meta[name=build]")), 1)
            self.assertTrue(self.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "fetch('./vornelik.css').then((r) => r.text()).then((t) => done(t.includes('the new build')),"
                " () => done(false));"))

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()


class PageInLargeType(PageTest):
    """A reader who sets the browser's minimum font size sees every caption whole."""

    @classmethod
    def setUpClass(cls):
        cls.server = serve(SITE)
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,1000", "--lang=en-US"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"webkit.webprefs.minimum_font_size": 16})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def test_no_caption_is_cut(self):
        for query in ("?lang=en&zoom=1&start", "?lang=en&start", "?zoom=1&start&komponente&val"):
            with self.subTest(query=query):
                self.open(query)
                time.sleep(0.5)
                cut = self.driver.execute_script(
                    "return Array.from(document.querySelectorAll('.label'))"
                    ".filter((e) => e.offsetParent && e.textContent.trim()"
                    " && getComputedStyle(e).overflow === 'hidden'"
                    " && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1))"
                    ".map((e) => e.textContent);")
                self.assertEqual(cut, [])
                field = self.field("Phase 1 amplitude" if "lang=en" in query else "Amplituda faze 1")
                self.assertTrue(field.is_displayed())
                self.assertEqual(self.severe_log(), [])


class PageOnPhonesAndTablets(PageTest):
    """Where the layout would need a zoom below 1, the drawing fills the width and the controls
    stack below it, large enough for a finger; where it fits, the page is the window."""

    language = "hr-HR"

    def device(self, width, height, ratio=3):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})

    def sizes(self, selector):
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll(arguments[0])).map((e) => "
            "[e.getBoundingClientRect().height, parseFloat(getComputedStyle(e).fontSize)]);", selector)

    def test_phones_stack_the_controls_below_the_drawing(self):
        for width, height in ((390, 844), (844, 390)):
            with self.subTest(width=width, height=height):
                self.device(width, height)
                self.open()
                controls = self.driver.find_element(By.ID, "controls")
                self.assertTrue(controls.is_displayed())
                self.assertTrue(self.no_wider_than_the_viewport())
                fields = self.sizes("#controls input")
                buttons = self.sizes("#controls button")
                self.assertEqual((len(fields), len(buttons)), (9, 3))
                for rect_height, font in fields + buttons:
                    self.assertGreaterEqual(font, 16)
                    self.assertGreaterEqual(rect_height, 44)
                # A tap on a caption gives its field the focus; a negative number goes in.
                self.driver.find_element(By.XPATH, "//label[normalize-space()='Fazni pomak faze 2']").click()
                self.assertEqual(self.driver.switch_to.active_element.accessible_name, "Fazni pomak faze 2")
                self.assertEqual(self.field("Fazni pomak faze 2").get_attribute("inputmode"), "text")
                self.type_into("Fazni pomak faze 2", "-120")
                self.assertEqual(self.field("Fazni pomak faze 2").get_attribute("value"), "-120")
                self.button("Start").click()
                self.assertFalse(self.unchanged_for(0.3))
                self.assertFalse(self.warning().is_displayed())
                self.assertEqual(self.severe_log(), [])
                self.doCleanups()

    def test_a_phone_shows_the_wave_below_and_the_buttons_as_buttons(self):
        self.device(390, 844)
        self.open("?val&start")
        caption = self.driver.find_element(By.XPATH, "//*[normalize-space()='Val protjecanja u zračnom rasporu']")
        self.assertTrue(wait_for(caption.is_displayed))
        drawing = self.driver.find_element(By.ID, "window").rect
        self.assertLessEqual(caption.rect["x"] + caption.rect["width"], drawing["x"] + drawing["width"] + 1)
        self.assertLessEqual(caption.rect["y"] + caption.rect["height"], drawing["y"] + drawing["height"])
        # The axis's degrees stay under the wave, in the drawing, not among the stacked controls.
        for text in ("0°", "180°", "360°"):
            degrees = self.driver.find_element(By.XPATH, f"//*[@id='client']/*[normalize-space()='{text}']")
            self.assertTrue(degrees.is_displayed())
            self.assertGreater(degrees.rect["y"], caption.rect["y"])
            self.assertLessEqual(degrees.rect["y"] + degrees.rect["height"], drawing["y"] + drawing["height"])
        faces = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#controls button'), (b) => getComputedStyle(b).backgroundColor)")
        self.assertEqual(faces, ["rgb(255, 192, 128)"] * 3)

    def test_a_phone_opens_at_the_top(self):
        # Held sideways, the drawing and the menu bar fit the height too.
        for width, height, query in ((844, 390, "?start"), (375, 667, "?val&start"), (390, 844, "?start"),
                                     (820, 1180, "?start")):
            with self.subTest(width=width, height=height, query=query):
                self.device(width, height, 2 if width == 820 else 3)
                self.open(query)
                time.sleep(0.5)
                self.assertEqual(self.driver.execute_script("return window.scrollY"), 0)
                if width > height:
                    client = self.driver.find_element(By.ID, "client").rect
                    self.assertLessEqual(client["y"] + client["height"], height + 1)
                self.doCleanups()

    def test_a_range_or_a_formula_is_never_split_across_lines(self):
        # On a phone, where the captions wrap: "Durée en périodes (0-5)" and "Četveropolni stroj
        # (p = 2)" break before the parenthesis if they must, never inside it.
        self.device(390, 844)
        for query, wanted in (("?lang=fr", "(0-5)"), ("", "(p = 2)")):
            with self.subTest(query=query):
                self.open(query)
                parts = self.driver.execute_script(
                    "return Array.from(document.querySelectorAll('.together'),"
                    " (e) => [e.textContent, e.getClientRects().length, e.parentElement.textContent]);")
                self.assertIn(wanted, [text for text, _, _ in parts])
                for text, lines, caption in parts:
                    self.assertEqual(lines, 1, caption)

    def test_a_phones_targets_are_a_fingertip_high(self):
        self.device(390, 844)
        self.open("?lang=en&rotor")
        heights = self.driver.execute_script(
            "return Array.from(document.querySelectorAll("
            "'#menubar button, #bar a, #bar label, #bar select, #bar button'),"
            " (e) => [e.textContent, e.getBoundingClientRect().height]);")
        # The menu, the other languages, the projector, the five views, the cases with their rotor's
        # links, the pole pairs and the winding's slots, the pause and the step, the rotor's pushes,
        # saving the picture (as PNG and as SVG) and the animation.
        self.assertEqual(len(heights), 3 + 4 + 1 + 5 + 8 + 2 + 2 + 2 + 3)
        for text, height in heights:
            self.assertGreaterEqual(height, 44, text)

    def test_a_phone_draws_the_circle(self):
        self.device(390, 844)
        self.open("?start")
        zoom = self.zoom()
        self.assertGreaterEqual(zoom, 0.7)
        time.sleep(6.5)
        self.button("Stop").click()
        image = self.pixels()
        scale = zoom * 3 / 15
        cx, cy, radius = 6960 * scale, 6500 * scale, 1875 * scale
        angles = {round(math.degrees(math.atan2(cy - y, x - cx)))
                  for y in range(int(cy - radius - 6), int(cy + radius + 7))
                  for x in range(int(cx - radius - 6), int(cx + radius + 7))
                  if image.getpixel((x, y)) == BLACK and abs(math.hypot(x - cx, y - cy) - radius) < 4}
        self.assertGreater(len(angles), 300)

    def test_a_tablet_shows_the_window(self):
        self.device(820, 1180, 2)
        self.open("?zoom=fit")
        self.assertFalse(self.driver.find_element(By.ID, "controls").is_displayed())
        self.assertGreaterEqual(self.zoom(), 1)
        field = self.field("Amplituda faze 1")
        self.assertEqual(field.find_element(By.XPATH, "..").get_attribute("id"), "client")
        self.assertTrue(self.no_wider_than_the_viewport())


class NeverWiderThanTheViewport:
    """At a fractional pixel ratio a whole number of device pixels is a fraction of a CSS pixel;
    the page stays within its viewport, also when the window narrows at the same zoom."""

    widths = ()

    def test_never_wider_than_the_viewport(self):
        try:
            for first, second in self.widths:
                with self.subTest(first=first, second=second):
                    self.driver.set_window_size(first, 1000)
                    self.open("?start")
                    self.assertTrue(self.no_wider_than_the_viewport())
                    zoom = self.zoom()
                    self.driver.set_window_size(second, 1000)
                    time.sleep(0.5)
                    self.assertEqual(self.zoom(), zoom)
                    self.assertTrue(self.no_wider_than_the_viewport())
                    self.assertFalse(self.unchanged_for(0.3))
                    self.assertEqual(self.severe_log(), [])
        finally:
            self.driver.set_window_size(1280, 1000)


class PageAtPixelRatio1_5(NeverWiderThanTheViewport, PageTest):
    pixel_ratio = 1.5
    widths = ((1280, 1150),)


class PageAtPixelRatio1_25(NeverWiderThanTheViewport, PageTest):
    pixel_ratio = 1.25
    widths = ((1027, 1000),)


class PageAtPixelRatio3(PageTest):
    pixel_ratio = 3

    def test_memory_stays_flat_at_a_large_canvas(self):
        # 34 megapixels: a projector's zoom on a dense screen.
        self.open("?zoom=3&start")
        canvas = self.canvas()
        self.assertGreater(int(canvas.get_attribute("width")) * int(canvas.get_attribute("height")), 30_000_000)
        time.sleep(1)
        samples = []
        for _ in range(12):
            samples.append(self.browser_memory())
            time.sleep(0.5)
        self.assertLess(max(samples) - samples[0], 300, [round(sample) for sample in samples])
        # Still animating: the diagram's middle, read alone, changes.
        middle = ("const [x, y] = [6960 * 3 * 3 / 15 - 300, 6500 * 3 * 3 / 15 - 300];"
                  "return Array.from(arguments[0].getContext('2d').getImageData(x, y, 600, 600).data).join();")
        before = self.driver.execute_script(middle, canvas)
        time.sleep(0.3)
        self.assertNotEqual(self.driver.execute_script(middle, canvas), before)
        self.assertEqual(self.severe_log(), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
