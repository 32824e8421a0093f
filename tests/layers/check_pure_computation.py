#!/usr/bin/env python3
"""Checks that the computations that take everything they read as values
read no database: the document core (the .cpp files directly in
src/documents/) and the wage pass (src/payroll/vypocet/prepocetmzdy.cpp with
its roundings), whose context is loaded before the pass by
src/payroll/vypocet/podkladymzdy.cpp. A test can then run them with no
database at all.

    check_pure_computation.py <src folder>      the check
    check_pure_computation.py --selftest <work> the check on a small tree made there

In the files of PURE (and every .cpp directly in src/documents/) it finds,
in the code (comments blanked):
  - an include of the database layer ("platform/db/...");
  - a name of it: db::Query, db::Transaction, db::Database, db::Param ...;
  - a statement in a string literal: select ... from, insert into,
    update ... set, delete from.

Prints one line per fault,
    src/payroll/vypocet/prepocetmzdy.cpp:40: a computation reads the database: db::Query
and fails when there is any.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

PURE = (
    "src/payroll/vypocet/prepocetmzdy.cpp",
    "src/payroll/vypocet/zaokrouhleni.cpp",
    "src/payroll/vypocet/zaokrouhleni.h",
)
CORE = "src/documents/"

INCLUDE = re.compile(r'#\s*include\s*"platform/db/[^"]*"')
NAME = re.compile(r"\bdb::(?:Query|Transaction|Database|Param|Field|TransactionGuard|DbError)\b")
SQL = re.compile(r"\b(?:select\b.*\bfrom|insert\s+into|update\s+\w+\s+set|delete\s+from)\b", re.IGNORECASE)


def pure(rel):
    return rel in PURE or (rel.startswith(CORE) and rel.endswith(".cpp") and "/" not in rel[len(CORE):])


def faults_of(text):
    found = []
    code = widgetfiles.strip_comments(text)
    blank = widgetfiles.strip_comments(text, blank_strings=True)
    for m in INCLUDE.finditer(code):
        found.append((code.count("\n", 0, m.start()) + 1, "the database layer included"))
    for m in NAME.finditer(blank):
        found.append((blank.count("\n", 0, m.start()) + 1, m.group(0)))
    for line, literal in widgetfiles.string_literals(code):
        if SQL.search(literal):
            found.append((line, "a statement: " + " ".join(literal.split())[:60]))
    return sorted(set(found))


def check(src):
    faults = []
    for rel, path in widgetfiles.source_files(src):
        if not pure(rel):
            continue
        for line, what in faults_of(widgetfiles.read(path)):
            faults.append("%s:%d: a computation reads the database: %s" % (rel, line, what))
    return faults


SAMPLE = {
    "src/payroll/vypocet/prepocetmzdy.cpp": (
        '#include "platform/db/query.h"\n'                                            # 1
        "void f(db::Transaction& tr) { db::Query q(tr, QStringLiteral(\"select * from M020\")); }\n"
        "// db::Query in a comment, select x from y in a comment\n"
        'const char* t = "Vyberte ze seznamu";\n'
        'const char* u = "update M030 "\n  "set X = 1";\n'                              # 5
    ),
    "src/documents/doklad.cpp": "int f() { return 1; }\nconst char* s = \"delete from S021\";\n",
    # not a pure computation: may read
    "src/documents/obchod/forms03.cpp": "void f(db::Transaction& tr) {}\n",
    "src/payroll/vypocet/podkladymzdy.cpp": '#include "platform/db/query.h"\nvoid f(db::Transaction& tr) {}\n',
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(os.path.join(work, "src"))
    f = "a computation reads the database: "
    expected = [
        "src/documents/doklad.cpp:2: " + f + "a statement: delete from S021",
        "src/payroll/vypocet/prepocetmzdy.cpp:1: " + f + "the database layer included",
        "src/payroll/vypocet/prepocetmzdy.cpp:2: " + f + "a statement: select * from M020",
        "src/payroll/vypocet/prepocetmzdy.cpp:2: " + f + "db::Query",
        "src/payroll/vypocet/prepocetmzdy.cpp:2: " + f + "db::Transaction",
        "src/payroll/vypocet/prepocetmzdy.cpp:5: " + f + "a statement: update M030 set X = 1",
    ]
    return checkrun.expect("check_pure_computation", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, lambda src: None, selftest,
                        "check_pure_computation: the document core and the wage pass read no database",
                        lambda n: "check_pure_computation: %d fault(s); load what the computation reads "
                                  "before it (as PodkladyMzdy for the wage pass) and give it as values" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
