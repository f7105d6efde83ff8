#!/usr/bin/env python3
"""Keeps the design note true to the code: every code name it cites in backquotes must still be
there, declared, not merely mentioned.

  check-design-names.py --root DIR NOTE

A cited name is one of:
- a path (it holds a '/' or ends in a file's extension): a file or folder under DIR, or for a bare
  file name a file of that name anywhere in the tree; <placeholders> match any one name;
- a name, or a qualified one (A::b): declared in the sources under DIR outside comments and
  strings, as a class, struct, union, enumeration or namespace with a body, a type alias, an
  enumerator, a function, variable or member, a macro, a GoogleTest suite or test, or a CMake
  target, test, function or option. For A::b, b is declared in a file that defines A, or defined
  as A::b.
Anything else in backquotes (a command, an expression, a std:: name, a <placeholder> name) is
prose and is not read. Reports each name that is missing with the note's line; exits 1 on any."""

import glob
import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("check_include_floors", os.path.join(HERE, "check-include-floors.py"))
floors = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(floors)

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inc")
CITED = re.compile(r"`([^`\n]+)`")
FILE_ENDING = re.compile(r"\.(?:h|hpp|cpp|cc|inc|py|sh|md|txt|cmake|in|bin|png|ogg)$|\*$")
NAME = re.compile(r"^[A-Za-z_]\w*(?:::[A-Za-z_]\w*)?$")
# Words after which a name is used or only declared ahead: `return foo(` calls foo, `class tX;`
# declares what is defined elsewhere.
NOT_A_DECLARATION = {"return", "case", "else", "new", "delete", "throw", "co_return", "co_yield", "sizeof",
                     "goto", "and", "or", "not", "typename", "using", "do", "decltype", "alignof", "noexcept",
                     "class", "struct", "union", "enum"}
TYPE_WITH_BODY = re.compile(r"\b(?:class|struct|union|namespace|enum(?:\s+class|\s+struct)?)\s+"
                            r"(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{]*)?\{")
ALIAS = re.compile(r"\busing\s+([A-Za-z_]\w*)\s*=|\btypedef\b[^;]*?\b([A-Za-z_]\w*)\s*;")
ENUM_BODY = re.compile(r"\benum\b[^;{]*\{([^}]*)\}")
DECLARATION = re.compile(r"(\b[A-Za-z_]\w*|[>*&\]])\s*[*&]*\s*(?:[A-Za-z_]\w*\s*::\s*)?\b([A-Za-z_]\w*)\s*"
                         r"(?:\(|;|=|\{|\[|,|:(?!:)|\))")
# The second and later declarators of one declaration: int a = 1, b = 2;
LATER_DECLARATOR = re.compile(r",\s*([A-Za-z_]\w*)\s*(?:=|;)")
MACRO = re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)", re.MULTILINE)
GOOGLE_TEST = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST)\s*\(\s*([A-Za-z_]\w*)\s*,\s*([A-Za-z_]\w*)")
CMAKE_NAME = re.compile(r"\b(?:add_library|add_executable|add_custom_target|function|macro|option|set)\s*\(\s*"
                        r"([A-Za-z_]\w*)|\badd_test\s*\(\s*NAME\s+([A-Za-z_]\w*)", re.IGNORECASE)


def tree_files(root):
    """Every file under root, relative to it, but the build folders and hidden ones."""
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames
                             if not d.startswith(".") and not (dirpath == root and d.startswith("build")))
        for filename in sorted(filenames):
            yield os.path.relpath(os.path.join(dirpath, filename), root)


def source_names(code):
    """Every name a source's code (comments and literals blanked) declares."""
    names = {m.group(1) for m in TYPE_WITH_BODY.finditer(code)}
    names |= {m.group(1) or m.group(2) for m in ALIAS.finditer(code)}
    for body in ENUM_BODY.finditer(code):
        names |= {m.group(1) for m in re.finditer(r"(?:^|,)\s*([A-Za-z_]\w*)", body.group(1))}
    names |= {m.group(2) for m in DECLARATION.finditer(code) if m.group(1) not in NOT_A_DECLARATION}
    names |= set(LATER_DECLARATOR.findall(code))
    names |= set(MACRO.findall(code))
    for suite, test in GOOGLE_TEST.findall(code):
        names |= {suite, test}
    return names


def declared_names(root, files):
    """{name: files declaring it} and the code of every source, over the tree's sources and CMake
    files."""
    declared, code_of = {}, {}
    for path in files:
        full = os.path.join(root, path)
        if not os.path.isfile(full):
            continue  # a pipe or a dangling link holds no declaration
        if path.endswith(SOURCE_ENDINGS):
            with open(full, encoding="utf-8", errors="replace") as f:
                code_of[path] = floors.blank_out_non_code(f.read())
            names = source_names(code_of[path])
        elif os.path.basename(path) == "CMakeLists.txt" or path.endswith(".cmake"):
            with open(full, encoding="utf-8", errors="replace") as f:
                text = re.sub(r"#[^\n]*", "", f.read())
            names = {a or b for a, b in CMAKE_NAME.findall(text)}
        else:
            continue
        for name in names:
            declared.setdefault(name, set()).add(path)
    return declared, code_of


def path_exists(root, files, cited):
    """Whether a cited path names a file or folder of the tree; <placeholders> match one name."""
    pattern = re.sub(r"<[^>]*>", "*", cited)
    if "/" not in pattern.rstrip("/"):
        bare = pattern.rstrip("/")
        return any(glob.fnmatch.fnmatch(os.path.basename(p), bare) for p in files) or \
            bool(glob.glob(os.path.join(root, bare)))
    return bool(glob.glob(os.path.join(root, pattern)))


def name_declared(cited, declared, code_of):
    """Whether a cited name, or A::b, is declared in the tree."""
    if "::" not in cited:
        return cited in declared
    owner, member = cited.split("::")
    owner_files = declared.get(owner, set())
    if owner_files & declared.get(member, set()):
        return True
    defined_as = re.compile(rf"\b{re.escape(owner)}\s*::\s*{re.escape(member)}\s*\(")
    return bool(owner_files) and any(defined_as.search(code) for code in code_of.values())


def cited_names(note_text):
    """(line number, cited text, 'path' or 'name') of each code name the note cites."""
    for number, line in enumerate(note_text.splitlines(), 1):
        for cited in CITED.findall(line):
            cited = cited.strip()
            if cited.endswith("()"):
                cited = cited[:-2]
            if re.search(r"[\s=]", cited) or cited.startswith(("std::", "-")):
                continue
            if "/" in cited or FILE_ENDING.search(cited):
                yield number, cited, "path"
            elif NAME.match(cited):
                yield number, cited, "name"


def missing_names(root, note_text):
    """(line number, cited text, kind) of each cited path or name the tree lacks."""
    files = list(tree_files(root))
    declared, code_of = declared_names(root, files)
    missing = []
    for number, cited, kind in cited_names(note_text):
        found = path_exists(root, files, cited) if kind == "path" else name_declared(cited, declared, code_of)
        if not found:
            missing.append((number, cited, kind))
    return missing


def main(argv):
    if len(argv) != 4 or argv[1] != "--root":
        print(__doc__, file=sys.stderr)
        return 2
    root, note = argv[2], argv[3]
    with open(note, encoding="utf-8") as f:
        missing = missing_names(root, f.read())
    for number, cited, kind in missing:
        what = "no such file or folder" if kind == "path" else "declared nowhere in the code"
        print(f"error: {os.path.relpath(note, root)}:{number}: cites `{cited}`, {what}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
