#!/usr/bin/env python3
"""Checks that every global variable of the program is declared in
shared/context/globaly.h, where its owner and lifetime are written down.

    check_globals.py --src <src folder> [--objects <file> --nm nm]

Two ways in which a variable escapes that header are found:
  - a declaration elsewhere in the sources: a line at namespace level that
    starts with `extern` (not `extern "C"`) or an `inline` variable;
  - a definition in the objects of the program's code (the same list the link
    check reads) of a variable with external linkage that the header does not
    declare: a variable defined in a .cpp file and used through a
    declaration written by hand.
Constants (`const`, `constexpr`) are not variables. File-local state (an
anonymous namespace, `static`) is private to its file and not counted.

Prints one line per fault,
  src/x/y.h:12: FormX is declared outside shared/context/globaly.h
  FormY (defined in src/x) is not declared in shared/context/globaly.h
and fails when there is any.
"""
import argparse
import os
import re
import subprocess
import sys

HEADER = "shared/context/globaly.h"

# ---- Allowed outside the header: none.
ALLOWED: set[str] = set()
# ----

EXTERN_RE = re.compile(r'^extern\s+(?!"C")(?P<type>[^;(]*?)\b(?P<name>\w+)\s*(\[[^\]]*\])?\s*;')
CONSTANT_RE = re.compile(r'^inline\s+(?:constexpr|const)\b(?P<type>[^(;={]*?)\b(?P<name>\w+)\s*(\[[^\]]*\])?\s*(=|\{|;)')
INLINE_RE = re.compile(r'^inline\s+(?!constexpr\b|const\b)(?P<type>[^(;={]*?)\b(?P<name>\w+)\s*(\[[^\]]*\])?\s*(=|\{|;)')


def is_constant(type_text):
    """A declaration of a constant: a const object, or a const pointer."""
    t = type_text.strip()
    if re.search(r"\bconstexpr\b", t):
        return True
    if re.search(r"[*&]\s*const\s*$", t):
        return True
    return re.match(r"const\b", t) is not None and "*" not in t and "&" not in t


def without_template_arguments(text):
    """The text with every balanced <...> taken out (their parentheses and
    commas are no part of the declaration's shape)."""
    while True:
        shorter = re.sub(r"<[^<>;{}]*>", "", text)
        if shorter == text:
            return text
        text = shorter


def declarations(path):
    """The variables a file declares at namespace level: [(line, name)]."""
    found = []
    lines = open(path, encoding="utf-8", errors="replace").read().split("\n")
    for i, line in enumerate(lines):
        if not line.startswith(("extern", "inline")):
            continue
        # a declaration over several lines, up to its end
        text, j = line.split("//")[0], i
        while ";" not in text and "{" not in text and j + 1 < len(lines) and j - i < 10:
            j += 1
            text += " " + lines[j].split("//")[0].strip()
        text = without_template_arguments(text)
        for regex in (EXTERN_RE, INLINE_RE, CONSTANT_RE):
            m = regex.match(text)
            if m:
                constant = regex is CONSTANT_RE or is_constant(m.group("type"))
                found.append((i + 1, m.group("name"), constant))
                break
    return found


def variables(path):
    return [(number, name) for number, name, constant in declarations(path) if not constant]


def defined_variables(objects, nm):
    """{name: folders} of the variables with external linkage the objects define."""
    result = {}
    for obj in objects:
        out = subprocess.run([nm, "-P", "-C", obj], capture_output=True, text=True)
        if out.returncode != 0:
            sys.exit("check_globals: %s failed on %s: %s" % (nm, obj, out.stderr.strip()))
        m = re.search(r"/src/([^/]+)/", obj.replace("\\", "/")) or re.search(r"unity_src_([A-Za-z0-9]+)_", obj)
        folder = m.group(1) if m else "?"
        for line in out.stdout.splitlines():
            # name, type, value, size: the name may hold spaces once demangled
            m = re.match(r"^(.*\S)\s+([BDCu])(\s+[0-9a-fA-F]+)*\s*$", line)
            if not m:
                continue
            name = m.group(1)
            # class members, local statics of functions, template and compiler data
            if re.search(r"[:()<> ]", name) or name.startswith("_") or name.startswith("."):
                continue
            result.setdefault(name, set()).add(folder)
    return result


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--objects")
    ap.add_argument("--nm", default="nm")
    args = ap.parse_args()

    src = os.path.abspath(args.src)
    header = os.path.join(src, HEADER)
    if not os.path.exists(header):
        sys.exit("check_globals: no " + header)
    declared = {name for _, name in variables(header)}
    # constants the objects define as data (a const QString, an array of texts)
    constants = set()

    faults = []
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for f in sorted(files):
            if not f.endswith((".h", ".cpp", ".hpp", ".cc")):
                continue
            path = os.path.join(root, f)
            if os.path.samefile(path, header):
                continue
            rel = os.path.relpath(path, os.path.dirname(src))
            for number, name, constant in declarations(path):
                if constant:
                    constants.add(name)
                elif name not in ALLOWED:
                    faults.append("%s:%d: %s is declared outside %s" % (rel, number, name, HEADER))

    if args.objects:
        text = open(args.objects, encoding="utf-8").read()
        objects = [o.strip() for o in re.split(r"[;\n]", text) if o.strip().endswith((".o", ".obj"))]
        for name, folders in sorted(defined_variables(objects, args.nm).items()):
            if name in declared or name in ALLOWED or name in constants or name.startswith("qt_"):
                continue
            faults.append("%s (defined in %s) is not declared in %s"
                          % (name, ", ".join("src/" + f for f in sorted(folders)), HEADER))

    if faults:
        print("\n".join(faults))
        print("check_globals: %d global variable(s) outside %s" % (len(faults), HEADER))
        return 1
    print("check_globals: every global variable is declared in %s (%d)" % (HEADER, len(declared)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
