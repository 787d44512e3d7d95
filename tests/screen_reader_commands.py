#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of Vornelik's commands, read through AT-SPI as Orca would read it.

Run as screen_reader.py is. Starts the program with the wave on, gives it the keyboard, and
presses each command's key as a user without a mouse would: each must raise its status message
once, on the window's status bar. Then opens the drawing's context menu with Shift+F10 from a
field, and reads its items: their names, their ticks and their keys. While the rotor runs up, its
caption and the description are told once a second at most. Prints 'N passed, N failed'.
"""
import subprocess
import sys

import pyatspi

from screen_reader import check, find, pump, report, start_bus, start_vornelik, stop, vornelik_application, wait_for

heard = []
focused = []


def is_menu_item(node):
    try:
        return node.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_MENU)
    except Exception:  # a node that went away
        return False


def on_focus(event):
    if event.detail1:
        focused.append(event.source)


told = []


def on_name(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
            heard.append(event.source.name)
        told.append(("name", event.source.name))
    except Exception:  # a node that went away
        pass


def on_description(event):
    try:
        told.append(("description", event.source.description))
    except Exception:  # a node that went away
        pass


def press(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


# Each command by its key, and what it must say, once: the whole message, or how it begins where
# it tells a number that the run decides.
COMMANDS = [
    ("the wave off", ["F3"], "Val protjecanja u zračnom rasporu: isključeno"),
    ("the wave on", ["F3"], "Val protjecanja u zračnom rasporu: uključeno"),
    ("the components on", ["F2"], "Direktna i inverzna komponenta: uključeno"),
    ("the rotor on, with the cross-section", ["F5"],
     "Presjek stroja: uključeno; Rotor (kavezni): uključeno"),
    ("a pause", ["F7"], "Animacija pauzirana"),
    ("a step", ["F8"], "Korak: *"),
    ("a push while paused", ["F9"], "Rotor gurnut: n = *"),
    ("going on", ["F7"], "Animacija nastavljena"),
    ("the projector", ["F6"], "Projektor: uključeno"),
    ("the projector off", ["F6"], "Projektor: isključeno"),
]


def matches(said, expected):
    return said.startswith(expected[:-1]) if expected.endswith("*") else said == expected


def main(program):
    bus = start_bus()
    vornelik = start_vornelik(program, "--val")
    try:
        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
        wait_for(lambda: vornelik_application() is not None)
        application = vornelik_application()
        check("the program shows up for assistive technology", application is not None)
        if application is None:
            return
        wait_for(lambda: find(application, "Start", pyatspi.ROLE_PUSH_BUTTON) is not None)
        status = find(application, "", pyatspi.ROLE_STATUS_BAR)
        check("the window has a status bar for what commands did", status is not None)
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Vornelik$", "windowfocus", "--sync"], check=True)
        pump(0.5)
        find(application, "Start", pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)
        pump(0.5)
        for what, keys, expected in COMMANDS:
            heard.clear()
            press(*keys)
            wait_for(lambda: heard, 3)
            pump(0.5)
            check(f"{what} is said once", len(heard) == 1 and matches(heard[0], expected), str(heard))

        # Running with the rotor on: its caption and the description are told once a second at
        # most, not at every frame.
        told.clear()
        pump(3)
        rotor = [name for kind, name in told if kind == "name" and name.startswith("Rotor: n =")]
        descriptions = [name for kind, name in told if kind == "description"]
        check("the rotor's caption is told once a second at most", len(rotor) <= 4, str(len(rotor)))
        check("the description is told once a second at most", 1 <= len(descriptions) <= 4, str(len(descriptions)))

        # The context menu, from a field, where the Menu key would open the field's own. A popup is
        # no child of the application in the tree: a screen reader meets its items as they take
        # the focus, and reads the menu from there.
        amplitude = find(application, "Amplituda faze 1", pyatspi.ROLE_TEXT)
        amplitude.queryComponent().grabFocus()
        pump(0.3)
        focused.clear()
        press("shift+F10")
        wait_for(lambda: any(is_menu_item(node) for node in focused), 5)
        first = next((node for node in focused if is_menu_item(node)), None)
        check("the menu opens from the keyboard, its first item highlighted",
              first is not None and first.name == "Direktna i inverzna komponenta",
              first.name if first is not None else "nothing focused")
        if first is None:
            return
        items = {item.name: item for item in first.parent if item.name}
        check("the menu holds every command", all(name in items for name in (
            "Val protjecanja u zračnom rasporu", "Presjek stroja", "Parovi polova", "Pauza", "Korak",
            "Spremi sliku…", "Spremi animaciju…", "Projektor")), str(sorted(items)))
        wave = items.get("Val protjecanja u zračnom rasporu")
        if wave is not None:
            check("an item says whether its view is on", wave.getState().contains(pyatspi.STATE_CHECKED))
            check("an item tells its key", "F3" in wave.queryAction().getKeyBinding(0),
                  wave.queryAction().getKeyBinding(0))
        projector = items.get("Projektor")
        if projector is not None:
            check("an item off says so", not projector.getState().contains(pyatspi.STATE_CHECKED))
        # Enter on the highlighted item turns its view off, and says so.
        heard.clear()
        press("Return")
        wait_for(lambda: heard, 3)
        check("an item chosen from the keyboard does its command",
              heard == ["Direktna i inverzna komponenta: isključeno"], str(heard))
        # The pole pairs' submenu opens at the number chosen now.
        focused.clear()
        press("shift+F10", "Down", "Down", "Down", "Right")
        wait_for(lambda: any(node.name == "1 par polova" for node in focused if is_menu_item(node)), 5)
        check("the pole pairs open at the one chosen",
              any(node.name == "1 par polova" for node in focused if is_menu_item(node)),
              str([node.name for node in focused if is_menu_item(node)]))
        heard.clear()
        press("Down", "Return")
        wait_for(lambda: heard, 3)
        check("pole pairs chosen from the keyboard are said", heard == ["2 para polova"], str(heard))
    finally:
        stop(vornelik, bus)


if __name__ == "__main__":
    main(sys.argv[1])
    report()
