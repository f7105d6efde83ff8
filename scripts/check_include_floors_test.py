#!/usr/bin/env python3
"""Cases for check-include-floors.py: small trees of game folders and what the check says of them,
then the project's own tree, which must pass."""

import contextlib
import importlib.util
import io
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("check_include_floors", os.path.join(HERE, "check-include-floors.py"))
check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check)

FOLDERS = ["platform", "fonts", "profiles", "shell", "gui", "cardplay", "campaign", "app"]


def run_check(files, folders=FOLDERS):
    """Exit status and error text of the check over a tree holding the given {path: text}."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            status = check.main(["check", "--root", root] + folders)
        return status, errors.getvalue()


# A tree that keeps its floors: each folder includes its own, the floors below and outside headers,
# and names classes of its own floor and those below; comments and strings may name any.
CLEAN = {
    "platform/image.h": "#pragma once\n#include <memory>\n#include <SDL2/SDL.h>\nclass TImage {\n};\n",
    "fonts/font.h": '#pragma once\n#include "platform/image.h"\n#include "profiles/prefs.h"\n',
    "profiles/prefs.h": '#pragma once\n#include "fonts/font.h"\nstruct tPrefs {\n  TImage* picture;\n};\n',
    "shell/top_bar.h": ('#pragma once\n#include "profiles/prefs.h"\n#include "build_settings.h"\n'
                        "template <class T>\nstruct tTopBar : tPrefs {\n  // Drawn over the tGameMap.\n};\n"),
    "gui/gui.cpp": '#include "gui/gui.h"\n#include "shell/top_bar.h"\nconst char* kName = "tGameMap";\n',
    "gui/gui.h": "#pragma once\n",
    "cardplay/level.cpp": '#include "gui/gui.h"\n#include "shell/top_bar.h"\n#include "level.h"\n',
    "cardplay/level.h": "#pragma once\nnamespace level {\nstruct tRow {\n  tTopBar<int> bar;\n};\n}\n",
    "campaign/map.h": ('#pragma once\n#include "cardplay/level.h"\nclass tGameMap final : public tPrefs\n{\n'
                       "  struct tNested {};\n};\nstruct tRow {\n};\n"),
    "campaign/map.cpp": ('#include "cardplay/level.h"\n#include <tests/support/x.h>\ntGameMap map;\n'
                         "int mapZoom = 1;\nint nodeCount(int day) { return day; }\n"),
    # Types, functions and globals of the map; the floors below have their own of the same names,
    # as members, in namespaces or private to a file, and one that the shell defines itself.
    "campaign/map_kinds.h": ("#pragma once\nenum class eMapMode : int { DAY, NIGHT };\nenum eMapLayer { ROADS };\n"
                             "using tMapPtr = std::shared_ptr<tGameMap>;\ntypedef int tNodeId;\n"
                             "typedef void (*tMapCallback)(int);\nint nodeCount(int day);\nextern int mapZoom;\n"
                             "void drawBar(int x);\ninline int mapScale() { return 2; }\n"),
    "shell/top_bar.cpp": ("namespace { int nodeCount(int) { return 0; } }\nstatic int mapZoom = 0;\n"
                          "namespace bar { int mapScale(); }\nstruct tBarParts {\n  int nodeCount(int day);\n"
                          "  int mapZoom = 0;\n};\nint tTopBarCount(tBarParts& p) { return p.nodeCount(1) + p.mapZoom; }\n"
                          "void drawBar(int x) {}\n"),
    "app/main.cpp": '#include "campaign/map.h"\n#include <cardplay/level.h>\nint main() { tGameMap m; }\n',
}


def run_check_with_third_line(path, line):
    """The check over the clean tree with one file made of two clean lines and the given one."""
    files = dict(CLEAN)
    files[path] = "#pragma once\n#include <string>\n" + line
    return run_check(files)


class Floors(unittest.TestCase):
    def assert_refused_once(self, path, line, *expected):
        status, errors = run_check_with_third_line(path, line)
        self.assertEqual(status, 1)
        for text in expected:
            self.assertIn(text, errors)
        self.assertEqual(errors.count("error:"), 1, errors)

    def test_a_tree_on_its_floors_passes(self):
        status, errors = run_check(CLEAN)
        self.assertEqual(status, 0, errors)
        self.assertEqual(errors, "")

    def test_one_include_of_a_higher_floor_is_named_with_file_and_line(self):
        cases = [
            ("a level that knows a case", "cardplay/level.cpp", '#include "campaign/map.h"\n', "campaign"),
            ("the saved file reading a screen's header", "profiles/prefs.h", '#include "shell/top_bar.h"\n', "shell"),
            ("a screen including the composition root", "campaign/map.cpp", '#include "app/game_main.h"\n', "app"),
            ("the ground floor reaching up", "platform/image.h", '#  include "fonts/font.h"\n', "fonts"),
            ("a path that climbs out of its folder", "shell/top_bar.h", '#include "../gui/gui.h"\n', "gui"),
            ("an include in angle brackets", "platform/image.h", "#include <campaign/map.h>\n", "campaign"),
        ]
        for what, path, wrong, folder in cases:
            with self.subTest(what):
                self.assert_refused_once(path, wrong, f"{path}:3: includes", f"{folder}/ stands on a higher floor")

    def test_commented_out_includes_are_not_read(self):
        files = dict(CLEAN)
        files["shell/top_bar.h"] += '// #include "campaign/map.h"\n'
        status, errors = run_check(files)
        self.assertEqual(status, 0, errors)

    def test_a_class_of_a_higher_floor_is_named_with_file_and_line(self):
        cases = [
            ("a forward declaration", "profiles/prefs.h", "class tGameMap;\n", "tGameMap", "campaign"),
            ("a struct declared ahead", "fonts/font.h", "struct tTopBar;\n", "tTopBar", "shell"),
            ("a field held by pointer", "shell/top_bar.h", "  std::shared_ptr<tGameMap> map;\n", "tGameMap", "campaign"),
            ("a parameter", "cardplay/level.h", "void show(const tGameMap& map, int x);\n", "tGameMap", "campaign"),
            ("the ground floor naming a record", "platform/image.h", "void load(tPrefs* prefs);\n", "tPrefs", "profiles"),
        ]
        for what, path, wrong, name, folder in cases:
            with self.subTest(what):
                self.assert_refused_once(path, wrong, f"{path}:3: names {name}, a class of {folder}/")

    def test_an_enumeration_or_type_alias_of_a_higher_floor_is_named_with_file_and_line(self):
        cases = [
            ("an enum class", "cardplay/level.h", "void show(eMapMode mode);\n", "eMapMode", "an enumeration"),
            ("a plain enum", "gui/gui.h", "eMapLayer layer;\n", "eMapLayer", "an enumeration"),
            ("a using alias", "shell/top_bar.h", "tMapPtr shown;\n", "tMapPtr", "a type alias"),
            ("a typedef", "platform/image.h", "int find(tNodeId id);\n", "tNodeId", "a type alias"),
            ("a typedef of a function pointer", "profiles/prefs.h", "tMapCallback onMap;\n", "tMapCallback",
             "a type alias"),
        ]
        for what, path, wrong, name, kind in cases:
            with self.subTest(what):
                self.assert_refused_once(path, wrong, f"{path}:3: names {name}, {kind} of campaign/")

    def test_a_function_or_global_of_a_higher_floor_declared_by_hand_is_named(self):
        cases = [
            ("a free function", "cardplay/level.cpp", "int nodeCount(int day);\n", "nodeCount", "a free function"),
            ("a global", "platform/image.h", "extern int mapZoom;\n", "mapZoom", "a global"),
            ("a global declared inside a function", "gui/gui.cpp", "int f() { extern int mapZoom; return mapZoom; }\n",
             "mapZoom", "a global"),
            ("a function defined in a header", "fonts/font.h", "int mapScale();\n", "mapScale", "a free function"),
            ("inside extern \"C\"", "shell/top_bar.h", 'extern "C" { int nodeCount(int); }\n', "nodeCount",
             "a free function"),
        ]
        for what, path, wrong, name, kind in cases:
            with self.subTest(what):
                self.assert_refused_once(path, wrong, f"{path}:3: declares {name}, {kind} of campaign/")

    def test_a_class_two_floors_define_belongs_to_the_lower(self):
        files = dict(CLEAN)
        files["cardplay/level.cpp"] += "level::tRow row;\n"
        status, errors = run_check(files)
        self.assertEqual(status, 0, errors)
        # Defined on campaign/ alone, the same name from cardplay/ reaches up.
        files["cardplay/level.h"] = "#pragma once\n"
        status, errors = run_check(files)
        self.assertEqual(status, 1)
        self.assertIn("cardplay/level.cpp:4: names tRow, a class of campaign/", errors)

    def test_classes_named_only_in_comments_strings_or_nested_are_not_read(self):
        files = dict(CLEAN)
        files["gui/gui.h"] += ('/* A tGameMap\n   over two lines, tTopBar too. */\nconst char16_t* kText = u"tGameMap \\" x";\n'
                               "char quote = '\"'; int tNested = 0;\n")
        status, errors = run_check(files)
        self.assertEqual(status, 0, errors)

    def test_a_folder_without_a_floor_is_reported(self):
        files = dict(CLEAN)
        files["editor/tool.cpp"] = '#include "platform/image.h"\n'
        status, errors = run_check(files, FOLDERS + ["editor"])
        self.assertEqual(status, 1)
        self.assertIn("editor/ has no floor", errors)

    def test_a_pipe_named_like_a_header_is_passed_over(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "shell"))
            with open(os.path.join(root, "shell", "bar.h"), "w") as f:
                f.write('#include "campaign/map.h"\n')
            os.mkfifo(os.path.join(root, "shell", "stuck.h"))
            run = subprocess.run([sys.executable, os.path.join(HERE, "check-include-floors.py"), "--root", root,
                                  "shell", "campaign"], capture_output=True, text=True, timeout=60)
            self.assertEqual(run.returncode, 1)
            self.assertIn("shell/bar.h:1: includes", run.stderr)

    def test_stamp_written_only_when_clean(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "shell"))
            source = os.path.join(root, "shell", "a.cpp")
            stamp = os.path.join(root, "stamp")
            with open(source, "w") as f:
                f.write('#include "cardplay/level.h"\n')
            with contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(check.main(["check", "--stamp", stamp, "--root", root, "shell"]), 1)
            self.assertFalse(os.path.exists(stamp))
            with open(source, "w") as f:
                f.write('#include "platform/image.h"\n')
            self.assertEqual(check.main(["check", "--stamp", stamp, "--root", root, "shell"]), 0)
            self.assertTrue(os.path.exists(stamp))


class ProjectTree(unittest.TestCase):
    def test_the_game_keeps_its_floors(self):
        root = os.path.dirname(HERE)
        folders = [f for f in FOLDERS if os.path.isdir(os.path.join(root, f))]
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            status = check.main(["check", "--root", root] + folders)
        self.assertEqual(status, 0, errors.getvalue())


if __name__ == "__main__":
    unittest.main()
