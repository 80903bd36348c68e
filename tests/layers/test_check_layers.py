"""scripts/check-layers over small trees laid out with the real layer table."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get('CORVANE_SOURCE_DIR') or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
SCRIPT = os.path.join(SOURCE, 'scripts', 'check-layers')
TABLE = os.path.join(SOURCE, 'docs', 'layers.txt')


class Tree:
    """A scratch repository: the real layer table and the files given."""

    def __init__(self, files):
        self.root = tempfile.mkdtemp(prefix='check-layers-')
        os.makedirs(os.path.join(self.root, 'docs'))
        shutil.copy(TABLE, os.path.join(self.root, 'docs', 'layers.txt'))
        for path, text in files.items():
            full = os.path.join(self.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w', encoding='utf-8') as out:
                out.write(text)

    def check(self):
        run = subprocess.run([sys.executable, SCRIPT, '--root', self.root], capture_output=True, text=True)
        return run.returncode, run.stdout

    def close(self):
        shutil.rmtree(self.root)


def header(*includes):
    return '#pragma once\n\n' + ''.join(f'#include {inc}\n' for inc in includes)


# Files every case can include.
BASE = {
    'platform/async/Task.hpp': header(),
    'platform/events/Event.hpp': header(),
    'platform/ecs/Entity.hpp': header(),
    'platform/engine/GameObject.hpp': header('"async/Task.hpp"'),
    'platform/engine/ui/Canvas.hpp': header('"engine/GameObject.hpp"'),
    'platform/tween/Tween.hpp': header('"engine/GameObject.hpp"'),
    'src/app/systems/Feature.hpp': header('"ecs/Entity.hpp"'),
    'src/app/features/IGame.hpp': header('"app/systems/Feature.hpp"'),
    'src/services/config/IConfig.hpp': header(),
    'src/ui/views/View.hpp': header('"model/Contexts.hpp"', '"events/game/IAnyListener.hpp"'),
    'src/analytics/tracking/Tracking.hpp': header('"services/config/IConfig.hpp"'),
    'src/puzzle/Board.hpp': header('"ui/views/View.hpp"', '"analytics/tracking/Tracking.hpp"'),
    'src/startup/loaders/AllLoaders.hpp': header('"puzzle/Board.hpp"', '"app/features/IGame.hpp"'),
}


class CheckLayersTest(unittest.TestCase):
    def run_case(self, files):
        tree = Tree({**BASE, **files})
        try:
            return tree.check()
        finally:
            tree.close()

    def test_includes_down_and_within_a_layer_pass(self):
        code, out = self.run_case({
            'src/level/Level.cpp': '#include "level/Level.hpp"\n\n#include <vector>\n\n#include "ui/views/View.hpp"\n',
            'src/level/Level.hpp': header('"events/Event.hpp"', '<string>', '"ui/localization/LocalizationCatalog.hpp"'),
        })
        self.assertEqual((code, out), (0, ''))

    def test_a_wrong_way_include_is_named_with_file_and_line(self):
        # (file, its text, the fault line that must be printed)
        cases = [
            ('src/ui/views/Panel.hpp', header('<vector>', '"puzzle/Board.hpp"'),
             'src/ui/views/Panel.hpp:4: wrong-way include: layer ui includes "puzzle/Board.hpp" of the higher '
             'layer puzzle'),
            ('src/ui/modal/Stack.cpp', '#include "analytics/tracking/Tracking.hpp"\n',
             'src/ui/modal/Stack.cpp:1: wrong-way include: layer ui includes "analytics/tracking/Tracking.hpp" '
             'of the higher layer features'),
            # The longest folder decides: src/app/systems is below src/app.
            ('src/app/systems/Systems.hpp', header('"app/features/IGame.hpp"'),
             'src/app/systems/Systems.hpp:3: wrong-way include: layer model includes "app/features/IGame.hpp" of '
             'the higher layer framework'),
            ('src/services/backend/Loader.hpp', header('"startup/loaders/AllLoaders.hpp"'),
             'src/services/backend/Loader.hpp:3: wrong-way include: layer services includes '
             '"startup/loaders/AllLoaders.hpp" of the higher layer startup'),
            # Platform's libraries are layers too; the engine's subfolders are one of them.
            ('platform/engine/render/Walk.cpp', '#include "engine/ui/Canvas.hpp"\n#include "tween/Tween.hpp"\n',
             'platform/engine/render/Walk.cpp:2: wrong-way include: layer engine includes "tween/Tween.hpp" of '
             'the higher layer tween'),
            # The generated model sits above the platform.
            ('platform/ecs/Context.hpp', header('"model/Contexts.hpp"'),
             'platform/ecs/Context.hpp:3: wrong-way include: layer ecs includes "model/Contexts.hpp" of the '
             'higher layer model'),
            # Other generated headers belong to the layer the table gives them.
            ('src/services/Texts.hpp', header('"ui/localization/LocalizationCatalog.hpp"'),
             'src/services/Texts.hpp:3: wrong-way include: layer services includes '
             '"ui/localization/LocalizationCatalog.hpp" of the higher layer ui'),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path):
                code, out = self.run_case({path: text})
                self.assertEqual(code, 1)
                self.assertEqual(out.splitlines(), [fault])

    def test_files_and_includes_it_cannot_place_fail(self):
        code, out = self.run_case({
            'src/gadgets/Gadget.hpp': header(),
            'src/ui/views/Other.hpp': header('"ui/views/Missing.hpp"'),
        })
        self.assertEqual(code, 1)
        self.assertIn('src/gadgets/Gadget.hpp:1: the file is in no layer', out)
        self.assertIn('src/ui/views/Other.hpp:3: "ui/views/Missing.hpp" is no file', out)

    def test_the_repository_keeps_its_layers(self):
        run = subprocess.run([sys.executable, SCRIPT, '--root', SOURCE], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_a_broken_table_is_its_own_failure(self):
        tree = Tree(BASE)
        try:
            with open(os.path.join(tree.root, 'docs', 'layers.txt'), 'w', encoding='utf-8') as table:
                table.write('ui corvane_ui\n')
            code, _ = tree.check()
            self.assertEqual(code, 2)
        finally:
            tree.close()


if __name__ == '__main__':
    unittest.main()
