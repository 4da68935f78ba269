"""What a screen reader user meets in the editor's window, walked as Orca would walk it: every
control named and described, the palette's cells and the canvas's items, a scheme made from the
keyboard alone, and what the focus events announce on the way."""

import sys
import unittest

sys.path.insert(0, __file__.rsplit("/", 1)[0])
import atspi_client as sr  # noqa: E402


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.bus = sr.AccessibilityBus()
        cls.editor = sr.Editor()

    @classmethod
    def tearDownClass(cls):
        cls.editor.close()
        cls.bus.stop()

    def test_every_button_has_a_name_and_a_description(self):
        buttons = sr.all_of(self.editor.frame, role="push button")
        buttons += sr.all_of(self.editor.frame, role="check box")
        self.assertGreaterEqual(len(buttons), 7)
        for button in buttons:
            self.assertTrue(button.get_name(), "a button without a name")
            self.assertTrue(button.get_description(), button.get_name() + " has no description")

    def test_every_menu_item_has_a_name(self):
        items = sr.all_of(self.editor.frame, role="menu item")
        self.assertTrue(items)
        for item in items:
            self.assertTrue(item.get_name(), "a menu item without a name")

    def test_the_palette_lists_its_cells_by_caption(self):
        palette = sr.first(self.editor.frame, role="list", name="Palette")
        self.assertIsNotNone(palette, "no palette list")
        self.assertTrue(palette.get_description())
        names = [cell.get_name() for cell in sr.children(palette)]
        self.assertIn("Резистор", names)
        resistor = sr.children(palette)[names.index("Резистор")]
        self.assertEqual(resistor.get_description(), "resistor.bmp")
        self.assertEqual(resistor.get_role_name(), "list item")

    def test_z_a_scheme_made_from_the_keyboard_reads_back(self):
        editor = self.editor
        canvas = sr.first(editor.frame, role="image", name="Canvas")
        self.assertIsNotNone(canvas, "no canvas graphic")
        # Tab from the first button to the palette: its first cell is announced.
        editor.keys(*["Tab"] * 6)
        sr.wait_for(lambda: editor.heard("Резистор"), 20, "the palette's first cell announced")
        # The palette is named before its cell.
        spoken = [name for _, name, _ in editor.focus_events]
        self.assertLess(spoken.index("Palette"), spoken.index("Резистор"))
        # Enter places the resistor; the focus moves to the new element on the canvas.
        editor.keys("Return")
        element = sr.wait_for(lambda: sr.first(canvas, name="Резистор"), 20, "a placed resistor")
        self.assertEqual(element.get_description(), "at 16, 16; not linked")
        # An announcement reads the object's description when the event arrives here, so each
        # is awaited before the next keys change what it would read.
        self.wait_until_heard("Резистор", "at 16, 16; not linked")
        # Back to the palette, the next cell, placed beside the first.
        editor.keys("shift+Tab", "Right", "Return")
        sr.wait_for(lambda: sr.first(canvas, name="Потенциометр"), 20, "a placed potentiometer")
        self.wait_until_heard("Потенциометр", "at 56, 16; not linked")
        # Linked from the first to the second: L, Enter.
        editor.keys("shift+Tab", "l", "Return")
        link = sr.wait_for(lambda: sr.first(canvas, name="link from Резистор to Потенциометр"),
                           20, "the new link among the canvas's items")
        self.assertEqual(link.get_description(), "horizontal first, middle segment at x 36")
        self.wait_until_heard("link from Резистор to Потенциометр",
                              "horizontal first, middle segment at x 36")
        first = sr.first(canvas, name="Резистор")
        self.assertEqual(first.get_description(), "at 16, 16; linked to Потенциометр")
        # What the focus events said on the way, in order.
        described = [(name, description) for _, name, description in editor.focus_events]
        for expected in [("Резистор", "resistor.bmp"), ("Резистор", "at 16, 16; not linked"),
                         ("Потенциометр", "at 56, 16; not linked"),
                         ("link from Резистор to Потенциометр",
                          "horizontal first, middle segment at x 36")]:
            self.assertIn(expected, described)
        print("\nheard:", " | ".join("%s (%s): %s" % (n, r, d) for r, n, d in
                                     editor.focus_events), flush=True)

    def wait_until_heard(self, name, description):
        sr.wait_for(lambda: self.editor.heard(name, description), 20,
                    "announcement of %s (%s)" % (name, description))


if __name__ == "__main__":
    unittest.main(verbosity=2)
