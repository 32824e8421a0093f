#!/usr/bin/env python3
"""Checks that the piece-of-work runner alone ends a write of two years: the
two-phase commit and the next year's transaction belong to it
(src/books/provadecukonu.cpp) and to the database layer (src/platform/**).
Everywhere else a write that mirrors into the next year runs as the runner's
work, in the transaction the runner started.

    check_runner_commits.py <src folder>               the check
    check_runner_commits.py --list-violations <src>    the files that break it, in NOT_MOVED_YET's format
    check_runner_commits.py --selftest <work>          the check on a small tree made there

Every .h and .cpp under src/ but those two is read, its code without
comments and string literals. A fault is
  - commitTwoPhase (a commit of two years);
  - the next year's transaction started, committed or guarded:
    TransDalsiRok.start( / .commit( / .commitRetaining( (also through ->),
    a TransactionGuard over TransDalsiRok;
  - a transaction of the next year's database made aside: a Transaction
    built on DBDalsiRok (but the data module's own TransDalsiRok), or a
    reference or pointer to TransDalsiRok kept in a variable (the way to
    start or commit it under another name).
Prints one line per fault,
    src/stock/sluzby/x.cpp:40: a two-year write outside the runner: commitTwoPhase
and fails when there is any in a file not in NOT_MOVED_YET, and when a file
of NOT_MOVED_YET no longer has any (the table only shrinks).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

# Files whose two-year writes have not moved onto the runner yet, one a line,
# sorted; regenerated with --list-violations.
NOT_MOVED_YET = {
}

# The runner and the database layer.
OWNERS = ("src/books/provadecukonu.cpp",)
OWNER_FOLDERS = ("src/platform/",)

PATTERNS = [
    re.compile(r"\bcommitTwoPhase\b"),
    re.compile(r"\bTransDalsiRok\s*(?:\.|->)\s*(?:start|commit|commitRetaining)\s*\("),
    re.compile(r"\bTransactionGuard\b[^;]*?[({][^;]*?\bTransDalsiRok\b"),
    re.compile(r"\bTransaction\s*>?\s*\(\s*[^;()]*?\bDBDalsiRok\b"),
    re.compile(r"\bTransaction\s+(?!TransDalsiRok\b)\w+\s*[({]\s*[^;()]*?\bDBDalsiRok\b"),
    re.compile(r"\bTransaction\s*[&*]\s*\w+\s*=\s*[^;]*?\bTransDalsiRok\b"),
]


def violations(src):
    found = {}
    for rel, path in widgetfiles.source_files(src):
        if rel in OWNERS or rel.startswith(OWNER_FOLDERS):
            continue
        code = widgetfiles.strip_comments(widgetfiles.read(path), blank_strings=True)
        faults = [(line, "a two-year write outside the runner: " + re.sub(r"\s+", " ", text).strip())
                  for line, text in widgetfiles.pattern_matches(code, PATTERNS)]
        if faults:
            found[rel] = sorted(faults)
    return found


def check(src, allowed=None):
    allowed = NOT_MOVED_YET if allowed is None else allowed
    return widgetfiles.verdict(violations(src), allowed, "two-year write")


SAMPLE = {
    # the runner and the database layer own them
    "src/books/provadecukonu.cpp": "void f() { db::commitTwoPhase(rok_, *dalsi); }\n",
    "src/platform/db/twophase.cpp": "void commitTwoPhase(Transaction& a, Transaction& b) {}\n",
    # the data module declares the next year's transaction and passes it on
    "src/shared/context/datamodule1.h": "struct D {\n    db::Database DBDalsiRok;\n"
                                        "    db::Transaction TransDalsiRok{DBDalsiRok};\n};\n",
    "src/stock/sluzba.cpp": "void zapis()\n{\n    // db::commitTwoPhase(a, b) in a comment\n"
                            '    ZapisLog("TransDalsiRok.start()");\n'
                            "    TProvadecUkonu p(rok, &DataModule1->TransDalsiRok);\n"
                            "    if (!DataModule1->TransDalsiRok.active()) throw Chyba();\n"
                            "    db::commitTwoPhase(tr, *dalsi);\n}\n",
    "src/shared/context/datamodule1.cpp": "void D::ProvedVDalsimRoce()\n{\n"
                                          "    if (!TransDalsiRok.active()) TransDalsiRok.start();\n}\n",
    "src/accounting/uhrady.cpp": "void f()\n{\n    db::Transaction& t = DataModule1->TransDalsiRok;\n"
                                 "    db::TransactionGuard g(dm->TransDalsiRok, db::TransactionGuard::Fresh);\n}\n",
    "src/stock/pokusy.cpp": "void f()\n{\n    db::Transaction tr(DataModule1->pFIBDBData);\n"
                            "    if (archiv) dalsi = std::make_unique<db::Transaction>(DataModule1->DBDalsiRok);\n"
                            "    db::Transaction d2{DataModule1->DBDalsiRok};\n    DataModule1->TransDalsiRok->commit();\n}\n",
    # one listed still, one moved already
    "src/stock/zbyva.cpp": "void f() { db::commitTwoPhase(a, b); }\n",
    "src/stock/hotovo.cpp": "void f() {}\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(os.path.join(work, "src"), {"src/stock/zbyva.cpp", "src/stock/hotovo.cpp"})
    expected = [
        "src/accounting/uhrady.cpp:3: a two-year write outside the runner: Transaction& t = DataModule1->TransDalsiRok",
        "src/accounting/uhrady.cpp:4: a two-year write outside the runner: "
        "TransactionGuard g(dm->TransDalsiRok",
        "src/shared/context/datamodule1.cpp:3: a two-year write outside the runner: TransDalsiRok.start(",
        "src/stock/pokusy.cpp:4: a two-year write outside the runner: Transaction>(DataModule1->DBDalsiRok",
        "src/stock/pokusy.cpp:5: a two-year write outside the runner: Transaction d2{DataModule1->DBDalsiRok",
        "src/stock/pokusy.cpp:6: a two-year write outside the runner: TransDalsiRok->commit(",
        "src/stock/sluzba.cpp:7: a two-year write outside the runner: commitTwoPhase",
        "src/stock/hotovo.cpp: no two-year write any more: remove it from the table of files to be moved",
    ]
    return checkrun.expect("check_runner_commits", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_runner_commits: two-year writes only in the runner and the database layer "
                        "but those still to be moved (%d)" % len(NOT_MOVED_YET),
                        lambda n: "check_runner_commits: %d fault(s); a file still to be moved stands in NOT_MOVED_YET" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
