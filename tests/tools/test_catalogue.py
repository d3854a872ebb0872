"""tools/catalogue.py's check of one Japanese text rendered in two ways: flagged unless a
comment in the code says why, for every context of its own."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import catalogue  # noqa: E402


class Renderings(unittest.TestCase):
    def test_two_renderings_need_a_reason(self):
        english = {
            (None, "Click Left Button"): "Click to choose",
            ("board", "Click Left Button"): "Click on the board",
            ("back", "Click Left Button"): "Click to go back",
            (None, "パス"): "Pass",
            ("box", "パス"): "Pass",  # the same English: nothing to explain
        }
        found = catalogue.unexplained_renderings(english, {("back", "Click Left Button"): "a click goes back"})
        self.assertEqual(len(found), 1)
        self.assertIn("'Click Left Button' has 3 renderings", found[0])
        self.assertTrue(found[0].endswith("in context board"))
        self.assertEqual(catalogue.unexplained_renderings(english, {
            ("back", "Click Left Button"): "why", ("board", "Click Left Button"): "why"}), [])


if __name__ == "__main__":
    unittest.main()
