#!/usr/bin/env python3
"""Cases for check-design-names.py: a small tree and a note citing each kind of code name, each
name renamed in turn; then the project's own docs/DESIGN.md, which must pass, and must fail in a
copy of the tree where one name it cites is renamed."""

import contextlib
import importlib.util
import io
import os
import re
import shutil
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(HERE)
_spec = importlib.util.spec_from_file_location("check_design_names", os.path.join(HERE, "check-design-names.py"))
check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check)

TREE = {
    "shell/screen_frame.h": ("#pragma once\n#define FRAME_STEP_MS 16\nenum class eScreenKind { SPLASH, CARD_LEVEL };\n"
                             "enum { SCREEN_MAP = 2 };\nusing tServicePtr = std::shared_ptr<int>;\n"
                             "struct tFrameLoop final : tBase {\n  std::function<void()> updateLogic;\n"
                             "  static constexpr int STEPS = 3, FRAMES = 4;\n};\n"
                             "void runFrameLoop(const tFrameLoop& loop);\nextern int currentScreen;\n"),
    "shell/screen_frame.cpp": ('#include "shell/screen_frame.h"\nint currentScreen = 0;\n'
                               "void tFrameLoop::restart() {}\n"),
    "tests/shell/frame_test.cpp": "TEST(FrameLoops, AStepRunsTheServicesInOrder) {}\n",
    "CMakeLists.txt": "add_library(quarrendel STATIC x.cpp)\nadd_test(NAME design_note_names COMMAND x)\n",
}
NOTE = ("The loop (`tFrameLoop`, `shell/screen_frame.h`) runs `updateLogic` through `runFrameLoop()`;\n"
        "`tFrameLoop::STEPS` and `tFrameLoop::FRAMES`, `tFrameLoop::restart`, `eScreenKind`, `CARD_LEVEL`,\n"
        "`SCREEN_MAP`, `tServicePtr`, `currentScreen`, `FRAME_STEP_MS`, `FrameLoops`,\n"
        "`AStepRunsTheServicesInOrder`, `quarrendel`, `design_note_names`, `screen_frame.cpp`, `shell/`,\n"
        "`tests/<folder>/<part>_test.cpp`; prose: `std::function`, `SDL_VIDEODRIVER=dummy`, `test_<folder>`.\n")


def run_check(files, note):
    """Exit status and errors of the check over a tree holding {path: text}, with the note."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in dict(files, **{"docs/DESIGN.md": note}).items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            status = check.main(["check", "--root", root, os.path.join(root, "docs/DESIGN.md")])
        return status, errors.getvalue()


def renamed(files, old, new):
    """The files with every whole-word old replaced by new, as a rename across the tree does."""
    return {path: re.sub(rf"\b{re.escape(old)}\b", new, text) for path, text in files.items()}


class DesignNames(unittest.TestCase):
    def test_a_note_whose_names_all_stand_passes(self):
        self.assertEqual(run_check(TREE, NOTE), (0, ""))

    def test_each_kind_of_name_renamed_fails_with_the_notes_line(self):
        cases = [
            ("a struct", "tFrameLoop", 1), ("a member", "updateLogic", 1), ("a free function", "runFrameLoop", 1),
            ("a later declarator", "FRAMES", 2), ("a member defined out of its class", "restart", 2),
            ("an enum class", "eScreenKind", 2), ("an enumerator", "CARD_LEVEL", 2),
            ("an unnamed enum's enumerator", "SCREEN_MAP", 3), ("a type alias", "tServicePtr", 3),
            ("a global", "currentScreen", 3), ("a macro", "FRAME_STEP_MS", 3), ("a test suite", "FrameLoops", 3),
            ("a test", "AStepRunsTheServicesInOrder", 4), ("a library", "quarrendel", 4),
            ("a ctest entry", "design_note_names", 4),
        ]
        for what, name, line in cases:
            with self.subTest(what):
                status, errors = run_check(renamed(TREE, name, name + "Renamed"), NOTE)
                self.assertEqual(status, 1)
                self.assertIn(f"docs/DESIGN.md:{line}: cites `", errors)
                self.assertIn(name, errors)

    def test_a_file_or_folder_gone_fails(self):
        cases = [
            ("a path", "shell/screen_frame.h", "shell/frame_loop.h", "shell/screen_frame.h"),
            ("a bare file name", "shell/screen_frame.cpp", "shell/frame_loop.cpp", "screen_frame.cpp"),
            ("a placeholder path", "tests/shell/frame_test.cpp", "tests/shell/frame_checks.cpp",
             "tests/<folder>/<part>_test.cpp"),
        ]
        for what, path, moved_to, cited in cases:
            with self.subTest(what):
                files = dict(TREE)
                files[moved_to] = files.pop(path)
                status, errors = run_check(files, NOTE)
                self.assertEqual(status, 1)
                self.assertIn(f"cites `{cited}`, no such file or folder", errors)

    def test_a_name_only_mentioned_is_not_declared(self):
        cases = [
            ("in a comment", "// Was: struct tLevelLoop { int tLevelLoop = 0; };\n"),
            ("in a string", 'const char* kName = "int tLevelLoop;";\n'),
            ("as a forward declaration", "struct tLevelLoop;\n"),
            ("as a call", "int f() { return tLevelLoop(3); }\n"),
            ("as a type in use", "void g(const tLevelLoop& loop);\n"),
        ]
        for what, line in cases:
            with self.subTest(what):
                files = dict(TREE, **{"shell/level.h": "#pragma once\n" + line})
                status, errors = run_check(files, NOTE + "The level loop is `tLevelLoop`.\n")
                self.assertEqual(status, 1)
                self.assertIn("docs/DESIGN.md:6: cites `tLevelLoop`, declared nowhere in the code", errors)


def copy_of_project(target):
    shutil.copytree(PROJECT, target, ignore=lambda folder, names: [
        n for n in names if n.startswith(".") or (folder == PROJECT and n.startswith("build"))])


class ProjectNote(unittest.TestCase):
    def test_the_design_note_cites_only_names_the_code_declares(self):
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            status = check.main(["check", "--root", PROJECT, os.path.join(PROJECT, "docs", "DESIGN.md")])
        self.assertEqual(status, 0, errors.getvalue())

    def test_a_cited_class_renamed_in_a_copy_of_the_tree_fails(self):
        with tempfile.TemporaryDirectory() as place:
            root = os.path.join(place, "tree")
            copy_of_project(root)
            for folder in ("shell", "gui", "cardplay", "campaign", "app", "tests"):
                for dirpath, _, filenames in os.walk(os.path.join(root, folder)):
                    for filename in filenames:
                        path = os.path.join(dirpath, filename)
                        with open(path, encoding="utf-8", errors="replace") as f:
                            text = f.read()
                        if "tFrameLoop" in text:
                            with open(path, "w", encoding="utf-8") as f:
                                f.write(re.sub(r"\btFrameLoop\b", "tFixedStepLoop", text))
            errors = io.StringIO()
            with contextlib.redirect_stderr(errors):
                status = check.main(["check", "--root", root, os.path.join(root, "docs", "DESIGN.md")])
            self.assertEqual(status, 1)
            self.assertIn("cites `tFrameLoop`, declared nowhere in the code", errors.getvalue())


if __name__ == "__main__":
    unittest.main()
