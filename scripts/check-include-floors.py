#!/usr/bin/env python3
"""Keeps the game's folders on their floors: a folder may include its own floor and the floors
below it, never one above, and names no class of a higher floor. A record that a lower folder
stores is defined down there and an upper folder builds on it; a service that several screens draw
lives on the lowest floor that all of them stand on.

  check-include-floors.py [--stamp FILE] --root DIR FOLDER...

Reads every #include, quoted or in angle brackets, of the files under each FOLDER (a folder of the
game, relative to DIR) and reports each one that names a folder on a higher floor, with file and
line. Then finds the floor of every class the folders define (`class tX {` or `struct tX : ... {`
at the start of a line) and reports each line of a lower folder that names one of them outside
comments and strings: a forward declaration `class tX;`, a field, a parameter. A name that two
floors define belongs to the lower. A FOLDER that has no floor here is reported too, so that a new
folder is placed before it is built. Exits 1 on any finding; writes the stamp file when there is
none."""

import os
import re
import sys

# From the ground up; folders on one floor may include each other.
FLOORS = [
    ["platform"],
    ["fonts", "profiles"],
    ["shell"],
    ["gui"],
    ["cardplay"],
    ["campaign"],
    ["app"],  # the composition root, which nothing includes
]

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
# A class or struct defined at the top of a file (inside a namespace too, which is not indented);
# forward declarations end in ";" and are not definitions.
CLASS_DEFINITION = re.compile(
    r"^(?:template\s*<[^;{]*>\s*)?(?:class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{]*)?\{", re.MULTILINE)
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
# Comments, and string and character literals (with their u/U/L/u8 prefixes), whose words name nothing.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.DOTALL)


def floor_of(folder):
    for level, folders in enumerate(FLOORS):
        if folder in folders:
            return level
    return None


def included_folder(root, including_file, name):
    """The game folder an include names, or None for one outside the game's folders."""
    if name.startswith("."):
        target = os.path.relpath(os.path.normpath(os.path.join(os.path.dirname(including_file), name)), root)
    else:
        target = name
    parts = target.replace("\\", "/").split("/")
    if len(parts) < 2:
        return None  # beside the file, or a generated header of the build
    return parts[0] if floor_of(parts[0]) is not None else None


def source_files(root, folder):
    """(path, text) of each source file under the folder, in a fixed order."""
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
        dirnames.sort()
        for filename in sorted(filenames):
            if filename.endswith(SOURCE_ENDINGS):
                path = os.path.join(dirpath, filename)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield path, f.read()


def wrong_includes(root, folder, text, path):
    """(line number, include, included folder) for each include of a higher floor."""
    own = floor_of(folder)
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        name = match.group(1) or match.group(2)
        other = included_folder(root, path, name)
        if other is not None and floor_of(other) > own:
            found.append((number, name, other))
    return found


def blank_out_non_code(text):
    """The text with comments and literals blanked, keeping every line break where it was."""
    return NOT_CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def class_floors(sources):
    """Each class name the folders define, with the folder of the lowest floor defining it, from
    (folder, path, text, code) of each source file."""
    owners = {}
    for folder, _, _, code in sources:
        for match in CLASS_DEFINITION.finditer(code):
            name = match.group(1)
            if name not in owners or floor_of(folder) < floor_of(owners[name]):
                owners[name] = folder
    return owners


def higher_classes_named(folder, code, owners):
    """(line number, class, its folder) for each line of code that names a class of a higher floor."""
    own = floor_of(folder)
    found = []
    for number, line in enumerate(code.splitlines(), 1):
        if INCLUDE.match(line):
            continue  # checked on their own
        seen = set()
        for name in IDENTIFIER.findall(line):
            other = owners.get(name)
            if other is not None and floor_of(other) > own and name not in seen:
                seen.add(name)
                found.append((number, name, other))
    return found


def main(argv):
    args = argv[1:]
    stamp = None
    root = None
    folders = []
    while args:
        arg = args.pop(0)
        if arg == "--stamp":
            stamp = args.pop(0)
        elif arg == "--root":
            root = args.pop(0)
        else:
            folders.append(arg)
    if root is None or not folders:
        print(__doc__, file=sys.stderr)
        return 2
    problems = []
    sources = []
    for folder in folders:
        if floor_of(folder) is None:
            problems.append(f"{folder}/ has no floor: place it in FLOORS of {os.path.basename(argv[0])}")
            continue
        sources.extend((folder, path, text, blank_out_non_code(text)) for path, text in source_files(root, folder))
    owners = class_floors(sources)
    for folder, path, text, code in sources:
        shown = os.path.relpath(path, root)
        for number, name, other in wrong_includes(root, folder, text, path):
            problems.append(f"{shown}:{number}: includes \"{name}\", but {other}/ stands on a higher floor "
                            f"than {folder}/; define what it needs down here or hand it in from above")
        for number, name, other in higher_classes_named(folder, code, owners):
            problems.append(f"{shown}:{number}: names {name}, a class of {other}/, which stands on a higher floor "
                            f"than {folder}/; define what it needs down here or hand it in from above")
    for p in problems:
        print(f"error: {p}", file=sys.stderr)
    if stamp and not problems:
        with open(stamp, "w") as f:
            f.write(" ".join(folders) + "\n")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
