"""What the monkey does, decided without a desktop: the mix of actions, the steps a seed gives,
the log they are written to and read back from, and the arithmetic of the checks.

A step is an action kind and a fixed number of random numbers in [0, 1). Every step takes the
same amount from the generator whatever state the desktop is in, so one seed always gives the
same steps; the desktop then decides what each step means at the time (which window is open,
where its buttons are). That keeps a seed and a log replayable against a program whose windows
came out a little differently.
"""
import bisect
import dataclasses
import json
import random
import re

# Kinds of action, with how often a person does each (relative weights). Pointing and clicking
# dominate; closing, minimizing and a second start are rare.
WEIGHTS = {
    'move': 14,
    'hover_button': 12,
    'click_button': 13,
    'click_background': 4,
    'double_click_button': 2,
    'double_click_background': 1.5,
    'right_click_button': 2,
    'right_click_background': 2,
    'drag_background': 4,
    'key': 10,
    'page_click': 13,
    'answer_box': 7,
    'close_window': 3,
    'minimize_restore': 3,
    'second_start': 2,
    'wait': 4,
}
KINDS = tuple(WEIGHTS)
NUMBERS_PER_STEP = 6

# Keys by share of presses: Tab walks the buttons, Enter and Space press them, Escape leaves
# boxes and full screen, letters go into page fields.
KEYS = (('Tab', 0.30), ('Return', 0.15), ('space', 0.15), ('Escape', 0.15), ('letter', 0.25))
LETTERS = 'abcdefghijklmnopqrstuvwxyz'

TWIPS_PER_PIXEL = 15


@dataclasses.dataclass(frozen=True)
class Step:
    index: int
    kind: str
    numbers: tuple

    def number(self, i):
        return self.numbers[i]

    def pick(self, i, items):
        """One of `items`, chosen by the step's i-th number (None from an empty sequence)."""
        items = list(items)
        if not items:
            return None
        return items[min(int(self.numbers[i] * len(items)), len(items) - 1)]

    def between(self, i, low, high):
        return low + (high - low) * self.numbers[i]

    def chance(self, i, probability):
        return self.numbers[i] < probability

    def pause(self):
        """The idle time after the step: a person's gap between two things they do."""
        return 0.05 + 0.5 * self.numbers[NUMBERS_PER_STEP - 1] ** 2


class Steps:
    """The endless sequence of steps a seed gives."""

    def __init__(self, seed, weights=None):
        self.random = random.Random(seed)
        weights = weights or WEIGHTS
        self.kinds = tuple(weights)
        self.cumulative = []
        total = 0.0
        for kind in self.kinds:
            if weights[kind] < 0:
                raise ValueError('negative weight for %s' % kind)
            total += weights[kind]
            self.cumulative.append(total)
        if total <= 0:
            raise ValueError('no action has a weight')
        self.total = total
        self.index = 0

    def next(self):
        draw = self.random.random() * self.total
        kind = self.kinds[min(bisect.bisect_right(self.cumulative, draw), len(self.kinds) - 1)]
        numbers = tuple(round(self.random.random(), 6) for _ in range(NUMBERS_PER_STEP))
        step = Step(self.index, kind, numbers)
        self.index += 1
        return step


def key_of(step, i):
    """The key a key step presses, from its i-th and (for letters) i+1-th numbers."""
    value = step.number(i)
    for name, share in KEYS:
        if value < share:
            break
        value -= share
    if name == 'letter':
        return step.pick(i + 1, LETTERS)
    return name


# The log: '#' lines are notes (the seed, the checks' readings); every other line is a step:
#   seconds-since-start <TAB> index <TAB> kind <TAB> numbers as JSON <TAB> what it did


def format_step(seconds, step, outcome):
    return '%.3f\t%d\t%s\t%s\t%s' % (seconds, step.index, step.kind,
                                      json.dumps(list(step.numbers)), outcome)


def format_note(seconds, text):
    return '# %.3f %s' % (seconds, text)


@dataclasses.dataclass(frozen=True)
class LoggedStep:
    seconds: float
    step: Step
    outcome: str


def parse_log(lines):
    """The steps of a log, in order; notes and blank lines are skipped. A line that is neither
    is an error naming its line number (a hand-edited log should fail loudly)."""
    steps = []
    for number, line in enumerate(lines, 1):
        line = line.rstrip('\n')
        if not line.strip() or line.startswith('#'):
            continue
        fields = line.split('\t', 4)
        try:
            seconds, index, kind, numbers = float(fields[0]), int(fields[1]), fields[2], fields[3]
            numbers = tuple(float(n) for n in json.loads(numbers))
        except (IndexError, ValueError) as error:
            raise ValueError('log line %d is not a step: %r (%s)' % (number, line, error))
        if kind not in WEIGHTS:
            raise ValueError('log line %d: unknown action %r' % (number, kind))
        if len(numbers) != NUMBERS_PER_STEP or not all(0 <= n < 1 for n in numbers):
            raise ValueError('log line %d: want %d numbers in [0, 1)' % (number, NUMBERS_PER_STEP))
        steps.append(LoggedStep(seconds, Step(index, kind, numbers),
                                fields[4] if len(fields) > 4 else ''))
    return steps


def seed_of_log(lines):
    """The seed a log was made from (its '# seed N' note), or None."""
    for line in lines:
        parts = line.split()
        if len(parts) >= 3 and parts[0] == '#' and parts[-2] == 'seed':
            return int(parts[-1])
    return None


def checkpoints_of_log(lines):
    """The indices of the steps after which a log's run read its memory on the way ('# T
    checkpoint LABEL after step N: ...' notes; the one at the end comes anyway)."""
    found = set()
    for line in lines:
        match = re.match(r'# \S+ checkpoint (?!end ).* after step (\d+):', line)
        if match:
            found.add(int(match.group(1)))
    return found


# Where things are in the main window, from its design data (twips) and the device pixel ratio.


@dataclasses.dataclass(frozen=True)
class Rect:
    left: int
    top: int
    width: int
    height: int

    def centre(self):
        return (self.left + self.width // 2, self.top + self.height // 2)

    def contains(self, x, y):
        return self.left <= x < self.left + self.width and self.top <= y < self.top + self.height

    def inside(self, other):
        return (other.left <= self.left and other.top <= self.top and
                self.left + self.width <= other.left + other.width and
                self.top + self.height <= other.top + other.height)

    def point(self, fx, fy):
        """The point at fractions (fx, fy) of the rectangle, fractions in [0, 1)."""
        return (self.left + int(fx * self.width), self.top + int(fy * self.height))


def twips_rect(left, top, width, height, ratio=1.0):
    def px(twips):
        return int(round(twips / TWIPS_PER_PIXEL * ratio))
    return Rect(px(left), px(top), px(width), px(height))


def main_window_layout(design, ratio=1.0):
    """(buttons by caption, the banner's rect, the client size) in client pixels."""
    buttons = {}
    for button in design['buttons']:
        caption = button['properties']['caption']
        buttons[caption] = twips_rect(button['left'], button['top'], button['width'],
                                      button['height'], ratio)
    image = design['image1']
    banner = twips_rect(image['left'], image['top'], image['width'], image['height'], ratio)
    window = design['window']
    client = twips_rect(0, 0, window['clientWidth'], window['clientHeight'], ratio)
    return buttons, banner, client


def background_point(step, i, buttons, banner, client, margin=3):
    """A point of the main window's background (off every button and the banner, by a margin),
    from the step's i-th and i+1-th numbers; None if none of a few tries lands on background."""
    fx, fy = step.number(i), step.number(i + 1)
    for attempt in range(8):
        x, y = client.point((fx + 0.37 * attempt) % 1.0, (fy + 0.61 * attempt) % 1.0)
        grown = [Rect(r.left - margin, r.top - margin, r.width + 2 * margin, r.height + 2 * margin)
                 for r in list(buttons.values()) + [banner]]
        if not any(r.contains(x, y) for r in grown):
            return (x, y)
    return None


def clamp_move(position, size, delta, screen):
    """The delta that moves a window of `size` at `position` by at most `delta` and keeps it
    wholly on the screen (a user drags it back into view anyway)."""
    moved = []
    for p, s, d, limit in zip(position, size, delta, screen):
        target = min(max(p + d, 0), max(limit - s, 0))
        moved.append(target - p)
    return tuple(moved)


# The last window: the process ends with its last window, and the run needs the one process
# from start to end (its memory is compared over the run). The monkey therefore leaves the
# last of the main, browser and About windows open; the final check closes it.
ROLES = ('main', 'browser', 'about')


def may_close(role, open_roles):
    if role not in ROLES:
        return True  # a box or a page's dialog
    return any(r != role for r in open_roles if r in ROLES)


# The checks' arithmetic.


def memory_verdict(at_first_minute, at_end, tolerance=0.10):
    """(passed, ratio): the end's resident size against the first minute's, within tolerance
    above it. Shrinking is fine; only growth counts."""
    if at_first_minute <= 0:
        raise ValueError('no memory reading at the first minute')
    ratio = at_end / at_first_minute
    return ratio <= 1.0 + tolerance + 1e-12, ratio


def answer_summary(times):
    """Median, 99th percentile and maximum of the main window's answer times, in seconds."""
    if not times:
        return None
    ordered = sorted(times)

    def quantile(q):
        return ordered[min(len(ordered) - 1, int(q * len(ordered)))]

    return {'count': len(ordered), 'median': quantile(0.5), 'p99': quantile(0.99),
            'max': ordered[-1]}


def per_minute(count, seconds):
    return count * 60.0 / seconds if seconds > 0 else 0.0


SANITIZER_MARKERS = ('ERROR: AddressSanitizer', 'ERROR: LeakSanitizer', 'runtime error:',
                     'SUMMARY: AddressSanitizer', 'SUMMARY: UndefinedBehaviorSanitizer',
                     'ERROR: UndefinedBehaviorSanitizer', 'AddressSanitizer:DEADLYSIGNAL')


def sanitizer_excerpt(text, before=3, after=120):
    """The sanitizer reports in a program's output: from a few lines before the first report
    line to well after the last (the stack and its notes), or '' when there is none."""
    lines = text.splitlines()
    found = [i for i, line in enumerate(lines) if any(m in line for m in SANITIZER_MARKERS)]
    if not found:
        return ''
    return '\n'.join(lines[max(0, found[0] - before):found[-1] + after + 1])
