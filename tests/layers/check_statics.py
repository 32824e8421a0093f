#!/usr/bin/env python3
"""Checks that no class keeps mutable state of its own in a static member.

    check_statics.py <src folder>               the check
    check_statics.py --list-violations <src>    the files that break it, in NOT_MOVED_YET's format
    check_statics.py --selftest <work>          the check on a small tree made there

A mutable class-static is an `inline static` (or `static inline`) data member
that is neither `const` nor `constexpr`: state shared by every instance and
every test in a process, outside shared/context/globaly.h where the program's
global state is written down with its owner and lifetime. Such state belongs
to an instance (a member), or to the header of globals. Static member
functions, constants and the globals header itself are not counted.

Prints one line per fault,
    src/x/y.h:12: the class-static podminka is mutable (a member, or a global in shared/context/globaly.h)
and fails when there is any, and also when a file of NOT_MOVED_YET no longer
holds one (the table only shrinks).
"""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402

HEADER = "shared/context/globaly.h"

# Files that still hold a mutable class-static, with the members each may keep.
NOT_MOVED_YET = {
    # the item window's hooks of work that comes with later windows
}

STATIC_RE = re.compile(r"\b(?:inline\s+static|static\s+inline)\b")


def strip_comments(text):
    """Blanks // and /* */ comments and the insides of literals, keeping line numbers."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + (c if j < n and text[j] == c else ""))
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def without_template_arguments(text):
    while True:
        shorter = re.sub(r"<[^<>;{}]*>", "", text)
        if shorter == text:
            return text
        text = shorter


def is_constant(decl):
    """A declaration of a constant: constexpr, a const object, or a const pointer."""
    t = " ".join(decl.split())
    if re.search(r"\bconstexpr\b", t):
        return True
    if re.search(r"[*&]\s*const\s+\w+\s*(\[[^\]]*\])?$", t):
        return True
    return re.match(r"(?:\w+\s+)*const\b", t) is not None and "*" not in t and "&" not in t


def mutable_statics(text):
    """[(line, name)] of the mutable inline class-statics a file's text declares."""
    found = []
    for m in STATIC_RE.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        # the declaration up to its initialiser or end
        rest = text[m.end():]
        end = re.search(r"[;{=]", rest)
        decl = without_template_arguments(rest[:end.start() if end else len(rest)])
        if "(" in decl:   # a function (or a pointer to one, taken as a function here)
            continue
        if is_constant(decl):
            continue
        name = re.search(r"(\w+)\s*(\[[^\]]*\])?\s*$", decl)
        if name:
            found.append((line, name.group(1)))
    return found


def violations(src):
    """{file relative to src's parent: [(line, name)]}."""
    result = {}
    root = os.path.dirname(os.path.abspath(src))
    for dirpath, dirs, files in os.walk(src):
        dirs.sort()
        for fn in sorted(files):
            if not fn.endswith((".h", ".cpp", ".hpp", ".cc")):
                continue
            path = os.path.join(dirpath, fn)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            if rel == "src/" + HEADER:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                found = mutable_statics(strip_comments(f.read()))
            if found:
                result[rel] = found
    return result


def check(src, allowed=None):
    allowed = NOT_MOVED_YET if allowed is None else allowed
    faults = []
    found = violations(src)
    for rel, items in sorted(found.items()):
        for line, name in items:
            if name not in allowed.get(rel, ()):
                faults.append("%s:%d: the class-static %s is mutable (a member, or a global in %s)"
                              % (rel, line, name, HEADER))
    for rel, names in sorted(allowed.items()):
        left = {name for _, name in found.get(rel, [])}
        for name in sorted(set(names) - left):
            faults.append("%s: holds no mutable class-static %s any more: remove it from NOT_MOVED_YET"
                          % (rel, name))
    return faults


def list_violations(src):
    for rel, items in sorted(violations(src).items()):
        names = ", ".join('"%s"' % n for n in sorted({n for _, n in items}))
        print('    "%s": {%s},' % (rel, names))


def selftest(work):
    shutil.rmtree(work, ignore_errors=True)
    files = {
        "src/shared/context/globaly.h": "struct G { inline static int pocet = 0; };\n",
        "src/a/okno.h": "class A {\n    inline static QString podminka;\n"
                        "    static inline std::function<void(int&)> poPraci = {};\n"
                        "    inline static const QString nazev = \"x\";\n"
                        "    static inline constexpr int max = 3;\n"
                        "    inline static QString text() { return {}; }\n"
                        "    static inline int\n        rozdeleny = 1;\n"
                        "    // inline static int vKomentari;\n"
                        "    const char* t = \"inline static int vTextu;\";\n"
                        "    inline static const char* ukazatel = nullptr;\n"
                        "};\n",
        "src/b/stara.h": "struct B { inline static int zbyva = 0; };\n",
        "src/b/hotova.h": "struct C { int zbyva = 0; };\n",
    }
    for rel, text in files.items():
        path = os.path.join(work, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    allowed = {"src/b/stara.h": {"zbyva"}, "src/b/hotova.h": {"zbyva"}}
    expected = [
        "src/a/okno.h:2: the class-static podminka is mutable (a member, or a global in %s)" % HEADER,
        "src/a/okno.h:3: the class-static poPraci is mutable (a member, or a global in %s)" % HEADER,
        "src/a/okno.h:7: the class-static rozdeleny is mutable (a member, or a global in %s)" % HEADER,
        "src/a/okno.h:11: the class-static ukazatel is mutable (a member, or a global in %s)" % HEADER,
        "src/b/hotova.h: holds no mutable class-static zbyva any more: remove it from NOT_MOVED_YET",
    ]
    got = check(os.path.join(work, "src"), allowed)
    return checkrun.expect("check_statics", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, list_violations, selftest,
                        "check_statics: no mutable class-static outside %s" % HEADER,
                        lambda n: "check_statics: %d fault(s)" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
