#!/usr/bin/env python3
"""Cases for check-unity-names.py: pairs of small source files and what the check must say of them."""

import contextlib
import importlib.util
import io
import os
import tempfile
import unittest

_spec = importlib.util.spec_from_file_location(
    "check_unity_names", os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-unity-names.py"))
check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check)


def run_check(*sources):
    """Exit status and error text of the check over files holding the given sources."""
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for n, text in enumerate(sources):
            path = os.path.join(folder, f"file{n}.cpp")
            with open(path, "w") as f:
                f.write(text)
            paths.append(path)
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            status = check.main(["check", "test_x"] + paths)
        return status, errors.getvalue()


# (what, first file, second file, the name reported or None when the pair must pass)
PAIRS = [
    ("overloads in two anonymous namespaces",
     "namespace {\nint pick(long v) { return 1; }\n}\n",
     "namespace {\nint pick(int v) { return 2; }\n}\nint f() { return pick(3L); }\n", "pick"),
    ("constants, the second after a comma",
     "namespace {\nconstexpr int kA = 1, kLimit = 2;\n}\n",
     "constexpr int kLimit = 3;\n", "kLimit"),
    ("file-scope static functions", "static void helper() {}\n", "static int helper(int a) { return a; }\n",
     "helper"),
    ("types in anonymous namespaces", "namespace {\nstruct tRow { int a; };\n}\n",
     "namespace {\nclass tRow {};\n}\n", "tRow"),
    ("enumerators of unscoped enums", "namespace {\nenum eKind { RED, GREEN };\n}\n",
     "namespace {\nenum eOther { BLUE, GREEN = 4 };\n}\n", "GREEN"),
    ("arrays and brace-initialised objects",
     "namespace {\nconst tStrip kStrips[] = {{1, 2}};\nconst tReg registration{1, [] { return 2; }};\n}\n",
     "namespace {\nconst int kStrips[2][2] = {};\nconst tReg registration{3, [] { return 4; }};\n}\n",
     "kStrips"),
    ("a variable after a lambda initialiser",
     "namespace {\nconst auto kSort = [](int a) { return a; };\nint counter = 0;\n}\n",
     "namespace {\nint counter = 1;\n}\n", "counter"),
    ("members, locals, macros and qualified definitions",
     "namespace {\nstruct tA { static int count; int value() const { static int calls = 0; return calls; } };\n"
     "int tA::count = 0;\nTEST(Suite, Name) { int local = 1; }\n}\n",
     "namespace {\nstruct tB { int count; int value; };\nvoid run() { int local = 2; static int calls; }\n}\n"
     "int tB2() { return 0; }\n", None),
    ("names in comments and strings",
     "// int helper() {}\nnamespace {\nconst char* kText = R\"(int helper() { })\";\n}\n",
     "namespace {\n/* int helper(); */ const char* kOther = \"helper() {\";\nvoid helper() {}\n}\n", None),
    ("identical aliases and forward declarations",
     "namespace {\nusing tPages = std::vector<int>;\n}\nstruct tGame;\n",
     "namespace {\nusing tPages = std::vector<int>;\n}\nstruct tGame;\n", None),
    ("functions with external linkage", "int shared(int a);\nint one() { return 1; }\n",
     "int shared(int a) { return a; }\nnamespace game {\nint two() { return 2; }\n}\n", None),
]


class PrivateNames(unittest.TestCase):
    def test_pairs(self):
        for what, first, second, name in PAIRS:
            with self.subTest(what):
                status, errors = run_check(first, second)
                if name is None:
                    self.assertEqual(status, 0, errors)
                    self.assertEqual(errors, "")
                else:
                    self.assertEqual(status, 1)
                    self.assertIn(f"'{name}' is declared privately", errors)
                    if what.startswith("arrays"):
                        self.assertIn("'registration' is declared privately", errors)
                    self.assertIn("file0.cpp", errors)
                    self.assertIn("file1.cpp", errors)

    def test_one_file_may_declare_and_define_its_own_name(self):
        status, errors = run_check("namespace {\nint helper(int);\nint helper(int a) { return a; }\n}\n")
        self.assertEqual(status, 0, errors)

    def test_a_private_name_meets_a_header_of_another_file(self):
        with tempfile.TemporaryDirectory() as folder:
            os.makedirs(os.path.join(folder, "game"))
            with open(os.path.join(folder, "game", "cards.h"), "w") as f:
                f.write("#pragma once\nint rank(long card);\nclass tDeck;\n")
            with open(os.path.join(folder, "game", "table.h"), "w") as f:
                f.write('#pragma once\n#include "cards.h"\n')
            paths = {}
            for name, text in [("uses_table.cpp", '#include "game/table.h"\nint f() { return rank(2L); }\n'),
                               ("own_rank.cpp", "namespace {\nint rank(int card) { return card; }\n}\n"),
                               ("knows_cards.cpp", '#include "game/cards.h"\nnamespace {\nint rank(int c) { return c; }\n}\n')]:
                paths[name] = os.path.join(folder, name)
                with open(paths[name], "w") as f:
                    f.write(text)
            errors = io.StringIO()
            with contextlib.redirect_stderr(errors):
                status = check.main(["check", "--root", folder, "t"] + list(paths.values()))
            self.assertEqual(status, 1)
            # Reached through another file's include chain: batched, the header's rank(long) meets it.
            self.assertIn("own_rank.cpp: private 'rank' meets the global 'rank' of " +
                          os.path.join(folder, "game", "cards.h"), errors.getvalue())
            # A file that includes the header itself meets it today, batched or not.
            self.assertNotIn("knows_cards.cpp: private", errors.getvalue())


class Leaks(unittest.TestCase):
    def test_leaks_into_later_files(self):
        cases = [
            ("#define LIMIT 3\nint f() { return LIMIT; }\n", "#define LIMIT"),
            ("#include <chrono>\nusing namespace std::chrono;\n", "using namespace std::chrono"),
            ("namespace game {\nusing namespace std;\n}\n", "using namespace std"),
        ]
        for source, said in cases:
            with self.subTest(said):
                status, errors = run_check(source)
                self.assertEqual(status, 1)
                self.assertIn(said, errors)

    def test_what_stays_inside_the_file(self):
        for source in ["#define LIMIT 3\nint f() { return LIMIT; }\n#undef LIMIT\n",
                       "void f() {\n  using namespace std::chrono;\n}\n"]:
            with self.subTest(source):
                status, errors = run_check(source)
                self.assertEqual(status, 0, errors)


class Stamp(unittest.TestCase):
    def test_stamp_written_only_when_clean(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "a.cpp")
            stamp = os.path.join(folder, "stamp")
            with open(source, "w") as f:
                f.write("#define X 1\n")
            with contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(check.main(["check", "--stamp", stamp, "t", source]), 1)
            self.assertFalse(os.path.exists(stamp))
            with open(source, "w") as f:
                f.write("namespace {\nint x = 1;\n}\n")
            self.assertEqual(check.main(["check", "--stamp", stamp, "t", source]), 0)
            self.assertTrue(os.path.exists(stamp))


if __name__ == "__main__":
    unittest.main()
