#!/usr/bin/env python3
"""Keeps the game's folders on their floors: a folder may include its own floor and the floors
below it, never one above. A record that a lower folder stores is defined down there and an
upper folder builds on it; a service that several screens draw lives on the lowest floor that
all of them stand on.

  check-include-floors.py [--stamp FILE] --root DIR FOLDER...

Reads every quoted #include of the files under each FOLDER (a folder of the game, relative to
DIR) and reports each one that names a folder on a higher floor, with file and line. A FOLDER
that has no floor here is reported too, so that a new folder is placed before it is built.
Exits 1 on any finding; writes the stamp file when there is none."""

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
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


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


def wrong_includes(root, folder):
    """(file, line number, include, included folder) for each include of a higher floor."""
    own = floor_of(folder)
    found = []
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
        dirnames.sort()
        for filename in sorted(filenames):
            if not filename.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(dirpath, filename)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    other = included_folder(root, path, match.group(1))
                    if other is not None and floor_of(other) > own:
                        found.append((os.path.relpath(path, root), number, match.group(1), other))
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
    for folder in folders:
        if floor_of(folder) is None:
            problems.append(f"{folder}/ has no floor: place it in FLOORS of {os.path.basename(argv[0])}")
            continue
        for path, number, name, other in wrong_includes(root, folder):
            problems.append(f"{path}:{number}: includes \"{name}\", but {other}/ stands on a higher floor "
                            f"than {folder}/; define what it needs down here or hand it in from above")
    for p in problems:
        print(f"error: {p}", file=sys.stderr)
    if stamp and not problems:
        with open(stamp, "w") as f:
            f.write(" ".join(folders) + "\n")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
