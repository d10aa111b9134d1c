"""The monkey's own logic, without a desktop: the steps a seed gives, the log, the places it
aims at, and the checks' arithmetic."""
import collections
import json
import os
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pages  # noqa: E402
import plan  # noqa: E402

DESIGN = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources',
                      'form1.json')


def steps(seed, count, weights=None):
    source = plan.Steps(seed, weights)
    return [source.next() for _ in range(count)]


class SeedTest(unittest.TestCase):
    def test_a_seed_always_gives_the_same_steps(self):
        self.assertEqual(steps(1234, 300), steps(1234, 300))

    def test_other_seeds_give_other_steps(self):
        self.assertNotEqual(steps(1, 50), steps(2, 50))

    def test_steps_are_numbered_and_their_numbers_lie_in_the_unit_interval(self):
        got = steps(7, 200)
        self.assertEqual([s.index for s in got], list(range(200)))
        for s in got:
            self.assertEqual(len(s.numbers), plan.NUMBERS_PER_STEP)
            self.assertTrue(all(0 <= n < 1 for n in s.numbers), s)

    def test_the_mix_follows_the_weights(self):
        count = 40000
        seen = collections.Counter(s.kind for s in steps(99, count))
        total = sum(plan.WEIGHTS.values())
        for kind, weight in plan.WEIGHTS.items():
            expected = count * weight / total
            # Five standard deviations of a binomial count: a wrong table misses by far more.
            slack = 5 * (expected * (1 - weight / total)) ** 0.5
            self.assertLess(abs(seen[kind] - expected), slack, kind)

    def test_a_kind_without_weight_never_comes(self):
        weights = dict(plan.WEIGHTS, second_start=0, wait=0)
        kinds = {s.kind for s in steps(5, 5000, weights)}
        self.assertNotIn('second_start', kinds)
        self.assertNotIn('wait', kinds)
        self.assertIn('move', kinds)

    def test_bad_weights_are_refused(self):
        with self.assertRaises(ValueError):
            plan.Steps(1, {'move': 0})
        with self.assertRaises(ValueError):
            plan.Steps(1, {'move': 1, 'wait': -1})

    def test_each_step_takes_the_same_from_the_generator(self):
        # Steps of a run and of a run with other weights stay aligned number for number.
        a = steps(3, 100)
        b = steps(3, 100, dict(plan.WEIGHTS, move=0))
        self.assertEqual([s.numbers for s in a], [s.numbers for s in b])


class StepTest(unittest.TestCase):
    def step(self, *numbers):
        return plan.Step(0, 'key', tuple(numbers) + (0.0,) * (plan.NUMBERS_PER_STEP - len(numbers)))

    def test_pick_spreads_over_the_items(self):
        cases = [(0.0, 'a'), (0.33, 'a'), (0.34, 'b'), (0.66, 'b'), (0.67, 'c'), (0.999999, 'c')]
        for value, want in cases:
            self.assertEqual(self.step(value).pick(0, 'abc'), want, value)
        self.assertIsNone(self.step(0.5).pick(0, []))

    def test_keys_by_share(self):
        cases = [(0.0, 'Tab'), (0.29, 'Tab'), (0.31, 'Return'), (0.46, 'space'), (0.61, 'Escape'),
                 (0.76, 'a'), (0.9999, 'a')]
        for value, want in cases:
            self.assertEqual(plan.key_of(self.step(value, 0.0), 0), want, value)
        self.assertEqual(plan.key_of(self.step(0.8, 0.999), 0), 'z')

    def test_the_pause_is_a_person_s(self):
        self.assertAlmostEqual(self.step().pause(), 0.05)
        top = plan.Step(0, 'key', (0.0,) * (plan.NUMBERS_PER_STEP - 1) + (0.999999,))
        self.assertLess(top.pause(), 0.56)


class LogTest(unittest.TestCase):
    def test_a_log_reads_back_into_its_steps(self):
        original = steps(42, 50)
        lines = [plan.format_note(0, 'seed 42')]
        for i, s in enumerate(original):
            lines.append(plan.format_step(i * 0.5, s, 'click 163邮箱 at main+1,2\twith a tab'))
            lines.append(plan.format_note(i * 0.5 + 0.1, 'resident 1000 KiB'))
        logged = plan.parse_log(lines)
        self.assertEqual([entry.step for entry in logged], original)
        self.assertEqual(logged[3].seconds, 1.5)
        self.assertEqual(logged[0].outcome, 'click 163邮箱 at main+1,2\twith a tab')
        self.assertEqual(plan.seed_of_log(lines), 42)

    def test_a_shortened_log_keeps_its_steps_and_their_indices(self):
        lines = [plan.format_step(i, s, '') for i, s in enumerate(steps(8, 20))]
        kept = plan.parse_log(lines[5:7] + ['', '# a comment of the one who cut it'])
        self.assertEqual([entry.step.index for entry in kept], [5, 6])

    def test_lines_that_are_not_steps_are_refused_with_their_number(self):
        good = plan.format_step(1.0, steps(1, 1)[0], 'x')
        cases = ['1.0\t0\tmove', 'x\t0\tmove\t[0,0,0,0,0,0]\t',
                 '1.0\t0\tfly\t[0,0,0,0,0,0]\tx', '1.0\t0\tmove\t[0,0,0]\tx',
                 '1.0\t0\tmove\t[0,0,0,0,0,1.5]\tx', '1.0\t0\tmove\tnot json\tx']
        for bad in cases:
            with self.assertRaisesRegex(ValueError, 'line 2'):
                plan.parse_log([good, bad])

    def test_checkpoints_are_read_from_their_notes(self):
        lines = [plan.format_note(61.2, 'checkpoint first minute after step 97: closing all'),
                 plan.format_note(62.0, 'resident 5 KiB at the first minute checkpoint'),
                 plan.format_note(180.5, 'checkpoint end after step 301: closing all')]
        lines.insert(2, plan.format_note(120.0, 'checkpoint minute 2 after step 200: closing'))
        self.assertEqual(plan.checkpoints_of_log(lines), {97, 200})
        self.assertEqual(plan.checkpoints_of_log(['# 1.0 seed 4']), set())

    def test_no_seed_note(self):
        self.assertIsNone(plan.seed_of_log(['# 0.000 started pid 5']))


class PlacesTest(unittest.TestCase):
    def setUp(self):
        with open(DESIGN, encoding='utf-8') as f:
            self.design = json.load(f)

    def test_buttons_come_from_the_design_in_pixels(self):
        buttons, banner, client = plan.main_window_layout(self.design)
        self.assertEqual(len(buttons), 23)
        self.assertEqual(client, plan.Rect(0, 0, 545, 426))
        self.assertEqual(buttons['163邮箱'], plan.Rect(272, 224, 89, 33))
        self.assertEqual(buttons['163邮箱'].centre(), (316, 240))
        for caption, rect in buttons.items():
            self.assertTrue(rect.inside(client), caption)

    def test_a_denser_screen_scales_the_places(self):
        buttons, _, client = plan.main_window_layout(self.design, 1.5)
        self.assertEqual(client, plan.Rect(0, 0, 818, 639))
        self.assertEqual(buttons['163邮箱'], plan.Rect(408, 336, 134, 50))

    def test_background_points_miss_every_button_and_the_banner(self):
        buttons, banner, client = plan.main_window_layout(self.design)
        found = 0
        for s in steps(11, 500):
            point = plan.background_point(s, 0, buttons, banner, client)
            if point is None:
                continue
            found += 1
            self.assertTrue(client.contains(*point))
            for rect in list(buttons.values()) + [banner]:
                self.assertFalse(rect.contains(*point), (point, rect))
        self.assertGreater(found, 450)

    def test_a_drag_keeps_the_window_on_the_screen(self):
        cases = [((100, 100), (500, 400), (50, -30), (50, -30)),
                 ((100, 100), (500, 400), (-300, -300), (-100, -100)),
                 ((700, 500), (500, 400), (200, 200), (80, 124)),
                 ((0, 0), (1400, 400), (50, 10), (0, 10))]
        for position, size, delta, want in cases:
            self.assertEqual(plan.clamp_move(position, size, delta, (1280, 1024)), want)

    def test_page_tiles_lie_in_the_view_and_apart(self):
        every = pages.tiles_within(10000, 10000)
        self.assertEqual(len(every), len(pages.TILES))
        names = [name for name, _ in every]
        self.assertEqual(len(set(names)), len(names))
        for (_, a), (_, b) in zip(every, every[1:]):
            self.assertFalse(a.contains(b.left, b.top))
        # The browser window's smallest client area (its design size) still shows whole tiles.
        small = pages.tiles_within(312, 206)
        self.assertEqual([n for n, _ in small], names[:12])
        self.assertEqual(pages.tiles_within(50, 50), [])

    def test_a_page_carries_every_tile(self):
        text = pages.page_html(3, 8080)
        for name, _ in pages.TILES:
            self.assertIn('id="%s"' % name, text)
        self.assertIn('href="/p/4"', text)
        self.assertIn('http://127.0.0.1:8080/p/4', text)


class ChecksTest(unittest.TestCase):
    def test_the_last_window_stays(self):
        cases = [('main', ['main'], False), ('main', ['main', 'box'], False),
                 ('main', ['main', 'browser'], True), ('browser', ['browser', 'box'], False),
                 ('about', ['main', 'about'], True), ('box', ['main', 'box'], True),
                 ('box', ['box'], True)]
        for role, open_roles, want in cases:
            self.assertEqual(plan.may_close(role, open_roles), want, (role, open_roles))

    def test_memory_within_ten_percent_of_the_first_minute(self):
        cases = [(1000, 1000, True), (1000, 1100, True), (1000, 1101, False),
                 (1000, 500, True), (300000, 329999, True), (300000, 330001, False)]
        for first, end, want in cases:
            passed, ratio = plan.memory_verdict(first, end)
            self.assertEqual(passed, want, (first, end))
            self.assertAlmostEqual(ratio, end / first)
        with self.assertRaises(ValueError):
            plan.memory_verdict(0, 100)

    def test_answer_summary(self):
        self.assertIsNone(plan.answer_summary([]))
        times = [0.01] * 98 + [0.5, 1.9]
        got = plan.answer_summary(times)
        self.assertEqual(got['count'], 100)
        self.assertEqual(got['median'], 0.01)
        self.assertEqual(got['p99'], 1.9)
        self.assertEqual(got['max'], 1.9)

    def test_actions_per_minute(self):
        self.assertEqual(plan.per_minute(150, 180), 50)
        self.assertEqual(plan.per_minute(5, 0), 0)

    def test_sanitizer_reports_are_cut_out_of_the_program_s_output(self):
        noise = ['qt.qpa.xcb: QXcbConnection: XCB error: 3 (BadWindow)'] * 10
        report = ['src/browser/browser_window.cpp:19:68: runtime error: member access within',
                  '    #0 0x55 in operator() src/browser/browser_window.cpp:19',
                  '    #1 0x7f in QObject::destroyed(QObject*)']
        output = '\n'.join(noise + report + noise)
        excerpt = plan.sanitizer_excerpt(output, before=2, after=2)
        self.assertEqual(excerpt.splitlines(), noise[:2] + report[:3])
        self.assertEqual(plan.sanitizer_excerpt('\n'.join(noise)), '')
        for line in ['==123==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020',
                     'SUMMARY: UndefinedBehaviorSanitizer: undefined-behavior form.cpp:10:5',
                     'AddressSanitizer:DEADLYSIGNAL']:
            self.assertEqual(plan.sanitizer_excerpt(line), line)
        self.assertEqual(plan.sanitizer_excerpt('js: Uncaught ReferenceError: x'), '')


if __name__ == '__main__':
    unittest.main()
