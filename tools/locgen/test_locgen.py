"""Checks of the key-catalogue generator: the shipped list passes, and each kind of malformed list fails
naming the fault."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import locgen  # noqa: E402

KEYS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "ui", "localization",
                    "LocalizationKeys.txt")


class LocgenTest(unittest.TestCase):
    def run_list(self, text, *extra):
        with tempfile.TemporaryDirectory() as folder:
            keys = os.path.join(folder, "keys.txt")
            with open(keys, "w", encoding="utf-8") as f:
                f.write(text)
            out = os.path.join(folder, "out", "Catalog.hpp")
            code = locgen.main(["--keys", keys, "--out", out, *extra])
            header = open(out, encoding="utf-8").read() if os.path.exists(out) else None
            return code, header

    def test_the_shipped_list_has_its_counts(self):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "Catalog.hpp")
            self.assertEqual(locgen.main(["--keys", KEYS, "--out", out, "--plain", "211", "--formatters", "30"]), 0)
            header = open(out, encoding="utf-8").read()
        self.assertIn('KeyAllLevelsCompleteTile = "AllLevelsComplete.Tile"', header)
        self.assertIn('KeyConsertAlertInfoButton = "ConsertAlert.Info.Button"', header)
        self.assertIn("std::string GameMenuLevel(std::string_view level) const", header)

    def test_properties_constants_and_formatters(self):
        code, header = self.run_list("A.B\n= LifeAmount Life.Amount amount\n")
        self.assertEqual(code, 0)
        self.assertIn('static constexpr std::string_view KeyAB = "A.B";', header)
        self.assertIn("std::string AB() const { return self().Item(KeyAB); }", header)
        self.assertIn('return self().Format("Life.Amount", {{"${amount}", amount}});', header)

    def test_malformed_lists_fail(self):
        for text in ("A.B\nA.B\n",                         # repeated key
                     "AB\nA.B\n",                          # two keys, one property name
                     "A.B\n= A.B.C A.B x\n",               # formatter key also plain
                     "level\n= GameMenuLevel GameMenu.Level level\n",  # placeholder named like a key
                     "= GameMenuLevel GameMenu.Level\n",   # no placeholder
                     "= Game-Menu GameMenu.Level level\n",  # name no identifier
                     "A..B\n",                             # not a key
                     "= F K.A x x\n"):                     # placeholder twice
            with self.subTest(text=text):
                code, header = self.run_list(text)
                self.assertEqual(code, 1)
                self.assertIsNone(header)

    def test_counts_are_checked(self):
        self.assertEqual(self.run_list("A\nB\n", "--plain", "3")[0], 1)
        self.assertEqual(self.run_list("A\nB\n", "--plain", "2", "--formatters", "0")[0], 0)


if __name__ == "__main__":
    unittest.main()
