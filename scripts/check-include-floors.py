#!/usr/bin/env python3
"""Keeps the game's folders on their floors: a folder may include its own floor and the floors
below it, never one above, and names nothing that only a higher floor declares. A record that a
lower folder stores is defined down there and an upper folder builds on it; a service that several
screens draw lives on the lowest floor that all of them stand on.

  check-include-floors.py [--stamp FILE] --root DIR FOLDER...

Reads every #include, quoted or in angle brackets, of the files under each FOLDER (a folder of the
game, relative to DIR) and reports each one that names a folder on a higher floor, with file and
line. Then finds the floor of every name the folders define: each class (`class tX {` or
`struct tX : ... {` at the start of a line), and each enumeration, type alias, free function and
global variable defined at the global scope (a function where it has a body, a global where it is
not extern). It reports each line of a lower folder that names a class, enumeration or type alias
of a higher floor outside comments and strings (a forward declaration `class tX;`, a field, a
parameter), and each free function or global of a higher floor that a lower file declares again
by hand, at the global scope or as an extern anywhere. A name that two floors define belongs to
the lower; one private to a file (static, or in a namespace) is not read. A FOLDER that has no
floor here is reported too, so that a new folder is placed before it is built. Exits 1 on any
finding; writes the stamp file when there is none."""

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
            path = os.path.join(dirpath, filename)
            if filename.endswith(SOURCE_ENDINGS) and os.path.isfile(path):  # a pipe would never end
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


NAMESPACE_OPENING = re.compile(r"^\s*(?:inline\s+)?namespace\b[\w:\s]*$|^\s*extern\s*$")
# Anywhere, a block's included: extern int x; extern void f(int); bounded, so that a file of
# many a lone "extern" is still read in one pass.
EXTERN_DECLARATION = re.compile(r"(?<![\w.])extern\b[^;{}]{0,1000};")
# Deeper template arguments than real declarations use are left as they are.
TEMPLATE_DEPTH = 16
STATIC = re.compile(r"^\s*(?:template\s*<.*>\s*)?static\b", re.DOTALL)
EXTERN = re.compile(r"^\s*(?:\[\[.*?\]\]\s*)?extern\b")
TEMPLATE_HEAD = re.compile(r"^\s*template\s*<")
ATTRIBUTE = re.compile(r"\[\[.*?\]\]")
ENUM_HEAD = re.compile(r"^\s*enum\s+(?:class\s+|struct\s+)?([A-Za-z_]\w*)")
ALIAS = re.compile(r"^\s*using\s+([A-Za-z_]\w*)\s*=")
FUNCTION_POINTER_NAME = re.compile(r"\(\s*\*\s*([A-Za-z_]\w*)\s*\)")
# Statements at namespace scope that declare no function or variable of their own.
NOT_A_FUNCTION_OR_GLOBAL = re.compile(r"^\s*(?:class|struct|union|enum|using|typedef|static_assert|friend|namespace|"
                                      r"return|template|concept)\b|\boperator\b|~")
NAME_AT_END = re.compile(r"([A-Za-z_]\w*)\s*$")
KEYWORDS = {"alignas", "decltype", "noexcept", "sizeof", "requires", "const", "constexpr", "static", "inline",
            "extern", "int", "void", "char", "bool", "float", "double", "long", "short", "unsigned", "auto"}


def without_template_arguments(text):
    """The text with every (nested) <...> list taken out, so that a comma or a bracket inside a
    template argument does not read as part of the declaration."""
    for _ in range(TEMPLATE_DEPTH):
        text, taken = re.subn(r"<[^<>;{}]*>", " ", text)
        if not taken:
            break
    return text


def without_template_head(text):
    """The declaration after a leading template <...>, which may nest."""
    if not TEMPLATE_HEAD.match(text):
        return text
    depth = 0
    for i in range(text.index("<"), len(text)):
        depth += {"<": 1, ">": -1}.get(text[i], 0)
        if depth == 0:
            return text[i + 1:]
    return ""


def declared_alias_or_enum(statement):
    """(name, kind) of a type alias, typedef or enumeration that a statement declares, or None."""
    match = ALIAS.match(statement)
    if match:
        return match.group(1), "type alias"
    if re.match(r"^\s*typedef\b", statement):
        text = without_template_arguments(statement)
        pointer = FUNCTION_POINTER_NAME.search(text)
        match = pointer or NAME_AT_END.search(re.sub(r"(?:\([^()]*\)|\[[^\]]*\]|\s)*$", "", text))
        name = match and match.group(1)
        return (name, "type alias") if name and name not in KEYWORDS else None
    match = ENUM_HEAD.match(statement)
    return (match.group(1), "enumeration") if match else None


def declared_function_or_global(statement):
    """(name, kind) of the free function or global variable a namespace-scope statement declares
    (or the head of one it defines), or None."""
    text = without_template_arguments(ATTRIBUTE.sub(" ", statement))
    if NOT_A_FUNCTION_OR_GLOBAL.search(text):
        return None
    call, assignment = text.find("("), text.find("=")
    if call >= 0 and (assignment < 0 or call < assignment):
        pointer = FUNCTION_POINTER_NAME.match(text[call:])
        if pointer:
            return pointer.group(1), "global"
        before, kind = text[:call], "free function"
    else:
        before, kind = re.split(r"[=\[{]", text)[0], "global"
    match = NAME_AT_END.search(before)
    if not match or match.group(1) in KEYWORDS or re.search(r"(::|\.|->)\s*$", before[:match.start()]):
        return None
    return match.group(1), kind


def declared_name(statement):
    """(name, kind) of what one namespace-scope statement declares, or None."""
    statement = without_template_head(statement)
    if not statement.strip():
        return None
    return declared_alias_or_enum(statement) or declared_function_or_global(statement)


def global_scope_statements(code):
    """(line number, statement, ';' or '{') of each declaration code makes at the global scope (an
    extern "C" block included, named and anonymous namespaces not): the text before each ';', and
    before each '{' that opens a definition."""
    scopes, statement, start, line = [], [], 1, 1
    for char in code:
        if char == "\n":
            line += 1
        if char == "}":
            if scopes:
                scopes.pop()
            statement = []
            continue
        if any(scope != "global" for scope in scopes):
            if char == "{":
                scopes.append("block")
            continue
        if char in ";{":
            text = "".join(statement)
            opening = NAMESPACE_OPENING.match(text) if char == "{" else None
            if not opening:
                yield start, text, char
            if char == "{":
                scopes.append("block" if not opening else "global" if text.strip() == "extern" else "namespace")
            statement = []
            continue
        if not statement and char.isspace():
            continue  # a statement starts at its first word, on that word's line
        if not statement:
            start = line
        statement.append(char)


def declared_names(code):
    """(line number, name, kind, whether it is defined here) of the enumerations, type aliases,
    free functions and globals that code (comments and literals blanked) declares at the global
    scope, and of every extern declaration wherever it stands. A static one is the file's own and
    is left out; a function is defined where it has a body, a global where it is not extern."""
    code = re.sub(r"^\s*#.*$", "", code, flags=re.MULTILINE)
    statements = list(global_scope_statements(code))
    statements += [(code.count("\n", 0, m.start()) + 1, m.group(0)[:-1], ";")
                   for m in EXTERN_DECLARATION.finditer(code)]
    found = set()
    for number, statement, ending in statements:
        declared = declared_name(statement)
        if declared and not STATIC.match(statement):
            name, kind = declared
            defined = ending == "{" if kind == "free function" else not EXTERN.match(statement)
            found.add((number, name, kind, defined))
    return sorted(found)


TYPE_KINDS = ("class", "enumeration", "type alias")


def definitions(declared, code):
    """(name, kind) of each class a source file defines, and of each enumeration, type alias, free
    function and global among its declarations (from declared_names) that it defines."""
    for match in CLASS_DEFINITION.finditer(code):
        yield match.group(1), "class"
    for _, name, kind, defined in declared:
        if defined:
            yield name, kind


def name_floors(sources):
    """Each name the folders define, with (folder, kind) of the lowest floor defining it, from
    (folder, path, text, code, declared) of each source file."""
    owners = {}
    for folder, _, _, code, declared in sources:
        for name, kind in definitions(declared, code):
            if name not in owners or floor_of(folder) < floor_of(owners[name][0]):
                owners[name] = (folder, kind)
    return owners


def higher_types_named(folder, code, owners):
    """(line number, name, its kind, its folder) for each line of code that names a class,
    enumeration or type alias that only a higher floor defines."""
    own = floor_of(folder)
    found = []
    for number, line in enumerate(code.splitlines(), 1):
        if INCLUDE.match(line):
            continue  # checked on their own
        seen = set()
        for name in IDENTIFIER.findall(line):
            other, kind = owners.get(name, (None, None))
            if kind in TYPE_KINDS and floor_of(other) > own and name not in seen:
                seen.add(name)
                found.append((number, name, kind, other))
    return found


def higher_functions_declared(folder, declared, owners):
    """(line number, name, its kind, its folder) for each free function or global that a file
    declares by hand, though only a higher floor defines it."""
    own = floor_of(folder)
    found = []
    for number, name, kind, _ in declared:
        other, owner_kind = owners.get(name, (None, None))
        if kind not in TYPE_KINDS and owner_kind not in TYPE_KINDS and other and floor_of(other) > own:
            found.append((number, name, owner_kind, other))
    return found


def article(kind):
    return "an" if kind[0] in "aeiou" else "a"


def report(problems, stamp, stamp_text):
    """Prints each problem; writes the stamp, which lets the build go on, only when there is none."""
    for problem in problems:
        print(f"error: {problem}", file=sys.stderr)
    if stamp and not problems:
        with open(stamp, "w") as f:
            f.write(stamp_text + "\n")
    return 1 if problems else 0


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
        for path, text in source_files(root, folder):
            code = blank_out_non_code(text)
            sources.append((folder, path, text, code, declared_names(code)))
    owners = name_floors(sources)
    for folder, path, text, code, declared in sources:
        shown = os.path.relpath(path, root)
        for number, name, other in wrong_includes(root, folder, text, path):
            problems.append(f"{shown}:{number}: includes \"{name}\", but {other}/ stands on a higher floor "
                            f"than {folder}/; define what it needs down here or hand it in from above")
        reached = [("names", finding) for finding in higher_types_named(folder, code, owners)]
        reached += [("declares", finding) for finding in higher_functions_declared(folder, declared, owners)]
        for verb, (number, name, kind, other) in sorted(reached, key=lambda r: r[1][0]):
            problems.append(f"{shown}:{number}: {verb} {name}, {article(kind)} {kind} of {other}/, which stands on a "
                            f"higher floor than {folder}/; define what it needs down here or hand it in from above")
    return report(problems, stamp, " ".join(folders))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
