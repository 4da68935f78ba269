"""What a screen reader user meets in the editor's window: every control named and described."""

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


if __name__ == "__main__":
    unittest.main(verbosity=2)
