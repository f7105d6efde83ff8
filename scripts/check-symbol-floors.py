#!/usr/bin/env python3
"""Keeps the compiled game on its floors: no object of a folder needs a symbol that only a folder
on a higher floor defines. The text check (check-include-floors.py) reads includes and names; this
one reads what the compiler made, so that a free function or a global of a higher floor, declared
again by hand on a lower one under whatever spelling, still stops the build.

  check-symbol-floors.py [--stamp FILE] [--nm NM] --root DIR OBJECT...

Each OBJECT is an object file of the game library as CMake names it: one source file's
(CMakeFiles/<target>.dir/<folder>/<file>.cpp.o) or one unity batch's (.../Unity/unity_N_cxx.cxx.o,
beside the batch source that includes its files). A batch must hold files of one floor only, since
inside a batch one file's call to another is resolved by the compiler and never reaches the
object's symbols. Reads every object's defined and undefined symbols with nm and reports each
symbol that an object needs and that only objects of higher floors define, naming the file that
names it and the folder that defines it. Exits 1 on any finding; writes the stamp file when there is
none."""

import importlib.util
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("check_include_floors", os.path.join(HERE, "check-include-floors.py"))
floors = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(floors)

BATCH_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
TARGET_FOLDER = re.compile(r"(?:^|/)CMakeFiles/[^/]+\.dir/(.+)\.o$")
# nm's kinds: undefined (U; w and v when weak), and defined where the linker sees them (capital
# letters but U, u for a unique global, i for an indirect function).
UNDEFINED_KINDS = set("Uwv")
LOCAL_KINDS = set("abdgnrstp?N-")


def object_sources(root, path):
    """The source files, relative to root, that one object file was compiled from."""
    batch_source = path[:-2] if path.endswith(".o") else path
    if os.path.basename(batch_source).startswith("unity_") and os.path.isfile(batch_source):
        with open(batch_source, encoding="utf-8", errors="replace") as f:
            return [os.path.relpath(name, root) for name in BATCH_INCLUDE.findall(f.read())]
    match = TARGET_FOLDER.search(path.replace("\\", "/"))
    return [os.path.normpath(match.group(1))] if match else []


def object_floor(sources):
    """(floor, folder) of an object's sources; (None, None) for an object outside the game's folders;
    raises ValueError naming the folders when they stand on several floors."""
    folders = sorted({source.replace("\\", "/").split("/")[0] for source in sources})
    placed = {floors.floor_of(folder) for folder in folders} - {None}
    if len(placed) > 1:
        raise ValueError(", ".join(f"{folder}/" for folder in folders))
    if not placed:
        return None, None
    level = placed.pop()
    return level, next(folder for folder in folders if floors.floor_of(folder) == level)


def read_symbols(nm, objects):
    """{object: (defined symbols, undefined symbols)} from one nm run over every object."""
    result = subprocess.run([nm, "-A", "-P", *objects], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{nm} failed: {result.stderr.strip()}")
    symbols = {path: (set(), set()) for path in objects}
    for line in result.stdout.splitlines():
        path, _, rest = line.rpartition(": ")
        fields = rest.split()
        if path not in symbols or len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        if kind in UNDEFINED_KINDS:
            symbols[path][1].add(name)
        elif kind not in LOCAL_KINDS:
            symbols[path][0].add(name)
    return symbols


def demangled(names):
    """{mangled: readable} for the names, as c++filt reads them; the names themselves without it."""
    names = sorted(names)
    try:
        result = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True)
        readable = result.stdout.splitlines() if result.returncode == 0 else []
    except OSError:
        readable = []
    return dict(zip(names, readable)) if len(readable) == len(names) else {n: n for n in names}


def plain_name(readable):
    """The identifier a readable symbol ends in (a function's name before its parameters)."""
    head = readable.split("(")[0]
    words = re.findall(r"[A-Za-z_]\w*", head)
    return words[-1] if words else readable


def files_naming(root, sources, name):
    """The sources whose text holds the name as a word; all of them when none does."""
    found = []
    for source in sources:
        if not os.path.isfile(os.path.join(root, source)):
            continue
        try:
            with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
                if re.search(rf"\b{re.escape(name)}\b", f.read()):
                    found.append(source)
        except OSError:
            continue
    return found or sources


def placed_objects(root, objects, problems):
    """{object: (floor, folder, sources)} for each object file (a precompiled header is none); an
    object that cannot be placed on one floor is a problem, since its calls would go unseen."""
    placed = {}
    for path in objects:
        if not path.endswith(".o"):
            continue
        sources = object_sources(root, path)
        try:
            level, folder = object_floor(sources)
        except ValueError as mixed:
            problems.append(f"{path}: one object holds files of {mixed}, which stand on different floors; "
                            f"batch each folder apart so that their calls to each other show")
            continue
        if level is None:
            problems.append(f"{path}: compiled from no file of a game folder that has a floor "
                            f"({', '.join(sources) or 'no source found'}); place it before it is checked")
            continue
        placed[path] = (level, folder, sources)
    return placed


def reaches_up(placed, symbols):
    """(object, symbol, folder that defines it) for each symbol an object needs that only objects of
    higher floors define."""
    lowest_definer = {}
    for path, (level, folder, _) in placed.items():
        for name in symbols[path][0]:
            if name not in lowest_definer or level < lowest_definer[name][0]:
                lowest_definer[name] = (level, folder)
    found = []
    for path, (level, _, _) in placed.items():
        for name in sorted(symbols[path][1]):
            definer = lowest_definer.get(name)
            if definer and definer[0] > level:
                found.append((path, name, definer[1]))
    return found


def main(argv):
    args = argv[1:]
    options, objects = {"--stamp": None, "--root": None, "--nm": "nm"}, []
    while args:
        arg = args.pop(0)
        if arg in options and args:
            options[arg] = args.pop(0)
        else:
            objects.append(arg)
    stamp, root, nm = options["--stamp"], options["--root"], options["--nm"]
    if root is None or not objects:
        print(__doc__, file=sys.stderr)
        return 2
    problems = []
    placed = placed_objects(root, objects, problems)
    try:
        symbols = read_symbols(nm, sorted(placed))
    except (OSError, RuntimeError) as failure:
        print(f"error: cannot read the game's symbols: {failure}", file=sys.stderr)
        return 1
    found = reaches_up(placed, symbols)
    readable = demangled({name for _, name, _ in found})
    for path, name, definer in found:
        level, folder, sources = placed[path]
        for source in files_naming(root, sources, plain_name(readable[name])):
            problems.append(f"{source}: needs {readable[name]}, which only {definer}/ defines, and {definer}/ stands "
                            f"on a higher floor than {folder}/; define what it needs down here or hand it in from above")
    return floors.report(problems, stamp, f"{len(placed)} objects")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
