"""Checks of the generator itself: the real declarations pass, and a declaration that is off in a count, an index
or an order fails with a message that names it. Run by ctest (label model) and by hand:

    python3 -m unittest discover -s tools/ecsgen -p 'test_*.py'
"""

import os
import re
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import checks  # noqa: E402
import emit  # noqa: E402
from model import DeclarationError, event_name, load  # noqa: E402

ROOT = os.environ.get("CORVANE_SOURCE_DIR", os.path.normpath(os.path.join(HERE, "..", "..")))
DECL = os.path.join(ROOT, "src", "model")
FIXTURE = os.path.join(ROOT, "tests", "model", "fixtures", "mini")


class Mutated:
    """A copy of the real declarations with one text edit applied."""

    def __init__(self, fname, old, new, count=1):
        self.fname, self.old, self.new, self.count = fname, old, new, count

    def __enter__(self):
        self.dir = tempfile.mkdtemp()
        for f in os.listdir(DECL):
            if f.endswith(".toml"):
                shutil.copy(os.path.join(DECL, f), self.dir)
        path = os.path.join(self.dir, self.fname)
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
        if self.old not in text:
            raise AssertionError(f"{self.fname} does not contain {self.old!r}")
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text.replace(self.old, self.new, self.count))
        return self.dir

    def __exit__(self, *exc):
        shutil.rmtree(self.dir)


def full_check(decl):
    checks.check(load(decl), checks.FULL)


class RealDeclarations(unittest.TestCase):
    def test_real_model_passes_and_has_the_member_counts(self):
        model = load(DECL)
        checks.check(model, checks.FULL)
        self.assertEqual(checks.member_counts(model)["Game"], (1533, 432, 305))

    def test_listed_sources_are_exactly_the_generated_ones(self):
        # CMake learns the sources before generation; a mismatch would leave files unbuilt or missing.
        model = load(DECL)
        out = tempfile.mkdtemp()
        try:
            written = {w for w in emit.emit_all(model, out) if w.endswith(".cpp")}
            self.assertEqual(set(emit.source_list(list(model.contexts))), written)
        finally:
            shutil.rmtree(out)

    def test_event_names_follow_the_naming_rules(self):
        model = load(DECL)
        game = model.contexts["Game"].by_name()
        cases = [
            ("Game", "CurrentLevel", "any", "added", "AnyCurrentLevel"),
            ("Game", "CurrentLevel", "any", "removed", "AnyCurrentLevelRemoved"),
            ("Game", "QorWon", "any", "added", "QorAnyWon"),
            ("Game", "QorTutorialDrag", "any", "removed", "QorAnyTutorialDragRemoved"),
            ("Game", "VandrelOccupation", "any", "added", "VandrelAnyOccupation"),
            ("Game", "QorHint", "self", "removed", "QorHintRemoved"),
            ("Game", "TopModal", "self", "added", "TopModal"),
            ("Game", "Destroyed", "self", "added", "GameDestroyed"),
        ]
        for ctx, comp, target, on, want in cases:
            with self.subTest(want=want):
                self.assertEqual(event_name(ctx, game[comp], target, on), want)
        destroyed = [e for e in model.all_events() if e.shape == "destroyed"]
        self.assertEqual({e.method for e in destroyed}, {"OnDestroyed"})
        self.assertEqual(sorted(e.name for e in destroyed),
                         ["AppDestroyed", "AudioDestroyed", "ConfigDestroyed", "GameDestroyed",
                          "GameStateDestroyed", "InputDestroyed"])

    def test_listener_classes_of_namespaced_events_live_in_the_global_namespace(self):
        model = load(DECL)
        lc = model.contexts["Game"].by_name()["QorAnyWonListener"]
        self.assertEqual(lc.cls, "QorAnyWonListenerComponent")
        self.assertEqual(lc.cpp_class, "corvane::QorAnyWonListenerComponent")
        self.assertEqual(model.contexts["Game"].by_name()["QorPlayerMoves"].dotted_class, "Qor.PlayerMovesComponent")


class BrokenDeclarations(unittest.TestCase):
    """Each edit breaks one rule; the message must name the declaration at fault."""

    CASES = [
        # (file, old text, new text, regex the message must match)
        ("game.toml", '"Camera", "ChallengeCosts"', '"ChallengeCosts", "Camera"',
         r"game\.toml: Game component Camera stands at index 54, expected 53"),
        ("game.toml", '"WebViewPopupUrl"', '"WebViewPopupUrl", "WebViewPopupUrl"',
         r"game\.toml: Game order names 'WebViewPopupUrl' twice"),
        ("gamestate.toml", "[component.Score]\nunique = true", "[component.Score]\nunique = false",
         r"gamestate\.toml: the GameState context has 7 unique value components, expected 8"),
        ("events.toml", '  "QorAnyWonEventSystem",', '',
         r"component\.QorWon\]: event system QorAnyWonEventSystem is missing from events\.toml \[Game\]"),
        ("events.toml", '  "AnyCurrentLevelEventSystem",', '  "AnyCurrentLevelEventSystem",\n  "AnyCurrentLevelEventSystem",',
         r"events\.toml \[Game\]: 'AnyCurrentLevelEventSystem' stands twice"),
        ("events.toml", '  "GameDestroyedEventSystem",', '  "GameDestroyedEventSystem",\n  "AnyFooEventSystem",',
         r"'AnyFooEventSystem' is not produced"),
        ("indices.toml", 'name = "QorGridCell"', 'name = "QorGridCel"',
         r"indices\.toml: index registration #26 .*expected \('Game', 'QorGridCell'"),
        ("indices.toml", 'key = "Value"', 'key = "Valeu"', r"indices\.toml index #\d+ .*has no field 'Valeu'"),
    ]

    def test_each_broken_declaration_is_named(self):
        for fname, old, new, pattern in self.CASES:
            with self.subTest(file=fname, edit=new[:40]):
                with Mutated(fname, old, new) as d:
                    with self.assertRaises(DeclarationError) as cm:
                        full_check(d)
                    self.assertRegex(str(cm.exception), pattern)

    def test_a_listener_component_without_its_event_is_refused(self):
        # Dropping the removed event of CurrentLevel leaves AnyCurrentLevelRemovedListener in the order alone.
        with Mutated("game.toml", "[component.CurrentLevel]", "[component.CurrentLevel]") as d:
            path = os.path.join(d, "game.toml")
            with open(path, encoding="utf-8") as fh:
                text = fh.read()
            block = text[text.index("[component.CurrentLevel]"):]
            block = block[:block.index("\n\n")] if "\n\n" in block else block
            self.assertIn("removed", block)
            new_block = re.sub(r',\s*\{\s*target\s*=\s*"any",\s*on\s*=\s*"removed"\s*\}', "", block)
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text.replace(block, new_block))
            with self.assertRaises(DeclarationError) as cm:
                full_check(d)
            self.assertIn("AnyCurrentLevelRemovedListener", str(cm.exception))

    def test_cleanup_order_is_checked(self):
        with Mutated("game.toml", '["IdleAreaCollect", "remove"]', '["IdleAreaCollect", "destroy"]') as d:
            with self.assertRaises(DeclarationError) as cm:
                full_check(d)
            self.assertRegex(str(cm.exception), r"game\.toml: the Game cleanup order is")

    def test_a_missing_flag_shows_up_in_the_kind_counts(self):
        with Mutated("shared.toml", 'contexts = ["App", "Audio", "Config", "Game", "GameState", "Input"]',
                     'contexts = ["App", "Audio", "Config", "GameState", "Input"]') as d:
            with self.assertRaises(DeclarationError) as cm:
                full_check(d)
            self.assertRegex(str(cm.exception), r"Game order names 'Destroyed' at index 99, which no declaration")

    def test_a_typo_in_a_key_is_refused(self):
        with Mutated("game.toml", "unique = true", "uniqe = true") as d:
            with self.assertRaises(DeclarationError) as cm:
                full_check(d)
            self.assertRegex(str(cm.exception), r"game\.toml \[component\.\w+\]: unknown keys \['uniqe'\]")


class SmallModel(unittest.TestCase):
    """A fixture model with checks off: the generator writes every file of the source list."""

    def test_fixture_emits_the_listed_sources(self):
        model = load(FIXTURE)
        out = tempfile.mkdtemp()
        try:
            written = emit.emit_all(model, out)
            listed = emit.source_list([c for c in ("App", "Audio", "Config", "Game", "GameState", "Input")
                                       if c in model.contexts])
            for rel in listed:
                self.assertIn(rel, written)
            with open(os.path.join(out, "model", "game", "GameContext.cpp"), encoding="utf-8") as fh:
                text = fh.read()
            self.assertIn('"You should check if the context already has a cameraEntity before setting it or use '
                          'context.ReplaceCamera()."', text)
        finally:
            shutil.rmtree(out)

    def test_unknown_value_type_is_refused(self):
        d = tempfile.mkdtemp()
        try:
            with open(os.path.join(d, "game.toml"), "w", encoding="utf-8") as fh:
                fh.write('context = "Game"\norder = ["Foo"]\n[component.Foo]\nfields = [["Value", "Mystery"]]\n')
            with self.assertRaises(DeclarationError) as cm:
                load(d)
            self.assertIn("game.toml [component.Foo] field Value: unknown field type 'Mystery'", str(cm.exception))
        finally:
            shutil.rmtree(d)


if __name__ == "__main__":
    unittest.main()
