#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""--export draws a pass without a display and writes a file that other programs read.

Usage: export_files.py PROGRAM. Runs the program with no DISPLAY: a PNG, read by Pillow; an SVG,
rendered by rsvg-convert, whose lines lie where the PNG's do; a GIF, read by Pillow and by
ImageMagick, which plays at the animation's pace (60 frames a second at Brzina 1, two frames a
picture) and loops; a file that cannot be written (no folder, a folder in its place, an existing
read-only file, a pipe, a device, a link to nothing, a full disk), said on one line with status 1
and nothing left beside it; a signal during an export keeps the old file and ends with 128 + it.
"""
import glob
import math
import os
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image

PROGRAM = sys.argv.pop(1)


def export(path, *options, as_user=()):
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return subprocess.run([*as_user, PROGRAM, "--export", path, *options], capture_output=True, text=True,
                          env=environment, timeout=120)


class Export(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def test_a_picture_at_the_end_of_the_pass(self):
        result = export(self.path("krug.PNG"))
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        with Image.open(self.path("krug.PNG")) as image:
            self.assertEqual(image.format, "PNG")
            rgb = image.convert("RGB")
        # The whole locus: the circle's black dots at every degree round the diagram's centre,
        # which stands at (6960, 6500) twips, from where the picture begins, 4300 twips right of
        # the window's edge; 15 twips a pixel.
        cx, cy, radius = (6960 - 4300) / 15, 6500 / 15, 1875 / 15
        angles = {round(math.degrees(math.atan2(cy - y, x - cx)))
                  for y in range(int(cy - radius - 3), min(int(cy + radius + 4), rgb.height))
                  for x in range(int(cx - radius - 3), int(cx + radius + 4))
                  if rgb.getpixel((x, y)) == (0, 0, 0) and abs(math.hypot(x - cx, y - cy) - radius) < 2}
        self.assertGreater(len(angles), 300)
        self.assertEqual(rgb.getpixel((rgb.width - 1, rgb.height - 1)), (0xFF, 0xE0, 0xC0))

    def test_the_picture_in_vectors_lies_on_the_pixels(self):
        for options in (["--rotor", "--val", "--komponente", "--amplituda-2", "6"],
                        ["--val", "--presjek", "--utori", "2", "--korak", "5", "--amplituda-2", "6"],
                        ["--okviri", "--okvir", "natrag", "--amplituda-2", "6", "--amplituda-3", "3"]):
            with self.subTest(options=options):
                self.vectors_lie_on_the_pixels(options)

    def vectors_lie_on_the_pixels(self, options):
        self.assertEqual(export(self.path("slika.png"), *options).returncode, 0)
        result = export(self.path("slika.svg"), *options)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertLess(os.path.getsize(self.path("slika.svg")), 1_000_000)
        subprocess.run(["rsvg-convert", self.path("slika.svg"), "-o", self.path("svg.png")], check=True)
        with Image.open(self.path("slika.png")) as png, Image.open(self.path("svg.png")) as svg:
            pixels, rendered = png.convert("RGB"), svg.convert("RGB")
        self.assertLessEqual(abs(rendered.width - pixels.width), 1)
        self.assertEqual(rendered.height, pixels.height)
        # Every pixel of the phases' curves and vectors, and of the black lines and dots, has the
        # vectors' ink within a pixel of it.
        background = (0xFF, 0xE0, 0xC0)
        inked = [(x, y) for y in range(1, pixels.height - 1) for x in range(1, min(pixels.width, rendered.width) - 1)
                 if pixels.getpixel((x, y)) in ((0, 0x80, 0), (0, 0, 0xFF), (0xFF, 0, 0), (0, 0, 0))]
        self.assertGreater(len(inked), 3000)
        missed = [(x, y) for x, y in inked
                  if all(rendered.getpixel((x + dx, y + dy)) == background for dx in (-1, 0, 1) for dy in (-1, 0, 1))]
        self.assertLess(len(missed), len(inked) // 100, missed[:10])

    def test_the_pass_as_a_gif_that_loops_at_the_animations_pace(self):
        for options, pictures in ((["--duljina", "1"], 180), (["--duljina", "1", "--rotor", "--val"], 180)):
            with self.subTest(options=options):
                path = self.path("prolaz.gif")
                result = export(path, *options)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertLess(os.path.getsize(path), 3_000_000)
                with Image.open(path) as gif:
                    self.assertEqual(gif.n_frames, pictures)
                    self.assertEqual(gif.info.get("loop"), 0)
                    delays = []
                    for index in range(gif.n_frames):
                        gif.seek(index)
                        delays.append(gif.info["duration"])
                # 360 frames at 60 a second; no delay that players would stretch.
                self.assertGreaterEqual(min(delays), 20)
                self.assertAlmostEqual(sum(delays), 6000, delta=600)
                frames = subprocess.run(["identify", path], capture_output=True, text=True, check=True)
                self.assertEqual(len(frames.stdout.splitlines()), pictures)

    def test_at_an_angle_the_gif_is_the_pass_up_to_it(self):
        options = ["--duljina", "1", "--val", "--presjek"]
        self.assertEqual(export(self.path("prolaz.gif"), *options).returncode, 0)
        result = export(self.path("kut.gif"), *options, "--kut", "90")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        with Image.open(self.path("prolaz.gif")) as whole, Image.open(self.path("kut.gif")) as gif:
            # Frames 0 to 90, every second one kept at 60 a second: the whole pass's first pictures.
            self.assertEqual(gif.n_frames, 46)
            for index in range(gif.n_frames):
                whole.seek(index)
                gif.seek(index)
                self.assertEqual(gif.convert("RGB").tobytes(), whole.convert("RGB").tobytes(), index)

    def test_start_is_no_part_of_an_export(self):
        # The export runs its pass itself: no Start comes in the middle of it.
        self.assertEqual(export(self.path("bez.png"), "--val").returncode, 0)
        self.assertEqual(export(self.path("start.png"), "--val", "--start").returncode, 0)
        with Image.open(self.path("bez.png")) as plain, Image.open(self.path("start.png")) as started:
            self.assertEqual(started.convert("RGB").tobytes(), plain.convert("RGB").tobytes())

    def test_a_file_that_cannot_be_written_is_said_and_leaves_nothing(self):
        os.mkdir(self.path("mapa.png"))
        for path in (self.path("nema/slika.png"), self.path("mapa.png")):
            with self.subTest(path=path):
                result = export(path)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertTrue(result.stderr.startswith(f"vornelik: {path}: "), result.stderr)
        self.assertEqual(os.listdir(self.folder.name), ["mapa.png"])
        self.assertEqual(os.listdir(self.path("mapa.png")), [])

    def test_an_existing_read_only_file_is_kept(self):
        # Root may write any file: the program then runs without the capabilities that let it.
        unprivileged = ("--bounding-set=-dac_override,-dac_read_search", "--inh-caps=-dac_override,-dac_read_search")
        as_user = ("setpriv", *unprivileged, "--") if os.geteuid() == 0 else ()
        path = self.path("slika.png")
        with open(path, "w") as old:
            old.write("old")
        os.chmod(path, 0o444)
        result = export(path, as_user=as_user)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertTrue(result.stderr.startswith(f"vornelik: {path}: "), result.stderr)
        with open(path) as kept:
            self.assertEqual(kept.read(), "old")
        self.assertEqual(os.listdir(self.folder.name), ["slika.png"])

    def test_only_a_regular_file_is_replaced(self):
        def fifo(path):
            os.mkfifo(path)
            return stat.S_ISFIFO

        def device_through_a_link(path):
            # A device of our own where we may make one; else the system's, which a user cannot replace.
            device = self.path("mynull")
            if os.geteuid() == 0:
                os.mknod(device, stat.S_IFCHR | 0o666, os.makedev(1, 3))
            else:
                device = "/dev/null"
            os.symlink(device, path)
            return stat.S_ISCHR

        def folder(path):
            os.mkdir(path)
            return stat.S_ISDIR

        def link_to_nothing(path):
            os.symlink(self.path("nothing.png"), path)
            return stat.S_ISLNK

        for make in (fifo, device_through_a_link, folder, link_to_nothing):
            with self.subTest(make.__name__):
                path = self.path(make.__name__ + ".png")
                kind = make(path)
                before = sorted(os.listdir(self.folder.name))
                result = export(path, "--duljina", "0.1")
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertTrue(result.stderr.startswith(f"vornelik: {path}: "), result.stderr)
                follow = make is device_through_a_link
                self.assertTrue(kind(os.stat(path, follow_symlinks=follow).st_mode))
                self.assertEqual(sorted(os.listdir(self.folder.name)), before)

    def test_a_link_to_a_file_stays_a_link(self):
        target = self.path("slika.png")
        with open(target, "w") as old:
            old.write("old")
        os.symlink("slika.png", self.path("veza.png"))
        result = export(self.path("veza.png"), "--duljina", "0.1")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertTrue(os.path.islink(self.path("veza.png")))
        with Image.open(target) as image:
            self.assertEqual(image.format, "PNG")
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["slika.png", "veza.png"])

    def test_a_full_disk_is_said_in_the_systems_words(self):
        # A small file system of its own, in a mount namespace that ends with the program.
        disk = self.path("disk")
        os.mkdir(disk)
        environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        path = os.path.join(disk, "prolaz.gif")
        script = 'mount -t tmpfs -o size=64k tmpfs "$1" && shift && exec "$@"'
        result = subprocess.run(["unshare", "-rm", "sh", "-c", script, "sh", disk, PROGRAM, "--export", path,
                                 "--duljina", "2", "--val", "--presjek"],
                                capture_output=True, text=True, env=environment, timeout=120)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr, f"vornelik: {path}: No space left on device\n")

    def test_a_signal_keeps_the_old_file(self):
        path = self.path("keep.gif")
        self.assertEqual(export(path, "--duljina", "0.1").returncode, 0)
        with open(path, "rb") as old:
            kept = old.read()
        environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=number.name):
                program = subprocess.Popen([PROGRAM, "--zoom", "2", "--duljina", "5", "--komponente", "--val",
                                            "--presjek", "--rotor", "--export", path],
                                           stderr=subprocess.PIPE, text=True, env=environment)
                # Once the new file is being written beside the old one.
                deadline = time.monotonic() + 60
                while not glob.glob(self.path(".keep.gif.*")) and time.monotonic() < deadline:
                    time.sleep(0.05)
                self.assertTrue(glob.glob(self.path(".keep.gif.*")))
                program.send_signal(number)
                _, said = program.communicate(timeout=60)
                self.assertEqual(program.returncode, 128 + number, said)
                self.assertEqual(len(said.splitlines()), 1, said)
                with open(path, "rb") as now:
                    self.assertEqual(now.read(), kept)
                self.assertEqual(os.listdir(self.folder.name), ["keep.gif"])

    def test_an_unknown_extension_is_refused_like_an_option(self):
        result = export(self.path("slika.bmp"))
        self.assertEqual(result.returncode, 2)
        self.assertTrue(result.stderr.startswith(
            f"vornelik: --export {self.path('slika.bmp')}: unknown extension (accepted: .png, .svg, .gif)\n"))
        self.assertEqual(os.listdir(self.folder.name), [])


if __name__ == "__main__":
    unittest.main()
