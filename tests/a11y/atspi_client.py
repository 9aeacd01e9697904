#!/usr/bin/python3
"""Reads the running Dayloom through AT-SPI as a screen reader does: walks the
tree for names, types with real key events and listens for the focus and name
events a reader speaks. Exits 1 with every failed check listed."""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 15

KEYS = {'Down': 0xff54, 'Up': 0xff52, 'Right': 0xff53, 'Left': 0xff51, 'Return': 0xff0d}

failures = []
events = []


def on_event(event):
    try:
        if event.type.startswith('object:state-changed:focused') and not event.detail1:
            return
        # A name change carries the new name: the object itself may say something else by the time it is asked.
        name = event.any_data if isinstance(event.any_data, str) and event.any_data else event.source.name
        events.append((event.type, name, event.source.getRoleName()))
    except Exception:  # the source may be gone already
        pass


def pump(seconds=0.05):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, condition, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            result = condition()
        except Exception:
            result = None
        if result:
            return result
        pump(0.05)
    failures.append('timed out waiting for ' + what)
    return None


START = time.monotonic()


def step(what):
    """Progress on the test's output, for a failure's diagnosis."""
    print('%5.1fs %s (%d failures so far)' % (time.monotonic() - START, what, len(failures)), flush=True)


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def finish():
    step('done')
    if program is not None:
        program.terminate()
        program.wait()
    if failures:
        print('FAILED:\n  ' + '\n  '.join(failures))
        sys.exit(1)
    print('all AT-SPI checks passed')
    sys.exit(0)


def find(root, predicate, depth=12):
    """The first node under root that the predicate takes; the cells of tables are not walked."""
    if root is None or depth < 0:
        return None
    try:
        if predicate(root):
            return root
        if root.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE) and root.childCount > 7:
            return None
        for index in range(root.childCount):
            found = find(root.getChildAtIndex(index), predicate, depth - 1)
            if found is not None:
                return found
    except Exception:
        pass
    return None


def find_all(root, predicate, depth=12, found=None):
    found = [] if found is None else found
    try:
        if predicate(root):
            found.append(root)
        if (root.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE)
                or root.childCount <= 7) and depth > 0:
            for index in range(root.childCount):
                find_all(root.getChildAtIndex(index), predicate, depth - 1, found)
    except Exception:
        pass
    return found


def role_named(role, name):
    return lambda node: node.getRole() == role and (name(node.name) if callable(name) else node.name == name)


def key(name):
    pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_SYM)


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


def focus_event(pattern):
    """A focus event seen since the last clear whose source name matches."""
    for kind, name, _ in events:
        if kind.startswith('object:state-changed:focused') and re.fullmatch(pattern, name):
            return name
    return None


def name_event(pattern):
    for kind, name, _ in events:
        if kind == 'object:property-change:accessible-name' and re.fullmatch(pattern, name):
            return name
    return None


def press_until_focus(key_name, pattern, presses=3):
    """Presses a key until a focus event names what is wanted."""
    seen = []
    for _ in range(presses):
        events.clear()
        key(key_name)
        end = time.monotonic() + 3
        while time.monotonic() < end:
            pump(0.05)
            if focus_event(pattern):
                return True
            if focus_event('.*'):
                break  # focus moved elsewhere: press again
        seen += [name for kind, name, _ in events if kind.startswith('object:state-changed:focused')]
    failures.append('no focus event for %s after %s; heard %r' % (pattern, key_name, seen))
    return False


def cell(table, row, column):
    return table.queryTable().getAccessibleAt(row, column)


def unnamed_focusables(root):
    def unnamed(node):
        states = node.getState()
        return (states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING)
                and not node.name.strip() and node.getRole() not in (pyatspi.ROLE_TABLE_CELL,))
    return ['%s in %s' % (node.getRoleName(), node.parent.getRoleName()) for node in find_all(root, unnamed)]


def menu_item(frame, caption):
    return find(frame, role_named(pyatspi.ROLE_MENU_ITEM, caption), depth=8)


def on_exception(kind, value, trace):
    failures.append('%s: %s' % (kind.__name__, value))
    finish()


sys.excepthook = on_exception
program = None
pyatspi.Registry.registerEventListener(on_event, 'object:state-changed:focused',
                                       'object:property-change:accessible-name')
# The program starts only once the listeners are registered: Qt asks the registry
# which events are wanted when it starts and on each registration after, and a
# registration that falls between the two is never sent to it.
pump(0.2)
with open(os.environ['DAYLOOM_LOG'], 'w') as log:
    program = subprocess.Popen([os.environ['DAYLOOM_PROGRAM'], '20261214'], stdout=log, stderr=subprocess.STDOUT)

app = wait_for('the Dayloom application on the bus',
               lambda: next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == 'Dayloom'), None), 30)
if app is None:
    finish()
frame = wait_for('the main window', lambda: find(app, role_named(pyatspi.ROLE_FRAME, lambda name: name.endswith('Dayloom')), depth=1))

step('Names: the page grid')
# Names: the page grid, the calendar, the entry tree, the toolbar.
grid = wait_for('the diary grid named after its page',
                lambda: find(frame, role_named(pyatspi.ROLE_TABLE, lambda n: n.startswith('Daily Diary'))))
if grid is None:
    finish()
check(grid.name == 'Daily Diary, Monday, December 14, 2026', 'grid name: %r' % grid.name)
# QCalendarWidget is a table holding the day grid, a table too: the day grid has the cells.
calendar = find(frame, lambda n: role_named(pyatspi.ROLE_TABLE, 'Calendar, December 2026')(n) and n.childCount > 7,
                depth=14)
check(calendar is not None, 'no table named "Calendar, December 2026"')
check(find(frame, role_named(pyatspi.ROLE_TREE, 'Saved entries')) is not None, 'no tree named "Saved entries"')
for caption in ('Previous month', 'Next month'):
    check(find(frame, role_named(pyatspi.ROLE_PUSH_BUTTON, caption)) is not None, 'no button ' + caption)
toolbar = find(frame, lambda n: n.getRole() == pyatspi.ROLE_TOOL_BAR)
unnamed = [b for b in find_all(toolbar, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON) if not b.name]
check(not unnamed, '%d unnamed toolbar buttons' % len(unnamed))
check(not unnamed_focusables(frame), 'unnamed controls in the main window: %s' % unnamed_focusables(frame))

step('Grid cells:')
# Grid cells: headings and times around the cell.
check(cell(grid, 0, 1).name == 'MONDAY', 'heading cell: %r' % cell(grid, 0, 1).name)
check(cell(grid, 0, 1).description == 'heading', 'heading description: %r' % cell(grid, 0, 1).description)
check(cell(grid, 2, 1).name == 'MONDAY, 6:30: empty', 'half hour cell: %r' % cell(grid, 2, 1).name)

step('Typing a diary')
# Typing a diary entry and moving with the arrows announces each cell.
# The page takes the focus when it is shown, its first hour current; the arrows
# announce each cell, and a typed entry is read back with its time.
press_until_focus('Down', r'MONDAY, 6:30: empty', presses=1)
press_until_focus('Up', r'MONDAY, 6:00: empty', presses=1)
type_text('Dentist')
key('Return')
wait_for('the typed entry in the cell', lambda: cell(grid, 1, 1).name == 'MONDAY, 6:00: Dentist')
# Enter stored the text and opened the next hour's editor: Up leaves it for the entry.
press_until_focus('Up', r'MONDAY, 6:00: Dentist', presses=1)

step('Saving is announced')
# Saving is announced from the status line.
events.clear()
menu_item(frame, 'Save').queryAction().doAction(0)
wait_for('"Saved" announced', lambda: name_event(r'Saved'))

step('The calendar:')
# The calendar: full dates with their marks; moving the day announces it, Enter opens its page.
if calendar is not None:
    def day(prefix):
        table = calendar.queryTable()
        for row in range(table.nRows):
            for column in range(table.nColumns):
                node = table.getAccessibleAt(row, column)
                if node is not None and node.name.startswith(prefix):
                    return node
        return None
    wait_for('14 December read with its saved entry',
             lambda: re.fullmatch(r'Monday, December 14, 2026(, today)?, saved entry',
                                  day('Monday, December 14, 2026').name))
    calendar.queryComponent().grabFocus()
    press_until_focus('Right', r'Tuesday, December 15, 2026.*', presses=1)
    key('Return')
    wait_for('the grid renamed for the new day', lambda: grid.name == 'Daily Diary, Tuesday, December 15, 2026')

step('The entry tree')
# The entry tree names its nodes.
tree = find(frame, role_named(pyatspi.ROLE_TREE, 'Saved entries'))
if tree is not None:
    names = [tree.getChildAtIndex(i).name for i in range(tree.childCount)]
    check(all(names), 'unnamed tree nodes: %r' % names)

step('A finance page')
# A finance page: the item names the row, the heading the column.
budget = menu_item(frame, 'Monthly Budget')
if check(budget is not None, 'no "Monthly Budget" menu item'):
    budget.queryAction().doAction(0)
    wait_for('the budget grid', lambda: grid.name == 'Monthly Budget')
    check(cell(grid, 1, 0).name == 'INCOME: Job 1', 'budget item: %r' % cell(grid, 1, 0).name)
    press_until_focus('Down', r'Job 2, Amount: empty', presses=1)
    press_until_focus('Up', r'Job 1, Amount: empty', presses=1)
    type_text('12.35')
    key('Return')
    wait_for('the amount in the cell', lambda: cell(grid, 1, 1).name == 'Job 1, Amount: 12.35')
    press_until_focus('Up', r'Job 1, Amount: 12\.35', presses=1)

step('The Find window')
# The Find window: named controls, and its result count reaches the reader.
find_item = menu_item(frame, 'Find')
if check(find_item is not None, 'no "Find" menu item'):
    events.clear()
    find_item.queryAction().doAction(0)
    window = wait_for('the Find window', lambda: find(app, lambda n: n.getRole() in (
        pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME) and n.name == 'Find', depth=1))
    if window is not None:
        check(not unnamed_focusables(window), 'unnamed controls in Find: %s' % unnamed_focusables(window))
        type_text('Dentist')
        key('Return')
        wait_for('the result count announced', lambda: name_event(r'1 matching file found'))

finish()
