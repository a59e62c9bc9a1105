"""Drives Curvata on a real X server with a window manager, as a person would: keys and
mouse clicks go through the X server (xdotool), at the places AT-SPI gives; what happens
is read back through AT-SPI.

Usage (inside the session that tests/desktop/check-desktop sets up):
    /usr/bin/python3 tests/desktop/desktop_session.py CHECK PROGRAM
CHECK is one of the names in CHECKS. Each run starts its own copy of the program, prints
one "FAIL: ..." line per fault found and goes on where it can; exits 1 on any fault."""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from accessibility_tree import (ABOUT_ITEM, ABOUT_TITLE, DRAW_ITEM, DRAW_TITLE, GRAPH_NAME, INTRO_ITEM, INTRO_TITLE,
                                PRACTICE_ITEM, PRACTICE_TITLE, TEXT_ROLES, Missing, children, describe, find, menu_item,
                                press, pump, showing, shown, wait_for, walk)
from lesson import INTRO, LANGUAGE, LESSON, PRODUCT, SKETCHES, tr
from screen_pixels import Screen

EFFECT_SECONDS = 3  # for the answer to one click or key
CONTROL_ROLES = TEXT_ROLES + (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON)

Q1 = tr(INTRO["questions"]["1"])
END_OF_INTRODUCTION = tr(INTRO["end"])
# The windows and menu items in the language under test (the English fixture's by default).
INTRO_TITLE, PRACTICE_TITLE, DRAW_TITLE, ABOUT_TITLE = tr(INTRO_TITLE), tr(PRACTICE_TITLE), tr(DRAW_TITLE), tr(ABOUT_TITLE)
INTRO_ITEM, PRACTICE_ITEM, DRAW_ITEM, ABOUT_ITEM = tr(INTRO_ITEM), tr(PRACTICE_ITEM), tr(DRAW_ITEM), tr(ABOUT_ITEM)
WELCOME_TITLE = tr(PRODUCT["welcomeCaption"])
RIGHT, WHICH_GRAPH = tr("Right!"), tr("Which graph?")
NEXT_PROBLEM, REVIEW_MISSED = tr("Next Problem"), tr("Review Missed Problems")
# How each wrong pick's message starts, by the number picked: its first line.
WRONG_STARTS = {digit: {tr(f"Graph {{number}}{first}\n{second}", number=digit).split("\n")[0]
                        for problem in LESSON["problems"] for first, second in problem["messages"].values()}
                for digit in "123"}


class Session:
    """One run of the program, and the faults found in it."""

    def __init__(self, program, platform, args=()):
        self.faults = []
        self.log = os.path.join(os.environ["XDG_RUNTIME_DIR"], "program.log")
        # The language under test reaches the program as the system's language.
        language = {} if LANGUAGE == "en" else {"LANGUAGE": LANGUAGE}
        env = dict(os.environ, **language, QT_QPA_PLATFORM=platform, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        with open(self.log, "a") as log:
            self.log_start = log.tell()
            self.process = subprocess.Popen([program, *args], env=env, stderr=log, stdout=log)
        desktop = pyatspi.Registry.getDesktop(0)
        self.app = wait_for("the program on the accessibility bus", lambda: next(
            (a for a in children(desktop) if a.get_process_id() == self.process.pid), None), seconds=20)
        if args:  # no windows: a dialog of its own
            return
        self.main = wait_for("the main window 'Curvata'", lambda: next(
            # with a maximised child window the title reads "Curvata - [<child's title>]"
            (c for c in children(self.app) if c.getRole() == pyatspi.ROLE_FRAME and showing(c)
             and (c.name == "Curvata" or c.name.startswith("Curvata - ["))), None))
        if "SCREEN" in os.environ:
            self.expect_maximised()
        self.workspace = wait_for("the main window's workspace", lambda: next(
            (a for a in shown(self.main, pyatspi.ROLE_LAYERED_PANE)), None))
        self.child(WELCOME_TITLE)

    def expect_maximised(self):
        """The main window opens maximised. Now and then openbox leaves it at Qt's default
        size; then it is maximised by a double click on its title bar, so the checks can go on."""
        width = int(os.environ["SCREEN"].split("x")[0])
        try:
            wait_for("the main window maximised", lambda: extents(self.main)[2] == width, 5)
        except Missing:
            x, y, w, _ = extents(self.main)
            self.fail(f"the main window did not open maximised: it lies at {extents(self.main)}")
            xdotool("mousemove", str(x + w // 2), str(max(y - 8, 0)), "click", "--repeat", "2", "1")
            wait_for("the main window maximised by a double click on its title bar",
                     lambda: extents(self.main)[2] == width)

    def printed(self):
        """What this run of the program printed."""
        with open(self.log) as log:
            log.seek(self.log_start)
            return log.read()

    def expect_exit(self, how):
        """The program ends, with status 0, after how."""
        try:
            status = self.process.wait(EFFECT_SECONDS)
            if status != 0:
                self.fail(f"the program ended with status {status} after {how}")
        except subprocess.TimeoutExpired:
            self.fail(f"{how} did not end the program")

    def fail(self, message, key=None):
        """Records a fault once: again at another place (key), it is not printed again."""
        key = key or message
        if key not in self.faults:
            self.faults.append(key)
            print(f"FAIL: {message}", flush=True)

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()

    # --- windows

    def find_child(self, title):
        # Qt calls a child window that reaches past the workspace not showing, but its contents showing.
        return next((a for a in children(self.workspace) if a.getRole() == pyatspi.ROLE_FRAME and a.name == title
                     and (showing(a) or any(showing(c) for c in children(a)))), None)

    def child(self, title, seconds=10):
        """The open child window of that title."""
        return wait_for(f"a window {title!r}", lambda: self.find_child(title), seconds)

    def has_child(self, title):
        return self.find_child(title) is not None

    def about(self):
        return next((c for c in children(self.app) if c.name == ABOUT_TITLE and showing(c)), None)

    def open_exercise(self, item, title):
        press(menu_item(self.main, item))
        return self.child(title)

    def open_about(self):
        press(menu_item(self.main, ABOUT_ITEM), opens_modal=True)
        return wait_for(f"the window {ABOUT_TITLE!r}", self.about)

    def expect_gone(self, what, probe, seconds=EFFECT_SECONDS):
        """Records a fault unless probe turns false in time; returns whether it did."""
        try:
            wait_for(what, lambda: not probe(), seconds)
            return True
        except Missing:
            self.fail(f"{what}: still there after {seconds} s")
            return False


# --- real input

def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10)


def keys(*names):
    # the delay lets a menu open before the next key
    xdotool("key", "--delay", "100", *names)


def extents(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def center(acc):
    x, y, w, h = extents(acc)
    return x + w // 2, y + h // 2


def click(acc, point=None):
    x, y = point or center(acc)
    # mousemove --sync waits forever when the pointer is there already
    xdotool("mousemove", str(x), str(y), "sleep", "0.1", "click", "1")


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def active_window_name():
    done = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True, timeout=10)
    return done.stdout.strip()


def labels_named(window, text):
    return [a for a in shown(window, TEXT_ROLES) if a.name == text]


def shows(text):
    return lambda window: bool(labels_named(window, text))


def overlap(a, b):
    x, y = max(a[0], b[0]), max(a[1], b[1])
    w, h = min(a[0] + a[2], b[0] + b[2]) - x, min(a[1] + a[3], b[1] + b[3]) - y
    return (x, y, w, h) if w > 0 and h > 0 else None


def aim(window, target):
    """Where to click target: the center of its part that another showing control overlaps,
    if any, as that part is where a control drawn over it would take the click; else its center."""
    box = extents(target)
    for other in shown(window):
        if other.getRole() in CONTROL_ROLES and not other == target:
            common = overlap(box, extents(other))
            if common:
                x, y, w, h = common
                return (x + w // 2, y + h // 2), other
    return center(target), None


# --- the exercise window

def client_area(window):
    return next(c for c in children(window) if c.getRole() == pyatspi.ROLE_FILLER)


def check_fit(session, window, where):
    """Every showing label, button and option must lie wholly in the window's client area."""
    form = extents(client_area(window))
    for acc in shown(window):
        if acc.getRole() in CONTROL_ROLES and not inside(extents(acc), form):
            session.fail(f"{where}: {describe(acc)} at {extents(acc)} is not wholly inside the window's "
                         f"client area {form}", key=describe(acc))


def number(digit, place):
    """The showing number label digit under the graph or on it (the lowest or the highest one)."""
    def find_it(window):
        found = sorted(labels_named(window, digit), key=lambda a: extents(a)[1])
        return (found[-1] if place == "under" else found[0]) if found else None
    return find_it


def control(role, name):
    return lambda window: next((a for a in shown(window, role) if a.name == name), None)


CONTINUE = control(pyatspi.ROLE_PUSH_BUTTON, tr("Continue"))


def option(name):
    return control(pyatspi.ROLE_RADIO_BUTTON, name)


def click_for(session, window, what, target, effect, fallback, where):
    """Clicks target where it shows, checks effect; after a click without it records a fault
    and tries fallback (keys or an AT-SPI action), so that the checks can go on."""
    acc = wait_for(f"{where}: {what} showing", lambda: target(window), EFFECT_SECONDS)
    if effect(window):
        raise Missing(f"{where}: the effect of {what} shows before it is clicked")
    point, other = aim(window, acc)
    click(acc, point)
    try:
        wait_for(what, lambda: effect(window), EFFECT_SECONDS)
    except Missing:
        session.fail(f"{where}: a mouse click on {describe(acc)} at {point} had no effect"
                     + (f"; {describe(other)} overlaps it there" if other else ""))
        fallback(acc)
        wait_for(f"{where}: the effect of {what} even without the mouse", lambda: effect(window))
    check_fit(session, window, where)


def by_key(name):
    return lambda acc: keys(name)


def by_action(acc):
    press(acc)


def key_for_number(acc):
    keys(acc.name)


# What to click in the introduction, and the text that shows after it.
INTRODUCTION = [
    ("Shorter", option(tr("Shorter")), shows(tr(INTRO["shorter"])), by_action),
    ("Taller", option(tr("Taller")), shows(tr(INTRO["taller"])), by_action),
    ("Continue after Taller", CONTINUE, shows(Q1), by_key("Return")),
    ("2 under the graph", number("2", "under"), shows(tr(INTRO["question1Wrong"])),
     key_for_number),
    ("1 on the graph", number("1", "on"), shows(tr(INTRO["question1Right"])), key_for_number),
    ("Continue after question 1", CONTINUE, shows(tr(INTRO["questions"]["2"])),
     by_key("Return")),
    ("1 on the graph", number("1", "on"), shows(tr(INTRO["question2Wrong"]["1"])), key_for_number),
    ("2 under the graph", number("2", "under"), shows(tr(INTRO["question2Wrong"]["2"])),
     key_for_number),
    ("3 under the graph", number("3", "under"), shows(RIGHT), key_for_number),
    ("Continue after question 2", CONTINUE,
     shows(tr(INTRO["speedGraph"])), by_key("Return")),
    ("Continue on the speed graph", CONTINUE, shows(tr(INTRO["questions"]["3"])),
     by_key("Return")),
    ("1 under the graph", number("1", "under"), shows(tr(INTRO["partWrong"]["1"])), key_for_number),
    ("3 on the graph", number("3", "on"), shows(RIGHT), key_for_number),
    ("Continue after question 3", CONTINUE, shows(tr(INTRO["questions"]["4"])),
     by_key("Return")),
    ("2 on the graph", number("2", "on"), shows(tr(INTRO["question4Right"])),
     key_for_number),
    ("Continue after question 4", CONTINUE, shows(tr(INTRO["questions"]["5"])),
     by_key("Return")),
    ("3 under the graph", number("3", "under"), shows(tr(INTRO["partWrong"]["3"])), key_for_number),
    ("1 on the graph", number("1", "on"), shows(END_OF_INTRODUCTION), key_for_number),
    ("Continue at the end", CONTINUE, lambda window: window.name == PRACTICE_TITLE and shows(WHICH_GRAPH)(window),
     by_key("Return")),
]


def check_introduction(session):
    window = session.open_exercise(INTRO_ITEM, INTRO_TITLE)
    check_fit(session, window, "introduction, first graph")
    for step, (what, target, effect, fallback) in enumerate(INTRODUCTION, 1):
        click_for(session, window, what, target, effect, fallback, f"introduction, click {step} ({what})")


def verdict(window, digit):
    """'right', 'wrong' or None after picking digit in a practice problem."""
    if shows(RIGHT)(window):
        return "right"
    if any(a.name.startswith(start) for a in shown(window, TEXT_ROLES) for start in WRONG_STARTS[digit]):
        return "wrong"
    return None


def check_practice(session):
    """Plays a whole pass with at least one miss, answering by keys and pressing Next Problem
    and Review Missed Problems with the mouse where they show."""
    window = session.open_exercise(PRACTICE_ITEM, PRACTICE_TITLE)
    missed = False
    for problem in range(1, 21):
        where = f"practice problem {problem}"
        wait_for(f"{where}: {WHICH_GRAPH!r}", lambda: shows(WHICH_GRAPH)(window))
        check_fit(session, window, where)
        for digit in "123":
            keys(digit)
            result = wait_for(f"{where}: an answer to the key {digit}", lambda: verdict(window, digit))
            check_fit(session, window, where)
            if result == "right":
                break
            missed = True
        next_problem = control(pyatspi.ROLE_PUSH_BUTTON, NEXT_PROBLEM)
        review = control(pyatspi.ROLE_PUSH_BUTTON, REVIEW_MISSED)
        button = wait_for(f"{where}: Next Problem or Review Missed Problems after the right pick",
                          lambda: next_problem(window) or review(window))
        if button.name == REVIEW_MISSED and problem < 20:
            raise Missing(f"{where}: Review Missed Problems shows before the pass is over")
        if button.name == NEXT_PROBLEM and problem == 20:
            raise Missing("Next Problem shows after the 20th problem")
        if problem == 20 and not missed:
            raise Missing("no miss in the whole pass, so no review to check")
        click_for(session, window, button.name, control(pyatspi.ROLE_PUSH_BUTTON, button.name),
                  lambda w: not shows(RIGHT)(w) and shows(WHICH_GRAPH)(w), by_key("Return"),
                  f"{where}, {button.name}")


def check_draw(session):
    """Draws the first story's graph with the mouse, held down and moved through the X server, and
    presses Check: the verdict is "Right!"."""
    window = session.open_exercise(DRAW_ITEM, DRAW_TITLE)
    check_fit(session, window, "the first story")
    stories = {tr(p["story"]): p["number"] for p in LESSON["problems"]}
    story = wait_for("the first story", lambda: next((stories[a.name] for a in shown(window, TEXT_ROLES)
                                                     if a.name in stories), None))
    frame = LESSON["frames"]["large"]
    x0, y0, _, _ = extents(client_area(window))

    def at(place, height):
        return (str(round(x0 + frame["originX"] + frame["width"] * place / 100)),
                str(round(y0 + frame["originY"] - frame["height"] * height / 100)))

    points = SKETCHES[str(story)]
    xdotool("mousemove", *at(*points[0]), "sleep", "0.1", "mousedown", "1")
    for (p0, h0), (p1, h1) in zip(points, points[1:]):
        for step in range(1, 11):
            xdotool("mousemove", *at(p0 + (p1 - p0) * step / 10, h0 + (h1 - h0) * step / 10))
    xdotool("mouseup", "1")
    check = control(pyatspi.ROLE_PUSH_BUTTON, tr("Check"))(window)
    if check is None:
        raise Missing("no Check button with the story")
    click(check)
    try:
        wait_for(f"{RIGHT!r} after the first story's graph is drawn and checked", lambda: shows(RIGHT)(window),
                 EFFECT_SECONDS)
    except Missing as missing:
        session.fail(str(missing))


def check_menus(session):
    """The menus by their access keys."""
    for menu_keys, title in ((("alt+p", "i"), INTRO_TITLE), (("alt+p", "p"), PRACTICE_TITLE),
                             (("alt+p", "d"), DRAW_TITLE)):
        keys(*menu_keys)
        try:
            session.child(title, EFFECT_SECONDS)
        except Missing:
            session.fail(f"{' then '.join(menu_keys)} did not open {title!r}")
            continue
        keys("alt+f", "c")
        session.expect_gone(f"the window {title!r} after alt+f then c", lambda: session.has_child(title))
    # About Curvata has no access key: it is the last item, one Up from the first.
    keys("alt+p", "Up", "Return")
    try:
        wait_for("About after alt+p, Up, Enter", session.about, EFFECT_SECONDS)
        keys("Return")
        session.expect_gone("About after Enter", session.about)
    except Missing:
        session.fail("alt+p, Up, Enter did not open About")
    keys("alt+f", "x")
    session.expect_exit("alt+f then x")


def check_close_key(session):
    """Ctrl+W as a key, with the welcome window and with the exercise window active."""
    for title, item in ((WELCOME_TITLE, None), (PRACTICE_TITLE, PRACTICE_ITEM)):
        if item:
            session.open_exercise(item, title)
        keys("ctrl+w")
        session.expect_gone(f"the window {title!r} after Ctrl+W", lambda: session.has_child(title))
    for line in session.printed().splitlines():
        if "Ambiguous shortcut" in line:
            print(f"  the program printed: {line}")


def check_about(session):
    """About ends by OK, Enter and its close box, comes back from a minimise, and stays while
    another application is active."""
    def by_ok(about):
        click(find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))

    def by_close_box(about):
        xdotool("search", "--name", "^About", "windowactivate", "--sync")
        keys("alt+F4")

    for how, close in (("a mouse click on OK", by_ok), ("Enter", lambda about: keys("Return")),
                       ("its close box (the window manager's alt+F4)", by_close_box)):
        about = session.open_about()
        close(about)
        if not session.expect_gone(f"About after {how}", session.about):
            press(find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
            wait_for("About to close after its OK action", lambda: not session.about())
    # The window manager may offer a minimise for the modal window: the program must not vanish.
    session.open_about()
    xdotool("search", "--name", "^About", "windowminimize")
    time.sleep(1)
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^(About|Curvata)"],
                           capture_output=True, text=True).stdout.split()
    if len(shown) < 2:
        session.fail("minimising About hid the program")
    xdotool("search", "--name", "^About", "windowactivate", "--sync")
    keys("Return")
    session.expect_gone("About after a minimise and Enter", session.about)
    session.open_about()
    other = subprocess.Popen(["xmessage", "-title", "other-application", "another application"],
                             stderr=subprocess.DEVNULL)
    try:
        xdotool("search", "--sync", "--name", "^other-application$", "windowactivate", "--sync")
        time.sleep(1)
        if session.about() is None:
            session.fail("About closed when another application's window became active")
            return
        xdotool("search", "--name", "^About", "windowactivate", "--sync")
        time.sleep(0.5)
        if session.about() is None:
            session.fail("About closed when activated again after another application")
            return
        keys("Return")
        session.expect_gone("About after Enter, back from another application", session.about)
    finally:
        other.kill()
        other.wait()


WHEEL = {"up": "4", "down": "5", "left": "6", "right": "7"}  # X buttons


def unreachable(controls, area, over):
    """The controls of which some edge never comes into area, while the mouse wheel turns over
    the point over: left, up, right, down, left again, so the view visits every corner."""
    seen = [set() for _ in controls]

    def look():
        ax, ay, aw, ah = area
        for edges, acc in zip(seen, controls):
            x, y, w, h = extents(acc)
            edges.update(edge for edge, within in (("left", ax <= x < ax + aw), ("right", ax < x + w <= ax + aw),
                                                   ("top", ay <= y < ay + ah), ("bottom", ay < y + h <= ay + ah))
                         if within)
    look()
    for direction in ("left", "up", "right", "down", "left"):
        if all(len(edges) == 4 for edges in seen):
            break
        xdotool("mousemove", str(over[0]), str(over[1]), "click", "--repeat", "12", "--delay", "20", WHEEL[direction])
        time.sleep(0.3)
        look()
    return [f"{describe(acc)} (at {extents(acc)}, its {', '.join(sorted({'left', 'right', 'top', 'bottom'} - edges))}"
            " never showing)" for edges, acc in zip(seen, controls) if len(edges) < 4]


def check_reach(session):
    """Every control of the welcome and exercise windows, and About's OK, can be brought into
    view, scrolling where need be."""
    area = extents(session.workspace)

    def check_window(window, where):
        controls = [a for a in shown(window) if a.getRole() in CONTROL_ROLES]
        for fault in unreachable(controls, area, center(session.workspace)):
            session.fail(f"{where}: in the workspace {area}, {fault}")
    check_window(session.child(WELCOME_TITLE), "welcome window")
    window = session.open_exercise(INTRO_ITEM, INTRO_TITLE)
    press(wait_for("the option Taller", lambda: option(tr("Taller"))(window)))
    wait_for("Continue after Taller", lambda: CONTINUE(window))
    check_window(window, "introduction after Taller")
    about = session.open_about()
    screen = (0, 0) + tuple(int(n) for n in os.environ["SCREEN"].split("x"))
    ok = find(about, pyatspi.ROLE_PUSH_BUTTON, "OK")
    for fault in unreachable([ok], screen, center(about)):
        session.fail(f"About: on the screen {screen}, {fault}")
    press(ok)


SCROLL_BAR = 14  # pixels: the width of Qt's scroll bars in the style the checks run
EDGE = 3  # pixels along a view's edge where a text's strokes show that the edge cuts it
DIGIT = 10  # pixels: a number's digit, at least as wide as the checks ask to see


def workspace_view(session, window):
    """The part of the workspace that shows its windows: without the scroll bars that the child
    window's size brings (AT-SPI does not show them)."""
    x, y, w, h = extents(session.workspace)
    _, _, fw, fh = extents(window)
    across = fw > w
    down = fh > h - (SCROLL_BAR if across else 0)
    across = across or (down and fw > w - SCROLL_BAR)
    return x, y, w - (SCROLL_BAR if down else 0), h - (SCROLL_BAR if across else 0)


def graph_edge(window):
    """Where the vertical axis stands across the screen: the frame's origin, in the window's layout."""
    fx, _, fw, _ = extents(client_area(window))
    small = fw > 800  # the small layout's client area is 12660 twips wide, the large one's 11475
    frame = LESSON["frames"]["small" if small else "large"]
    unit = 12660 / 850 / 15 if small else 1  # pixels per drawing unit across
    return fx + round(frame["originX"] * unit)


def cut_at_edge(screen, box, view):
    """Whether the view's left or right edge runs through box where a stroke of its text shows."""
    x, y, w, h = box
    vx, vy, vw, vh = view
    rows = range(max(y, vy), min(y + h, vy + vh))
    edges = [range(vx, vx + EDGE)] if x < vx < x + w else []
    edges += [range(vx + vw - EDGE, vx + vw)] if x < vx + vw < x + w else []
    return any(screen.ink_in(columns, rows) for columns in edges)


def across(box):
    return box[0], box[0] + box[2]


def check_in_view(session, window, where):
    """Where the exercise window is wider than the view: the vertical axis, its caption and every
    number's digit inside the view across; no button's caption cut by the view's edge, nor any text when
    the texts and the buttons fit in the view together."""
    time.sleep(0.5)  # the view follows an action once its state is on the screen
    pump()
    view = workspace_view(session, window)
    left, right = across(view)
    axis = graph_edge(window)
    if not left <= axis < right:
        session.fail(f"{where}: the vertical axis at x={axis} is outside the view {view}")
    name = GRAPH_NAME.fullmatch(client_area(window).name)
    captions = [a for a in shown(window, TEXT_ROLES) if name and a.name == name.group(1) and extents(a)[2] < 40]
    if not captions:
        session.fail(f"{where}: no vertical axis caption shows")
    controls = [a for a in shown(window) if a.getRole() in CONTROL_ROLES]
    numbers = [a for a in controls if a.name in ("1", "2", "3")]
    for acc in captions + numbers:
        lo, hi = across(extents(acc))
        if acc in numbers:  # the digit, in the middle of its box
            lo, hi = (lo + hi - DIGIT) // 2, (lo + hi + DIGIT) // 2
        if not left <= lo < hi <= right:
            session.fail(f"{where}: {describe(acc)} at {extents(acc)} is not wholly inside the view {view} across")
    screen = Screen()
    texts = [a for a in controls if a not in numbers + captions]
    spans = [across(extents(a)) for a in texts]
    all_fit = max(hi for _, hi in spans) - min(lo for lo, _ in spans) <= right - left
    for acc in texts:
        if (all_fit or acc.getRole() not in TEXT_ROLES) and cut_at_edge(screen, extents(acc), view):
            session.fail(f"{where}: the view's edge cuts {describe(acc)} at {extents(acc)} (view {view})")


def check_view(session):
    """The first screen of each program and every step after it, in a view narrower than the window."""
    window = session.open_exercise(INTRO_ITEM, INTRO_TITLE)
    check_in_view(session, window, "introduction, first screen")
    for step, (what, target, effect, act) in enumerate(INTRODUCTION, 1):
        act(wait_for(f"introduction: {what}", lambda: target(window)))
        wait_for(f"introduction: the effect of {what}", lambda: effect(window))
        check_in_view(session, window, f"introduction, step {step} ({what})")
    keys("ctrl+w")
    session.expect_gone("the practice after Ctrl+W", lambda: session.has_child(PRACTICE_TITLE))
    window = session.open_exercise(PRACTICE_ITEM, PRACTICE_TITLE)
    for problem in range(1, 4):
        wait_for(f"practice problem {problem}", lambda: shows(WHICH_GRAPH)(window))
        check_in_view(session, window, f"practice problem {problem}")
        for digit in "123":
            keys(digit)
            result = wait_for(f"practice problem {problem}: an answer to {digit}", lambda: verdict(window, digit))
            check_in_view(session, window, f"practice problem {problem}, after {digit}")
            if result == "right":
                break
        keys("Return")
    keys("ctrl+w")
    session.expect_gone("the practice after Ctrl+W", lambda: session.has_child(PRACTICE_TITLE))
    window = session.open_exercise(DRAW_ITEM, DRAW_TITLE)
    next_story = control(pyatspi.ROLE_PUSH_BUTTON, tr("Next Story"))
    for story in range(1, 3):
        check_in_view(session, window, f"story {story}")
        keys("Return")  # Check with nothing drawn: a message says what to do
        wait_for(f"story {story}: a message after Check", lambda: any(
            a.getRole() == pyatspi.ROLE_NOTIFICATION and a.name and a.name not in (tr(p["story"]) for p in LESSON["problems"])
            for a in shown(window, TEXT_ROLES)))
        check_in_view(session, window, f"story {story}, Check with nothing drawn")
        keys(*["Right"] * 30, "Return")  # a level line across the graph: judged
        wait_for(f"story {story}: Next Story after a check", lambda: next_story(window))
        check_in_view(session, window, f"story {story}, after its check")
        keys("Return")
        wait_for(f"story {story + 1}", lambda: not next_story(window))


class Events:
    """Records what a screen reader hears about: name changes, showing and focus changes,
    announcements; with the source's role and whether it is a live region."""
    KINDS = ("object:property-change:accessible-name", "object:state-changed:showing",
             "object:state-changed:focused", "object:announcement")

    def __init__(self):
        self.heard = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self._record, kind)

    def _record(self, event):
        source = event.source
        try:
            attributes = dict(a.split(":", 1) for a in source.getAttributes() if ":" in a) if source else {}
            role = source.getRole() if source else None
            role_name = source.getRoleName() if source else "?"
            name = source.name if source else ""
        except GLib.Error:
            return
        live = (role in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT)
                or attributes.get("live", attributes.get("container-live")) in ("polite", "assertive"))
        text = str(event.any_data) if event.type.startswith("object:announcement") else name
        self.heard.append((event.type, event.detail1, role_name, text, live))

    def clear(self):
        pump()
        self.heard.clear()

    def spoken(self, text):
        """Whether a screen reader would speak text: announced, focused, or a live region's change."""
        def speaks(kind, detail, role, said, live):
            if said != text:
                return False
            if kind.startswith("object:announcement"):
                return True
            if kind.startswith("object:state-changed:focused"):
                return detail == 1
            return live and (kind.startswith("object:property-change") or detail == 1)
        return any(speaks(*h) for h in self.heard)


def check_screen_reader(session):
    welcome = session.child(WELCOME_TITLE)
    for label in shown(welcome, TEXT_ROLES):
        if label.name != label.name.strip():
            session.fail(f"the welcome window's {describe(label)} has stray blanks around its name")
    events = Events()
    window = session.open_exercise(PRACTICE_ITEM, PRACTICE_TITLE)
    graph = wait_for("the graph", lambda: next((a for a in shown(window) if GRAPH_NAME.fullmatch(a.name)), None))
    vertical = GRAPH_NAME.fullmatch(graph.name).group(1)
    captions = [a for a in shown(window) if a.name == vertical]
    if not any(a.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE) for a in captions):
        session.fail(f"the vertical axis caption {vertical!r} reads as "
                     f"{', '.join(describe(a) for a in captions) or 'nothing'}, not as a label or an image")
    for _ in range(8):  # problems, until one gets a wrong pick before the right one
        for digit in "123":
            events.clear()
            keys(digit)
            result = wait_for(f"an answer to the key {digit}", lambda: verdict(window, digit), EFFECT_SECONDS)
            time.sleep(0.5)
            pump()
            messages = [RIGHT] if result == "right" else [
                a.name for a in shown(window, TEXT_ROLES) if any(a.name.startswith(s) for s in WRONG_STARTS[digit])]
            for message in messages:
                if not events.spoken(message):
                    heard = [f"{kind}({detail}) on a {role}{' live region' if live else ''}"
                             for kind, detail, role, said, live in events.heard if said == message]
                    session.fail(f"the message {message!r} is not announced: no announcement, focus or "
                                 f"live-region event; the events about it: {heard or 'none'}")
            if result == "right":
                break
        if digit != "1":
            empty = [a for a in shown(window, TEXT_ROLES) if not a.name.strip()]
            if empty:
                session.fail(f"after a right pick that followed a wrong one, {len(empty)} empty label(s) show: "
                             + ", ".join(f"{describe(a)} at {extents(a)}" for a in empty))
            return
        press(wait_for("Next Problem", lambda: control(pyatspi.ROLE_PUSH_BUTTON, NEXT_PROBLEM)(window)))
        wait_for("the next problem", lambda: not shows(RIGHT)(window))
    raise Missing("no wrong pick in 8 problems")


def check_fixed_border(session):
    """Dragging the corner of the welcome and the exercise window leaves their size."""
    for title, item in ((WELCOME_TITLE, None), (PRACTICE_TITLE, PRACTICE_ITEM)):
        window = session.open_exercise(item, title) if item else session.child(title)
        before = extents(window)
        x, y, w, h = before
        xdotool("mousemove", str(x + w - 2), str(y + h - 2), "sleep", "0.2", "mousedown", "1",
                "sleep", "0.2", "mousemove", str(x + w + 40), str(y + h + 40), "sleep", "0.2", "mouseup", "1")
        time.sleep(0.5)
        if extents(window)[2:] != before[2:]:
            session.fail(f"the window {title!r} went from {before} to {extents(window)} by a drag of its corner")


CRASH = re.compile(r"crash|segmentation|abort|fatal|terminate called|core dumped", re.IGNORECASE)


def check_wayland(session):
    """Starts, shows the welcome window, opens the introduction, ends by File > Exit."""
    session.open_exercise(INTRO_ITEM, INTRO_TITLE)
    press(menu_item(session.main, "Exit"), opens_modal=True)
    session.expect_exit("File > Exit")
    printed = session.printed()
    print("  the program printed: " + (printed.strip().replace("\n", "\n  ") or "nothing"))
    if CRASH.search(printed):
        session.fail("the program printed a crash")


def maps_sound_system(process):
    """Whether the program has mapped the sound system (Qt Multimedia), which its sound plugin brings."""
    with open(f"/proc/{process.pid}/maps", encoding="utf-8") as maps:
        return "libQt6Multimedia" in maps.read()


def check_listening(session):
    """Alt with a digit's key plays a graph (on a machine without sound, nothing) and answers
    nothing, nor does Escape; the program goes on. The sound plugin, found where the program is
    installed, is loaded by the first listening key and not before."""
    window = session.open_exercise(PRACTICE_ITEM, PRACTICE_TITLE)
    wait_for(f"practice: {WHICH_GRAPH!r}", lambda: shows(WHICH_GRAPH)(window))
    if maps_sound_system(session.process):
        session.fail("the sound system is mapped before any tone was asked for")
    before = sorted(a.name for a in shown(window, TEXT_ROLES))
    keys("alt+1", "alt+2", "alt+3", "Escape", "alt+ampersand")
    time.sleep(1)
    pump()
    if session.process.poll() is not None:
        raise Missing(f"the program ended after the listening keys: {session.printed()[-400:]}")
    if not maps_sound_system(session.process):
        session.fail("alt+1 did not load the sound plugin")
    now = sorted(a.name for a in shown(window, TEXT_ROLES))
    if now != before:
        session.fail(f"the listening keys changed the window: {before!r} became {now!r}")
    keys("1", "2", "3")
    wait_for("the digits still answer", lambda: verdict(window, "1") or verdict(window, "2") or verdict(window, "3"))


def check_worksheet_dialog(session):
    """The desktop entry's Make a worksheet…, as a teacher uses it: the dialog's file type set to
    draw pages by a click and a key, a name typed and Enter; the message says where the sheet went,
    OK ends the program, and the file holds draw pages with their key."""
    dialog = wait_for("the save dialog", lambda: next((c for c in children(session.app)
                                                      if c.name == tr("Make a worksheet") and showing(c)), None))
    draw = tr("Draw the graph of each story") + " (*.pdf)"
    types = wait_for("the file types", lambda: next((a for a in walk(dialog) if a.getRole() == pyatspi.ROLE_COMBO_BOX
                                                     and find(a, pyatspi.ROLE_LIST_ITEM, draw) is not None), None))
    # The dialog opens in the file name field.
    name = wait_for("the file name field", lambda: next((a for a in walk(dialog) if a.getRole() == pyatspi.ROLE_TEXT
                                                         and a.getState().contains(pyatspi.STATE_FOCUSED)), None))
    # The list opens on the first type; the second is the draw pages.
    click(types)
    time.sleep(0.5)
    keys("Down", "Return")
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], f"draw-sheet-{LANGUAGE}.pdf")
    click(name)
    keys("ctrl+a")
    xdotool("type", "--delay", "20", path)
    keys("Return")
    told = tr("The worksheet and its answer key were written to {file}.", file=path)
    wait_for(f"the message {told!r}", lambda: any(a.name == told for c in children(session.app) for a in walk(c)))
    keys("Return")
    session.expect_exit("OK on the message")
    text = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True, timeout=30).stdout
    for words in (tr("Draw the graph of each story"), tr("Answer key")):
        if words not in text:
            session.fail(f"the sheet made by the dialog has no {words!r}")


CHECKS = {  # name: the Qt platform, the check
    "menus": ("xcb", check_menus),
    "close-key": ("xcb", check_close_key),
    "introduction": ("xcb", check_introduction),
    "practice": ("xcb", check_practice),
    "draw": ("xcb", check_draw),
    "about": ("xcb", check_about),
    "reach": ("xcb", check_reach),
    "view": ("xcb", check_view),
    "fixed-border": ("xcb", check_fixed_border),
    "screen-reader": ("xcb", check_screen_reader),
    "listening": ("xcb", check_listening),
    "wayland": ("wayland", check_wayland),
    "worksheet-dialog": ("xcb", check_worksheet_dialog),
}
ARGUMENTS = {"worksheet-dialog": ("--make-worksheet",)}  # the program's, where a check needs some


def main(check, program):
    session = None
    try:
        platform, run = CHECKS[check]
        session = Session(program, platform, ARGUMENTS.get(check, ()))
        run(session)
    except Missing as missing:
        print(f"FAIL: {missing} (the check {check!r} could not go on)", flush=True)
        return 1
    except GLib.Error as error:
        print(f"FAIL: an AT-SPI call failed: {error.message} (the check {check!r} could not go on)", flush=True)
        return 1
    except subprocess.SubprocessError as error:
        print(f"FAIL: {error} (the check {check!r} could not go on)", flush=True)
        return 1
    finally:
        if session:
            session.end()
    return 1 if session.faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
