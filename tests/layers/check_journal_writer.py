#!/usr/bin/env python3
"""Checks that the rows of the general journal (table H052) are written by the
one journal writer alone (src/documents/denik/zapisdeniku.cpp), which numbers
a document's rows, gives each its GUID, writes the posting history row and
removes only the rows of its own source and document. Any other writer of
journal rows numbers, dates and records them its own way, and a module
below accounting could not post at all.

    check_journal_writer.py <src folder>               the check
    check_journal_writer.py --list-violations <src>    the files that break it, in NOT_MOVED_YET's format
    check_journal_writer.py --selftest <work>          the check on a small tree made there

Every .h and .cpp under src/ but the writer's is read, its comments blanked.
A fault is
  - an insert, update or delete of journal rows in a string literal,
    adjacent literals joined, any case and spacing ("insert into H052 (...",
    "INSERT INTO \\"H052\\"", "update H052 set", "delete from H052 where",
    "update or insert into H052", "merge into H052", also in an EXECUTE
    BLOCK);
  - the journal's table given to an insert builder: a literal "H052" in the
    arguments of a function or class whose name holds "vloz", "vklad" or
    "insert" (a file's own vlozeni(table, columns), VkladRadku,
    pripravInsert).
NOT faults, by design:
  - reading the journal (select ... from H052, joins);
  - the name "H052" as a key of rights, of a change-log or error row, or of a
    book (PravoTab, tabulkaChyby, a menu's table map);
  - the opening of a new year (src/admin/otevrenroku.cpp), which empties
    the whole tables of the year it copies (H052 with H053 and the other
    books) as tables, with the payment triggers passed by: no document is
    posted or removed there, the year's journal as a whole starts empty;
  - a table name reaching a generic statement through a variable (the node
    transfer copies rows of any table it is sent).

Prints one line per fault,
    src/accounting/x.cpp:40: journal rows written outside the journal writer: insert into H052
and fails when there is any in a file not in NOT_MOVED_YET, and when a file
of NOT_MOVED_YET no longer has any (the table only shrinks).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

# Files that still write journal rows themselves, one a line, sorted;
# regenerated with --list-violations.
NOT_MOVED_YET = {
}

OWNERS = ("src/documents/denik/zapisdeniku.cpp",)

_TABLE = r'(?:\\?")?H052(?:\\?")?(?!\w)'
WRITE = re.compile(r'\b(?:(?:update\s+or\s+)?insert\s+into|merge\s+into|update|delete\s+from)\s+' + _TABLE,
                   re.IGNORECASE)
BUILDER = re.compile(r'\b\w*(?:vloz|vklad|insert)\w*\s*(?:<[^;{}<>]*>)?\s*(?:[&*]?\s*\w+\s*)?[({][^;{}]*?"H052"',
                     re.IGNORECASE)


def faults_of(text):
    found = []
    code = widgetfiles.strip_comments(text)
    for line, literal in widgetfiles.string_literals(code):
        for m in WRITE.finditer(literal):
            found.append((line, "journal rows written outside the journal writer: " + " ".join(m.group(0).split())))
    for line, text in widgetfiles.pattern_matches(code, (BUILDER,)):
        found.append((line, "journal rows written outside the journal writer: " + " ".join(text.split())))
    return sorted(set(found))


def violations(src):
    return widgetfiles.faults_outside(src, OWNERS, faults_of)


def check(src, allowed=None):
    allowed = NOT_MOVED_YET if allowed is None else allowed
    return widgetfiles.verdict(violations(src), allowed, "journal rows written outside the writer")


SAMPLE = {
    # the writer owns the statements
    "src/documents/denik/zapisdeniku.cpp": 'void f() { q.setSql("insert into H052 (ZDROJ) values (:Z)");\n'
                                           '  d.setSql("DELETE FROM H052 WHERE ZDROJ = :Z"); }\n',
    # reading the journal, rights and error rows, a comment, another table,
    # the year opening's table list
    "src/accounting/cteni.cpp": "void f()\n{\n    // delete from H052 in a comment\n"
                                '    db::Query q(tr, "select * from H052 where ZDROJ = :Z");\n'
                                '    db::Query j(tr, "select A.KC from H053 A join H052 B on B.UCETM = A.UCET");\n'
                                '    u.tabulkaChyby = QStringLiteral("H052");\n'
                                '    FormH02->PravoTab(QStringLiteral("H052"), QStringLiteral("FX"));\n'
                                '    db::Query h(tr, "insert into H0520 (A) values (1)");\n'
                                '    db::Query s(tr, "update H079 set TEXT = :T where ZDROJ in (select ZDROJ from H052)");\n}\n',
    "src/admin/otevreni.cpp": 'void f() { smaz({"H052", "H053"}); }\n',
    # statements of their own
    "src/accounting/davka.cpp": "void f()\n{\n    db::Query i(t.rok, QStringLiteral(\n"
                                '        "insert into H052 (ZDROJ, DOKLAD,"\n        " RADEK) values (:Z, :D, :R)"));\n'
                                '    db::Query d(t.rok, QStringLiteral("delete  from\\n h052 where ZDROJ = :Z"));\n}\n',
    "src/stock/uzaverka.cpp": 'void f()\n{\n    db::Query v(t, QStringLiteral("INSERT INTO \\"H052\\"(ZDROJ) VALUES (1)"));\n'
                              '    db::Query u(t, "Update H052 set POZNAMKA = :P");\n}\n',
    "src/stock/blok.cpp": 'const char* k = "execute block as begin update or insert into h052 (zdroj) values (1); end";\n',
    "src/accounting/bonus.cpp": "void f()\n{\n    db::Query denik(tr, vlozeni(QStringLiteral(\"H052\"), s052));\n"
                                '    pripravInsert(p.h052, QStringLiteral("H052"), QStringLiteral(","));\n}\n',
    # one listed still, one moved already
    "src/accounting/zbyva.cpp": 'const char* z = "delete from H052 where DOKLAD = 1";\n',
    "src/accounting/hotovo.cpp": "void f() {}\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(os.path.join(work, "src"), {"src/accounting/zbyva.cpp", "src/accounting/hotovo.cpp"})
    expected = [
        "src/accounting/bonus.cpp:3: journal rows written outside the journal writer: "
        'vlozeni(QStringLiteral("H052"',
        "src/accounting/bonus.cpp:4: journal rows written outside the journal writer: "
        'pripravInsert(p.h052, QStringLiteral("H052"',
        "src/accounting/davka.cpp:4: journal rows written outside the journal writer: insert into H052",
        "src/accounting/davka.cpp:6: journal rows written outside the journal writer: delete from h052",
        "src/stock/blok.cpp:1: journal rows written outside the journal writer: update or insert into h052",
        'src/stock/uzaverka.cpp:3: journal rows written outside the journal writer: INSERT INTO \\"H052\\"',
        "src/stock/uzaverka.cpp:4: journal rows written outside the journal writer: Update H052",
        "src/accounting/hotovo.cpp: no journal rows written outside the writer any more: "
        "remove it from the table of files to be moved",
    ]
    return checkrun.expect("check_journal_writer", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_journal_writer: journal rows written by the journal writer alone "
                        "but in the files still to be moved (%d)" % len(NOT_MOVED_YET),
                        lambda n: "check_journal_writer: %d fault(s); a file still to be moved stands in NOT_MOVED_YET" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
