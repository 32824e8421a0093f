#!/usr/bin/env python3
"""Checks that the lower layers name no module's table.

    check_tables.py <root>            (root holds src/ and db/)
    check_tables.py --selftest <work> (runs the check on a small tree made there)

A module's table is one that a module's DDL file creates, or one of
MODULE_TABLES_TO_COME. Every DDL file (db/<kind>/<name>.sql) is read; it is a
module's when <name> is a module folder of src/, begins with one (stockitems,
stockcodelists ... are the stock module's), or stands in EXTRA_MODULE_FILES.
The platform, the shared layer, the book base and the report engine must not
name one outside comments: each module registers what its tables need with
the layer below. Prints one line per fault,
    src/books/x.cpp:12: books names the module table S010
and exits with 1 when there is any.
"""
import os
import re
import shutil
import sys

# Folders that are no module: the layers below the modules and the shell above.
NOT_MODULES = {"platform", "shared", "books", "reports", "documents", "shell"}
# The folders checked.
CHECKED = ("platform", "shared", "books", "reports")
# DDL files of modules whose name neither is nor begins with a folder of src/,
# and the module each belongs to.
EXTRA_MODULE_FILES = {
    "office": "office",             # the office module's books
    "issuedinvoices": "accounting",  # issued invoices and their lines
    "eet": "accounting",            # the sales registration book
    "zakazky": "production",        # what the books charge to a job order
}
# Module tables that no DDL file creates yet but that belong to a module all
# the same: their rules were moved into the modules and must stay there.
MODULE_TABLES_TO_COME = {
    # stock: items, documents, orders, trees and their histories
    "S010", "S011", "S021", "S022", "S025", "S035", "S041", "S042", "S043", "S044",
    "S045", "S046", "S053", "S071", "S072", "S074", "S111", "S112", "S122", "S132",
    # accounting: invoices and their attachments, vouchers
    "H021", "H023", "H035", "H048", "H049", "U133",
    # accounting code lists: kinds of movement of the cash journal, statement account groups
    "UC11", "UC32",
    # production
    "V010", "V047",
    # production code list: job orders
    "V021",
    # payroll
    "M020", "M030",
    # payroll code lists: months, wage components
    "MC01", "MC04",
    # assets code lists: kinds of movement, posting, depreciation groups and their classification
    "IC02", "IC03", "IC04", "IC05",
}

# Files whose module tables have not been moved into their modules yet, with
# the tables each may still name. Only a file caught in the middle of a move
# may stand here for a while.
NOT_MOVED_YET = {
}

CREATE = re.compile(r"create\s+(?:global\s+temporary\s+)?table\s+([A-Za-z0-9_]+)", re.IGNORECASE)
TOKEN = re.compile(r"(?<![A-Za-z0-9_])([A-Z][A-Z0-9]{2,4})(?![A-Za-z0-9_])")


def module_of_file(name, modules):
    """The module a DDL file named <name>.sql belongs to, or None."""
    if name in EXTRA_MODULE_FILES:
        return EXTRA_MODULE_FILES[name]
    for m in sorted(modules, key=len, reverse=True):
        if name.startswith(m):
            return m
    return None


def module_tables(root):
    src = os.path.join(root, "src")
    modules = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))} - NOT_MODULES
    tables = set(MODULE_TABLES_TO_COME)
    db = os.path.join(root, "db")
    for kind in sorted(os.listdir(db)):
        folder = os.path.join(db, kind)
        if not os.path.isdir(folder):
            continue
        for fn in sorted(os.listdir(folder)):
            if not fn.endswith(".sql") or module_of_file(fn[:-4], modules) is None:
                continue
            with open(os.path.join(folder, fn), encoding="utf-8", errors="replace") as f:
                tables |= {t.upper() for t in CREATE.findall(f.read())}
    return tables


def strip_comments(text):
    """Blanks // and /* */ comments, keeping string literals and line numbers."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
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


def check(root, allowed=None):
    tables = module_tables(root)
    allowed = NOT_MOVED_YET if allowed is None else allowed
    faults = []
    named = {}
    for folder in CHECKED:
        base = os.path.join(root, "src", folder)
        for dirpath, _, files in os.walk(base):
            for fn in sorted(files):
                if not fn.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, fn)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = strip_comments(f.read())
                rel = os.path.relpath(path, root)
                for no, line in enumerate(text.split("\n"), 1):
                    for t in TOKEN.findall(line):
                        if t in tables:
                            named.setdefault(rel.replace(os.sep, "/"), set()).add(t)
                        if t in tables and t not in allowed.get(rel.replace(os.sep, "/"), ()):
                            faults.append(f"{rel}:{no}: {folder} names the module table {t}")
    # The table of files still to be moved only shrinks.
    for rel, names in allowed.items():
        for t in sorted(set(names) - named.get(rel, set())):
            faults.append(f"{rel}: names no module table {t} any more: remove it from NOT_MOVED_YET")
    return sorted(faults)


def selftest(work):
    shutil.rmtree(work, ignore_errors=True)
    files = {
        "db/data/stock.sql": "CREATE TABLE S017 (A INTEGER);\ncreate table SX01 (B INTEGER);\n",
        "db/data/shell.sql": "CREATE TABLE H011 (A INTEGER);\n",
        "db/syst/office.sql": "create table K031 (A INTEGER);\n",
        "db/data/stockcodes.sql": "CREATE TABLE SC01 (A INTEGER);\n",
        "db/data/eet.sql": "create global temporary table U161 (A INTEGER);\n",
        "db/data/params.sql": "CREATE TABLE S001 (A INTEGER);\n",
        "src/platform/p.cpp": 'q("select * from SC01"); q("select * from S001");\n',
        "src/documents/d.cpp": 'q("select * from SC01");\n',
        "src/reports/e.h": 'q("select * from U161");\n',

        "src/stock/s.cpp": 'QString t = "S017";\n',
        "src/shell/h.cpp": 'QString t = "S017";\n',
        "src/books/a.cpp": '// S017 in a comment\nq("select * from H011");\nq("select * from S017");\n'
                           '/* SX01\n S017 */ int x; q("SX01");\n',
        "src/shared/b.h": 'q("insert into K031"); int S0171 = 0; q("xS017");\n',
        "src/reports/c.cpp": 'q("select * from S010");\nq("\\"S017\\" // not a comment");\n',
    }
    expected = sorted([
        "src/platform/p.cpp:1: platform names the module table SC01",
        "src/books/a.cpp:3: books names the module table S017",
        "src/books/a.cpp:5: books names the module table SX01",
        "src/reports/c.cpp:1: reports names the module table S010",
        "src/reports/c.cpp:2: reports names the module table S017",
        "src/reports/e.h:1: reports names the module table U161",
        "src/shared/b.h:1: shared names the module table K031",
    ])
    for rel, text in files.items():
        path = os.path.join(work, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    got = check(work, {"src/shared/b.h": {"K031", "S017"}})
    expected_allowed = sorted([e for e in expected if not e.startswith("src/shared/b.h")] +
                              ["src/shared/b.h: names no module table S017 any more: remove it from NOT_MOVED_YET"])
    if got != expected_allowed:
        print("check_tables selftest (allowed list): expected\n  " + "\n  ".join(expected_allowed)
              + "\ngot\n  " + "\n  ".join(got))
        return 1
    got = check(work, {})
    if got != expected:
        print("check_tables selftest: expected\n  " + "\n  ".join(expected) + "\ngot\n  " + "\n  ".join(got))
        return 1
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--selftest":
        return selftest(argv[2])
    if len(argv) != 2:
        print(__doc__)
        return 2
    faults = check(argv[1])
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
