#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of Vornelik, read through AT-SPI as Orca would read it.

Run inside its own D-Bus session and X display (see tests/CMakeLists.txt): starts the AT-SPI bus,
starts the program with accessibility on, finds the drawing area by its name, changes a field
as assistive technology can, and listens for the description's change; while the animation
runs, the description is not announced again. Prints 'N passed, N failed'.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DRAWING = "Dijagram rezultantnog protjecanja"
CIRCLE = ("Hodograf rezultantnog protjecanja: kružnica polumjera 15, "
          "vrti se suprotno od kazaljke na satu.")
ELLIPSE = ("Hodograf rezultantnog protjecanja: elipsa s velikom poluosi 15 i malom poluosi 5, "
           "velika os pod kutom 90° prema osi faze A, vrti se suprotno od kazaljke na satu. "
           "Direktna komponenta 10, inverzna komponenta 5.")

results = {"passed": 0, "failed": 0}
announced = []


def check(what, condition, detail=""):
    results["passed" if condition else "failed"] += 1
    print(("PASS  " if condition else "FAIL  ") + what + (f": {detail}" if detail and not condition else ""))


def pump(seconds):
    """Lets AT-SPI deliver its events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        pump(0.05)
    return condition()


def find(node, name, role=None):
    """The first node below this one of the given name (and role, when one is given)."""
    if node is None:
        return None
    try:
        if node.name == name and (role is None or node.getRole() == role):
            return node
        for child in node:
            found = find(child, name, role)
            if found is not None:
                return found
    except Exception:  # a node that went away while we walked
        return None
    return None


def empty_texts(node):
    """Texts shown to a screen reader below this node that have no words."""
    count = 0
    try:
        if (node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) and not node.name
                and node.getState().contains(pyatspi.STATE_SHOWING)):
            count += 1
        for child in node:
            count += empty_texts(child)
    except Exception:  # a node that went away while we walked
        pass
    return count


def vornelik_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name.lower() == "vornelik":
            return application
    return None


def on_description(event):
    announced.append((event.source.name, event.source.description))


def start_bus():
    """The AT-SPI bus."""
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1)
    return bus


def start_vornelik(program, *arguments):
    """The program on the bus, with accessibility on."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    return subprocess.Popen([program, *arguments], env=environment)


def stop(vornelik, bus):
    """The program, and then the bus."""
    vornelik.terminate()
    vornelik.wait(10)
    bus.terminate()


def report():
    """The tally, and the exit status that says whether all passed."""
    print(f"{results['passed']} passed, {results['failed']} failed")
    sys.exit(1 if results["failed"] else 0)


def start_program(program, *arguments):
    """The AT-SPI bus, and the program on it with accessibility on."""
    return start_bus(), start_vornelik(program, *arguments)


def main(program):
    bus, vornelik = start_program(program)
    try:
        pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
        wait_for(lambda: vornelik_application() is not None)
        application = vornelik_application()
        check("the program shows up for assistive technology", application is not None)
        if application is None:
            return
        # Whatever role the toolkit gives a plain widget, the drawing is found by its name.
        wait_for(lambda: find(application, DRAWING) is not None)
        drawing = find(application, DRAWING)
        check("the drawing area is found by its name", drawing is not None)
        if drawing is None:
            return
        check("its description tells the locus", drawing.description == CIRCLE, drawing.description)
        # The faint title is a watermark, passed over; the graph's title is read.
        check("the faint title is passed over", find(application, "Okretno protjecanje") is None)
        check("the graph's title is read", find(application, "Vremenska promjena struja sve tri faze") is not None)

        amplitude = find(application, "Amplituda faze 1", pyatspi.ROLE_TEXT)
        check("the field of phase 1 speaks its caption", amplitude is not None)
        if amplitude is None:
            return
        announced.clear()
        amplitude.queryEditableText().setTextContents("0")
        heard = wait_for(lambda: any(d == ELLIPSE for _, d in announced))
        check("a changed field is announced as a new description", heard, str(announced))
        check("the description now tells the ellipse", drawing.description == ELLIPSE, drawing.description)

        # The phases' captions that the animation writes are passed over until it has.
        check("no text is read without words", empty_texts(application) == 0, str(empty_texts(application)))
        start = find(application, "Start", pyatspi.ROLE_PUSH_BUTTON)
        check("the Start button speaks its name", start is not None)
        if start is None:
            return
        announced.clear()
        start.queryAction().doAction(0)
        pump(2)
        check("frames announce nothing", announced == [], str(announced))
        check("the captions the animation writes are read", find(application, "Os faze B") is not None)
    finally:
        stop(vornelik, bus)


if __name__ == "__main__":
    main(sys.argv[1])
    report()
