#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of Vornelik in English, read through AT-SPI as Orca would read it.

Run as screen_reader.py is: starts the program with --language en, finds the drawing and a field
by their English names, puts a value out of range into the field, presses Start, and reads the
warning box. Prints 'N passed, N failed'.
"""
import sys

import pyatspi

from screen_reader import check, find, results, start_program, vornelik_application, wait_for

DRAWING = "Diagram of the resultant MMF"
CIRCLE = "Locus of the resultant MMF: a circle of radius 15, turning counter-clockwise."


def texts_below(node):
    """Every name and text below a node, as a screen reader would read them out."""
    found = []
    try:
        found.append(node.name)
        try:
            text = node.queryText()
            found.append(text.getText(0, -1))
        except NotImplementedError:
            pass
        for child in node:
            found.extend(texts_below(child))
    except Exception:  # a node that went away while we walked
        pass
    return found


def warning_box(application):
    for child in application:
        if child is not None and child.name == "Invalid value entered!":
            return child
    return None


def main(program):
    bus, vornelik = start_program(program, "--language", "en")
    try:
        wait_for(lambda: vornelik_application() is not None)
        application = vornelik_application()
        check("the program shows up for assistive technology", application is not None)
        if application is None:
            return
        wait_for(lambda: find(application, DRAWING) is not None)
        drawing = find(application, DRAWING)
        check("the drawing area is found by its English name", drawing is not None)
        if drawing is None:
            return
        check("its description tells the locus in English", drawing.description == CIRCLE, drawing.description)

        amplitude = find(application, "Phase 1 amplitude", pyatspi.ROLE_TEXT)
        start = find(application, "Start", pyatspi.ROLE_PUSH_BUTTON)
        check("the field of phase 1 speaks its English caption", amplitude is not None)
        if amplitude is None or start is None:
            return
        amplitude.queryEditableText().setTextContents("12")
        start.queryAction().doAction(0)
        wait_for(lambda: warning_box(vornelik_application()) is not None)
        box = warning_box(vornelik_application())
        check("the warning's title is English", box is not None)
        if box is None:
            return
        heard = " ".join(texts_below(box))
        check("the warning says what to choose, in English", "Choose an amplitude between 0 and 10!" in heard, heard)
    finally:
        vornelik.terminate()
        vornelik.wait(10)
        bus.terminate()


if __name__ == "__main__":
    main(sys.argv[1])
    print(f"{results['passed']} passed, {results['failed']} failed")
    sys.exit(1 if results["failed"] else 0)
