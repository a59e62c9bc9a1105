"""Reads the running Curvata through AT-SPI, as a screen reader does, and checks
that every text the student sees is there: the menus, the welcome and About
windows, a practice problem before and after a wrong pick, and the first
question of the introduction before and after an answer.

Run by tests/desktop/check-accessibility, which starts the program and the buses.
Prints the part of the tree it checked; exits 1 with the first missing item."""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

from lesson import INTRO, LESSON, PRODUCT  # noqa: E402

WAIT_SECONDS = 10  # for any one thing to appear
ATSPI_TIMEOUTS = (800, 15000)  # libatspi's own: per call, and grace after an application starts

MENUS = LESSON["menus"]
INTRO_ITEM, PRACTICE_ITEM, DRAW_ITEM, ABOUT_ITEM = MENUS["Programs"]
WELCOME_TEXTS = [PRODUCT["name"], PRODUCT["notice"].lstrip(), PRODUCT["chooseMenu"]]
ABOUT_TITLE = PRODUCT["aboutCaption"]
ABOUT_TEXTS = [
    ABOUT_TITLE,
    re.compile(re.escape(PRODUCT["versionLine"]) + r"\d+\.\d+" + re.escape(PRODUCT["notice"])),
    PRODUCT["contact"],
    PRODUCT["history"],
    PRODUCT["thanks"],
]
PRACTICE_TITLE = LESSON["captions"]["practice"]
INTRO_TITLE = LESSON["captions"]["introduction"]
DRAW_TITLE = LESSON["captions"]["draw"]
GRAPH_NAME = re.compile(r"Graph of (.+) against (.+)")
CURVES = LESSON["curveDescriptions"]


class Missing(Exception):
    pass


def children(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(acc):
    yield acc
    for child in children(acc):
        yield from walk(child)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


# Texts the student reads: plain labels, and the messages that are announced as they show.
TEXT_ROLES = (pyatspi.ROLE_LABEL, pyatspi.ROLE_NOTIFICATION)


def shown(acc, role=None):
    """The showing objects under acc, of one role (or a tuple of roles) if given."""
    roles = role if isinstance(role, tuple) else (role,)
    return [a for a in walk(acc) if showing(a) and (role is None or a.getRole() in roles)]


def describe(acc):
    text = f"[{acc.getRoleName()}] {acc.name!r}"
    return text + (f" description={acc.description!r}" if acc.description else "")


def print_tree(acc, title, hidden_too=False, depth=0):
    """Prints what a screen reader can reach: the showing objects (all of them with hidden_too)."""
    if depth == 0:
        print(f"--- {title}")
    print("  " * depth + describe(acc))
    for child in children(acc):
        if hidden_too or showing(child):
            print_tree(child, title, hidden_too, depth + 1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """probe's first true answer within seconds, else Missing(what)."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = probe()
        except GLib.Error:  # an object went away while being read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Missing(what)
        time.sleep(0.1)


def matches(expected, text):
    return expected.fullmatch(text) is not None if isinstance(expected, re.Pattern) else expected == text


def expect_texts(window, expected, where):
    names = [a.name for a in shown(window, TEXT_ROLES)]
    for item in expected:
        if not any(matches(item, name) for name in names):
            shown_as = item.pattern if isinstance(item, re.Pattern) else item
            raise Missing(f"{where}: no label reads {shown_as!r} (labels: {names!r})")


def press(acc, opens_modal=False):
    """Activates acc as a screen reader's 'activate' command does. Qt answers only when
    a modal window it opens has closed, so then the answer is not awaited."""
    actions = acc.queryAction()
    if actions.nActions == 0:
        raise Missing(f"{describe(acc)} offers no action")
    if not opens_modal:
        actions.doAction(0)
        return
    Atspi.set_timeout(500, 0)
    try:
        actions.doAction(0)
    except GLib.Error:
        pass
    finally:
        Atspi.set_timeout(*ATSPI_TIMEOUTS)


def child_named(acc, role, name):
    return next((c for c in children(acc) if c.getRole() == role and c.name == name), None)


def find(acc, role, name):
    return next((a for a in walk(acc) if a.getRole() == role and a.name == name), None)


def menu_item(frame, name):
    item = find(frame, pyatspi.ROLE_MENU_ITEM, name)
    if item is None:
        raise Missing(f"no menu item {name!r}")
    return item


def check_menus(frame):
    bar = wait_for("the menu bar", lambda: next(iter(shown(frame, pyatspi.ROLE_MENU_BAR)), None))
    print_tree(bar, "menu bar", hidden_too=True)
    titles = [c.name for c in children(bar)]
    if titles != list(MENUS):
        raise Missing(f"menu bar reads {titles!r}, not {list(MENUS)!r}")
    for menu in children(bar):
        items = [a.name for a in walk(menu) if a.getRole() == pyatspi.ROLE_MENU_ITEM and a is not menu]
        if items != MENUS[menu.name]:
            raise Missing(f"menu {menu.name!r} reads {items!r}, not {MENUS[menu.name]!r}")


def check_welcome(frame):
    welcome = wait_for("the welcome window", lambda: find(frame, pyatspi.ROLE_FRAME, "Welcome"))
    print_tree(welcome, "welcome window")
    expect_texts(welcome, WELCOME_TEXTS, "welcome window")


def check_about(app, frame):
    press(menu_item(frame, ABOUT_ITEM), opens_modal=True)
    about = wait_for(
        f"a window {ABOUT_TITLE!r} after Programs > About Curvata",
        lambda: next((c for c in children(app) if c.name == ABOUT_TITLE and showing(c)), None),
    )
    print_tree(about, "About window")
    expect_texts(about, ABOUT_TEXTS, "About window")
    ok = wait_for("the About window's OK button", lambda: find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    press(ok)
    wait_for("the About window to close after OK", lambda: not any(c.name == ABOUT_TITLE for c in children(app)))


class NameChanges:
    """Records the names announced by accessible-name change events."""

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self._record, "object:property-change:accessible-name")

    def _record(self, event):
        self.names.append(event.source.name if event.source else "")

    def clear(self):
        pump()
        self.names.clear()


def graph_of(window):
    """The graph's object, whose name says what its axes show, and the two axis captions."""
    graph = next((a for a in shown(window) if GRAPH_NAME.fullmatch(a.name)), None)
    if graph is None:
        return None
    vertical, horizontal = GRAPH_NAME.fullmatch(graph.name).groups()
    return graph, vertical, horizontal


def check_graph(window):
    """Checks the graph's name against its axis captions; returns the graph and both captions."""
    graph, vertical, horizontal = wait_for('an object named "Graph of <vertical> against <horizontal>"',
                                           lambda: graph_of(window))
    names = [a.name for a in shown(graph)]
    for caption, axis in ((vertical, "vertical"), (horizontal, "horizontal")):
        if caption not in names:
            raise Missing(f"the {axis} axis caption {caption!r} of {graph.name!r} is not in the tree")
    return graph, (vertical, horizontal)


def check_problem(window):
    """Checks a practice problem waiting for its answer; returns the story."""
    graph, captions = check_graph(window)
    labels = shown(graph, TEXT_ROLES)
    numbers = [a for a in labels if a.name in ("1", "2", "3")]
    for digit in ("1", "2", "3"):
        if not any(a.name == digit for a in numbers):
            raise Missing(f"no number label {digit!r}")
    for number in numbers:
        # "Graph 1, red: " and the shape of one of the curves
        prefix = CURVES["graphs"][number.name]
        if not number.description.startswith(prefix) or number.description[len(prefix):] not in CURVES["shapes"].values():
            raise Missing(f"number label {number.name!r} is described as {number.description!r}, "
                          f"not {prefix!r} and the shape of a curve")
        actions = number.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if "Listen" not in names:
            raise Missing(f"number label {number.name!r} offers {names!r}, not the action 'Listen' that plays its graph")
    expect_texts(graph, ["Which graph?"], "practice problem")
    stories = [a.name for a in labels if a not in numbers and a.name not in ("Which graph?", *captions)]
    if len(stories) != 1 or not stories[0].strip():
        raise Missing(f"one story label expected besides the numbers and captions, found {stories!r}")
    return stories[0]


def type_key(window, character):
    """Types a character into window. Without a window manager the keys go to the
    window under the pointer, so the pointer moves onto the window first."""
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, pyatspi.MOUSE_ABS)
    pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)


def expect_announced(window, announced, what, is_it):
    """Waits for a label that is_it and for the announcement of its text; returns the text."""
    text = wait_for(what, lambda: next((a.name for a in shown(window, TEXT_ROLES) if is_it(a.name)), None))
    wait_for(f"an announcement of {text!r}", lambda: text in announced.names)
    return text


def pick_wrong(window, announced):
    """Types digits until one is a wrong pick, and checks the "no" and the message."""
    for attempt in range(8):
        story = check_problem(window)
        print_tree(window, f"practice problem {attempt + 1}: {story!r}")
        digit = "123"[attempt % 3]
        announced.clear()
        type_key(window, digit)
        verdict = wait_for(f'"no" or "Right!" after typing {digit}',
                           lambda: [a.name for a in shown(window, TEXT_ROLES) if a.name in ("no", "Right!")])
        if verdict == ["Right!"]:
            press(wait_for("the Next Problem button after a right pick",
                           lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Next Problem")))
            wait_for("the next problem", lambda: not any(a.name == "Right!" for a in shown(window)))
            continue
        if verdict != ["no"]:
            raise Missing(f"one \"no\" expected after typing {digit}, found {verdict!r}")
        message = expect_announced(window, announced, f'a message "Graph {digit} ..." after typing {digit}',
                                   lambda name: name.startswith(f"Graph {digit} "))
        if "\n" not in message:
            raise Missing(f"the message {message!r} is not two lines")
        print_tree(window, f"after the wrong pick {digit}")
        return
    raise Missing("no wrong pick in 8 problems")


def check_introduction(window, announced):
    """Checks the introduction's first question, and the answer to the option "Shorter"."""
    graph, _ = check_graph(window)
    expect_texts(graph, [INTRO["firstGraph"]], "introduction")
    options = {a.name: a for a in shown(graph, pyatspi.ROLE_RADIO_BUTTON)}
    if sorted(options) != ["Shorter", "Taller"]:
        raise Missing(f'options "Taller" and "Shorter" expected, found {sorted(options)!r}')
    print_tree(window, "introduction")
    announced.clear()
    press(options["Shorter"])
    expect_announced(window, announced, 'the answer to the option "Shorter"', lambda name: name == INTRO["shorter"])
    print_tree(window, 'introduction after "Shorter"')


def open_exercise(frame, item, title):
    press(menu_item(frame, item))
    return wait_for(f"the window {title!r} after Programs > {item}",
                    lambda: find(frame, pyatspi.ROLE_FRAME, title))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return wait_for("the application 'Curvata' on the accessibility bus",
                    lambda: next((a for a in children(desktop) if a.name == "Curvata"), None))


def main():
    try:
        app = application()
        frame = wait_for("the main window 'Curvata'", lambda: child_named(app, pyatspi.ROLE_FRAME, "Curvata"))
        check_welcome(frame)
        check_menus(frame)
        check_about(app, frame)
        announced = NameChanges()
        pick_wrong(open_exercise(frame, PRACTICE_ITEM, PRACTICE_TITLE), announced)
        press(menu_item(frame, "Close"))
        wait_for(f"the window {PRACTICE_TITLE!r} to close after File > Close",
                 lambda: find(frame, pyatspi.ROLE_FRAME, PRACTICE_TITLE) is None)
        check_introduction(open_exercise(frame, INTRO_ITEM, INTRO_TITLE), announced)
    except Missing as missing:
        print(f"MISSING: {missing}", file=sys.stderr)
        return 1
    except GLib.Error as error:
        print(f"FAILED: an AT-SPI call failed: {error.message}", file=sys.stderr)
        return 1
    print("The accessibility tree reads every text checked.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
