#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of Vornelik in English and in German, read through AT-SPI as Orca
would read it.

Run as screen_reader.py is: for each language, starts the program with --language, finds the
drawing and a field by their names in it, puts a value out of range into the field, presses Start,
and reads the warning box. Prints 'N passed, N failed'.
"""
import sys

import pyatspi

from screen_reader import check, find, report, start_bus, start_vornelik, vornelik_application, wait_for

# What each language's window says: its drawing's name and description, the first amplitude's
# caption, the Start button, and the warning's title and text.
LANGUAGES = [
    {"code": "en", "drawing": "Diagram of the resultant MMF",
     "circle": "Locus of the resultant MMF: a circle of radius 15, turning counter-clockwise.",
     "amplitude": "Phase 1 amplitude", "start": "Start", "title": "Invalid value entered!",
     "warning": "Choose an amplitude between 0 and 10!"},
    {"code": "de", "drawing": "Diagramm der resultierenden Durchflutung",
     "circle": "Ortskurve der resultierenden Durchflutung: ein Kreis mit dem Radius 15, "
               "der sich gegen den Uhrzeigersinn dreht.",
     "amplitude": "Amplitude Strang 1", "start": "Start", "title": "Ungültiger Wert eingegeben!",
     "warning": "Wählen Sie eine Amplitude zwischen 0 und 10!"},
]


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


def warning_box(application, title):
    for child in application:
        if child is not None and child.name == title:
            return child
    return None


def hear(program, language):
    """What the program started in a language says, on the bus that is running."""
    code = language["code"]
    vornelik = start_vornelik(program, "--language", code)
    try:
        wait_for(lambda: vornelik_application() is not None)
        application = vornelik_application()
        check("the program shows up for assistive technology", application is not None)
        if application is None:
            return
        wait_for(lambda: find(application, language["drawing"]) is not None)
        drawing = find(application, language["drawing"])
        check(f"{code}: the drawing area is found by its name", drawing is not None)
        if drawing is None:
            return
        check(f"{code}: its description tells the locus", drawing.description == language["circle"],
              drawing.description)

        amplitude = find(application, language["amplitude"], pyatspi.ROLE_TEXT)
        start = find(application, language["start"], pyatspi.ROLE_PUSH_BUTTON)
        check(f"{code}: the field of phase 1 speaks its caption", amplitude is not None)
        if amplitude is None or start is None:
            return
        amplitude.queryEditableText().setTextContents("12")
        start.queryAction().doAction(0)
        wait_for(lambda: warning_box(vornelik_application(), language["title"]) is not None)
        box = warning_box(vornelik_application(), language["title"])
        check(f"{code}: the warning's title is in the language", box is not None)
        if box is None:
            return
        heard = " ".join(texts_below(box))
        check(f"{code}: the warning says what to choose", language["warning"] in heard, heard)
    finally:
        vornelik.terminate()
        vornelik.wait(10)
        # Until it has left the bus, the next program's application would not be told from it.
        wait_for(lambda: vornelik_application() is None)


if __name__ == "__main__":
    bus = start_bus()
    try:
        for row in LANGUAGES:
            hear(sys.argv[1], row)
    finally:
        bus.terminate()
    report()
