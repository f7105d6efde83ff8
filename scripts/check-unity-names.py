#!/usr/bin/env python3
"""Finds what unity batches would share by accident: a target's files are compiled several to one
translation unit, so every file's private names (anonymous namespace, file-scope static, const
variables at namespace scope) meet the other files' private names, and what a file #defines or
brings in with a file-scope using-directive reaches the files batched after it.

  check-unity-names.py [--stamp FILE] [--root DIR]... TARGET SOURCE...

Reports a private name that two of the target's files both declare (a redefinition at best, at
worst a call that quietly picks the other file's overload), a private name that a project header
of another file declares globally (quoted includes, looked up beside the file and under each
--root), a #define left defined at the end of a file, and a using-directive at file or namespace
scope. Files are compared across the whole target,
not only within today's batches, because a new file moves every batch boundary after it. Exits 1
on any finding; writes the stamp file when there is none."""

import os
import re
import sys
from collections import defaultdict

KEYWORDS = {
    "alignas", "auto", "bool", "char", "char16_t", "char32_t", "char8_t", "class", "const", "consteval",
    "constexpr", "constinit", "decltype", "double", "enum", "explicit", "extern", "float", "friend",
    "inline", "int", "long", "mutable", "noexcept", "operator", "short", "signed", "static", "struct",
    "template", "thread_local", "typedef", "typename", "union", "unsigned", "using", "virtual", "void",
    "volatile", "namespace", "return", "sizeof", "std", "final", "override",
}

TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|\d[\w.']*|\S")


def strip(text):
    """Source without comments, string and character literals; preprocessor lines are returned apart."""
    out, directives = [], []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = i
            while True:  # a directive runs to an unescaped line end
                k = text.find("\n", j)
                if k < 0:
                    k = n
                if k > 0 and text[k - 1] == "\\":
                    j = k + 1
                    continue
                break
            directives.append(re.sub(r"//.*|/\*.*?\*/", " ", text[i:k]))
            out.append("\n")
            i = k + 1
            continue
        if c == "/" and text.startswith("//", i):
            k = text.find("\n", i)
            i = n if k < 0 else k
            continue
        if c == "/" and text.startswith("/*", i):
            k = text.find("*/", i + 2)
            i = n if k < 0 else k + 2
            out.append(" ")
            continue
        raw = re.match(r'(?:u8|[uUL])?R"([^()\\\s]{0,16})\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', i + raw.end())
            i = n if end < 0 else end + len(raw.group(1)) + 2
            out.append('""')
            continue
        if c in "\"'":
            # A digit separator (1'000) is not a character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
            continue
        out.append(c)
        if c == "\n":
            line_start = True
        elif not c.isspace():
            line_start = False
        i += 1
    return "".join(out), directives


def skip_balanced(tokens, i, open_, close):
    depth = 0
    while i < len(tokens):
        if tokens[i] == open_:
            depth += 1
        elif tokens[i] == close:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def skip_template_header(tokens, i):
    """Index after 'template <...>' starting at 'template'."""
    i += 1
    if i < len(tokens) and tokens[i] == "<":
        depth = 0
        while i < len(tokens):
            t = tokens[i]
            if t in "<":
                depth += 1
            elif t == ">":
                depth -= 1
                if depth == 0:
                    return i + 1
            elif t in "({[":
                i = skip_balanced(tokens, i, t, {"(": ")", "{": "}", "[": "]"}[t]) - 1
            i += 1
    return i


def is_identifier(t):
    return bool(re.match(r"[A-Za-z_]\w*$", t))


def new_name(toks, k):
    """The unqualified name just before toks[k], or None: a qualified one (tX::member) declares
    nothing new, and keywords or punctuation are no name."""
    while k > 0 and toks[k - 1] == "]":  # an array's bounds: kTable[] or kGrid[4][4]
        depth, k = 0, k - 1
        while k >= 0:
            depth += {"]": 1, "[": -1}.get(toks[k], 0)
            if depth == 0:
                break
            k -= 1
    name = toks[k - 1] if k > 0 else None
    if name is None or not is_identifier(name) or name in KEYWORDS:
        return None
    return None if k > 1 and toks[k - 2] == "::" else name


def declared_name(statement, private):
    """The name a namespace-scope declaration introduces, if it may collide in a batch."""
    toks = [t for t in statement]
    while toks and toks[0] == "template":
        toks = toks[skip_template_header(toks, 0):]
    if not toks:
        return None
    if toks[0] in ("struct", "class", "union", "enum"):
        rest = toks[1:]
        if rest and rest[0] in ("class", "struct"):
            rest = rest[1:]
        while rest and rest[0] in ("alignas", "[", "[["):
            rest = rest[1:]
        return [rest[0]] if rest and is_identifier(rest[0]) and rest[0] not in KEYWORDS else None
    if toks[0] in ("using", "typedef"):
        return None  # an alias may be declared again for the same type; a different one fails loudly
    if toks[0] in ("static_assert", "extern", "friend") or toks[0].isupper() and len(toks) > 1 and toks[1] == "(":
        return None  # static_assert, linkage blocks, macro invocations such as TEST(...)
    depth = 0
    has_const = False
    for k, t in enumerate(toks):
        if t in "([{<":
            if t == "(" and depth == 0:
                name = new_name(toks, k)
                if name is None:
                    return None  # an operator, a function pointer, a member defined outside its class
                # A function outside an anonymous namespace has external linkage: a duplicate is
                # already a link error without batches.
                return [name] if private else None
            depth += 1
        elif t in ")]}>":
            depth = max(0, depth - 1)
        elif depth == 0 and t in ("const", "constexpr"):
            has_const = True
        elif depth == 0 and t in ("=", ";", ",", "{}"):
            name = new_name(toks, k)
            if name is None:
                return None
            # const and constexpr variables at namespace scope have internal linkage.
            if not (private or has_const):
                return None
            # Further declarators of the same statement: int a = 1, b = 2;
            names, d = [name], 0
            for j in range(k, len(toks)):
                if toks[j] in "([{":
                    d += 1
                elif toks[j] in ")]}":
                    d -= 1
                elif d == 0 and toks[j] == "," and j + 1 < len(toks) and is_identifier(toks[j + 1]):
                    names.append(toks[j + 1])
            return names
    name = toks[-1]
    if is_identifier(name) and name not in KEYWORDS and (private or has_const):
        return [name]
    return None


def scan(path):
    """(private names, leaking macros, using-directives, global names, quoted includes) of one file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        code, directives = strip(f.read())
    macros = {}
    for d in directives:
        m = re.match(r"#\s*(define|undef)\s+(\w+)", d)
        if m and m.group(1) == "define":
            macros[m.group(2)] = True
        elif m:
            macros.pop(m.group(2), None)
    includes = [m.group(1) for d in directives for m in [re.match(r'#\s*include\s*"([^"]+)"', d)] if m]
    names, usings, public = set(), [], set()

    def declare(statement):
        is_static = statement[0] == "static" or (statement[0] == "template" and "static" in statement)
        plain = [s for s in statement if s not in ("static", "extern")]
        if private or is_static:
            names.update(declared_name(plain, True) or [])
            return
        names.update(declared_name(plain, False) or [])  # const variables have internal linkage
        if not scopes:
            public.update(declared_name(plain, True) or [])

    tokens = TOKEN.findall(code)
    scopes = []  # 'anon', 'named' or 'other' for every open brace
    statement = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        at_namespace_scope = all(s != "other" for s in scopes)
        if not at_namespace_scope:
            if t == "{":
                scopes.append("other")
            elif t == "}":
                scopes.pop()
            i += 1
            continue
        private = "anon" in scopes
        if t == "}":
            if scopes:
                scopes.pop()
            statement = []
            i += 1
            continue
        if t == "namespace" and not statement:
            j = i + 1
            while j < len(tokens) and tokens[j] not in ("{", ";", "="):
                j += 1
            if j < len(tokens) and tokens[j] == "{":
                scopes.append("anon" if j == i + 1 else "named")
                i = j + 1
                continue
            statement.append(t)  # a namespace alias: namespace x = y;
            i += 1
            continue
        if t == "extern" and i + 2 < len(tokens) and tokens[i + 1] == '""' and tokens[i + 2] == "{":
            scopes.append("named")
            i += 3
            continue
        if t == ";":
            if statement:
                if statement[:2] == ["using", "namespace"]:
                    usings.append(" ".join(statement).replace(" :: ", "::"))
                elif len(statement) == 2 and statement[0] in ("struct", "class", "union"):
                    pass  # a forward declaration
                elif statement[0] == "namespace":
                    pass  # an alias may be declared again for the same namespace
                elif statement[0] == "extern" and statement[1:2] != ['""']:
                    declare(statement)
                elif statement[0] != "extern":
                    declare(statement)
            statement = []
            i += 1
            continue
        if t == "{":
            is_type = bool(statement) and (statement[0] in ("struct", "class", "union", "enum") or
                                           (statement[0] == "template" and
                                            statement[skip_template_header(statement, 0):][:1] in
                                            (["struct"], ["class"], ["union"])))
            depth0 = [s for s in statement]
            is_function = "(" in depth0 and "=" not in depth0[:depth0.index("(")]
            if is_type or is_function:
                if statement:
                    declare(statement)
                if is_type and statement[0] == "enum" and statement[1:2] not in (["class"], ["struct"]) and private:
                    end = skip_balanced(tokens, i, "{", "}")
                    body = tokens[i + 1:end - 1]
                    for k, b in enumerate(body):
                        if is_identifier(b) and (k == 0 or body[k - 1] == ",") and (
                                k + 1 == len(body) or body[k + 1] in (",", "=")):
                            names.add(b)
                end = skip_balanced(tokens, i, "{", "}")
                i = end
                if is_function:
                    statement = []
                else:
                    statement = ["struct", "<body>"]  # declarators may follow: } name;
                continue
            # A brace initialiser or a lambda inside one: part of the statement.
            end = skip_balanced(tokens, i, "{", "}")
            statement.append("{}")
            i = end
            continue
        statement.append(t)
        i += 1
    leaking = sorted(m for m in macros if not m.startswith("QUARRENDEL_"))
    return names, leaking, usings, public, includes


class Headers:
    """The project headers a file reaches through quoted includes, and the names each declares
    in the global namespace."""

    def __init__(self, roots):
        self.roots = roots
        self.reached = {}
        self.globals = {}

    def resolve(self, include, folder):
        for base in [folder] + self.roots:
            path = os.path.normpath(os.path.join(base, include))
            if os.path.isfile(path):
                return path
        return None  # a generated or system header

    def reach(self, path, includes):
        seen, todo = set(), [(os.path.dirname(path), i) for i in includes]
        while todo:
            folder, include = todo.pop()
            header = self.resolve(include, folder)
            if header is None or header in seen:
                continue
            seen.add(header)
            _, _, _, public, nested = self.scan_header(header)
            todo.extend((os.path.dirname(header), i) for i in nested)
        return seen

    def scan_header(self, header):
        if header not in self.globals:
            self.globals[header] = scan(header)
        return self.globals[header]


def main(argv):
    args = argv[1:]
    stamp, roots = None, []
    while len(args) >= 2 and args[0] in ("--stamp", "--root"):
        if args[0] == "--stamp":
            stamp = args[1]
        else:
            roots.append(args[1])
        args = args[2:]
    if len(args) < 1:
        print(__doc__, file=sys.stderr)
        return 2
    target, sources = args[0], args[1:]
    headers = Headers(roots)
    where = defaultdict(list)
    problems = []
    private, reached = {}, {}
    for path in sources:
        names, macros, usings, _, includes = scan(path)
        private[path] = names
        reached[path] = headers.reach(path, includes)
        for name in names:
            where[name].append(path)
        for macro in macros:
            problems.append(f"{path}: #define {macro} stays defined into the files batched after it; "
                            f"#undef it at the end of the file")
        for using in usings:
            problems.append(f"{path}: '{using};' at file scope reaches into the files batched after it; "
                            f"qualify the names or put it inside a function")
    for name, paths in sorted(where.items()):
        if len(paths) > 1:
            problems.append(f"{target}: '{name}' is declared privately in more than one file, which a unity "
                            f"batch compiles together: " + ", ".join(sorted(paths)) +
                            "; give each a name that says what it is")
    # A private name that a header of another file declares globally: batched after that file, the
    # two meet (an ambiguous call, or the header's overload quietly chosen), though neither file
    # alone shows it. A file that includes the header itself already meets it without batches.
    met = set()
    for path in sources:
        for other in sources:
            if other == path:
                continue
            for header in sorted(reached[other] - reached[path]):
                for name in sorted(private[path] & headers.scan_header(header)[3]):
                    if (path, name) not in met:
                        met.add((path, name))
                        problems.append(f"{path}: private '{name}' meets the global '{name}' of {header}, which "
                                        f"{other} includes, when the two are batched; give it a name that says "
                                        f"what it is")
    if problems:
        for p in problems:
            print(f"error: {p}", file=sys.stderr)
        return 1
    if stamp:
        with open(stamp, "w") as f:
            f.write("\n".join(sources) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
