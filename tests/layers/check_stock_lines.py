#!/usr/bin/env python3
"""Checks that the stock document lines (table S022) are inserted by the one
stock-line writer alone (src/documents/sklad/zapisradku.cpp), which reads the
line's card locked, values an issue at the card's average through the
valuation rule and only then inserts it. Any other insert of a line writes
the price its writer brought (the picker's last purchase price, the item's
price, a literal 0) and the card takes that as the value that left it.

    check_stock_lines.py <src folder>               the check
    check_stock_lines.py --list-violations <src>    the files that break it, in NOT_MOVED_YET's format
    check_stock_lines.py --selftest <work>          the check on a small tree made there

Every .h and .cpp under src/ but the writer's is read, its comments blanked.
A fault is
  - an insert into the lines in a string literal, adjacent literals joined
    ("insert into S022 (...", "INSERT INTO \"S022\"", "insert into S022(",
    also in an EXECUTE BLOCK or a select-insert);
  - the lines' table given to an insert builder: a literal "S022" in the
    arguments of a class or function whose name holds "Vklad" (the stock
    tables' VkladRadku, a file's own Vklad or VkladVsehoPole), or of one
    that makes an insert from a table's column list (VratSeznamPoliTab's
    callers spell it "insert into " + table).
NOT found, by design: a table name that reaches a generic insert through a
variable (the node transfer copies rows of any table it is sent); the
insert builder of the stock tables refuses the lines' table at run time.
Updates and deletes of lines are not inserts: the cards follow them through
the database's triggers.

Prints one line per fault,
    src/stock/x.cpp:40: a stock line inserted outside the stock-line writer: insert into S022
and fails when there is any in a file not in NOT_MOVED_YET, and when a file
of NOT_MOVED_YET no longer has any (the table only shrinks).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

# Files that still insert stock lines themselves, one a line, sorted;
# regenerated with --list-violations.
NOT_MOVED_YET = {
}

OWNERS = ("src/documents/sklad/zapisradku.cpp",)

INSERT = re.compile(r'\binsert\s+into\s+(?:\\?")?S022(?:\\?")?(?!\w)', re.IGNORECASE)
BUILDER = re.compile(r'\b\w*Vklad\w*\s*(?:<[^;{}<>]*>)?\s*(?:[&*]?\s*\w+\s*)?[({][^;{}]*?"S022"', re.IGNORECASE)
MAKE_BUILDER = re.compile(r'\bmake_(?:unique|shared)\s*<\s*[\w:]*Vklad\w*\s*>\s*\([^;{}]*?"S022"', re.IGNORECASE)


def faults_of(text):
    found = []
    code = widgetfiles.strip_comments(text)
    for line, literal in widgetfiles.string_literals(code):
        m = INSERT.search(literal)
        if m:
            found.append((line, "a stock line inserted outside the stock-line writer: " + " ".join(m.group(0).split())))
    for line, text in widgetfiles.pattern_matches(code, (BUILDER, MAKE_BUILDER)):
        found.append((line, "a stock line inserted outside the stock-line writer: " + " ".join(text.split())))
    return sorted(set(found))


def violations(src):
    return widgetfiles.faults_outside(src, OWNERS, faults_of)


def check(src, allowed=None):
    allowed = NOT_MOVED_YET if allowed is None else allowed
    return widgetfiles.verdict(violations(src), allowed, "stock line inserted outside the writer")


SAMPLE = {
    # the writer owns the insert
    "src/documents/sklad/zapisradku.cpp": 'void f() { q.setSql("insert into S022 (DOKLAD) values (:D)"); }\n',
    # reading, updating and deleting lines, a comment, another table
    "src/stock/karty/cteni.cpp": "void f()\n{\n    // insert into S022 in a comment\n"
                                 '    db::Query q(tr, "select * from S022 where DOKLAD = :D");\n'
                                 '    db::Query u(tr, "update S022 set BZ = \'A\' where DOKLAD = :D");\n'
                                 '    db::Query d(tr, "delete from S022 where DOKLAD = :D");\n'
                                 '    db::Query a(tr, "insert into SA22 (DOKLAD) select DOKLAD from S022");\n'
                                 '    VkladRadku h(tr, QStringLiteral("S021"));\n'
                                 '    doklad::TZapisRadkuSkladu z(tr);\n}\n',
    # inserts of their own
    "src/stock/vydejna.cpp": "void f()\n{\n    db::Query l(t.rok);\n"
                             '    l.setSql(QStringLiteral(\n        "insert into S022 (DOKLAD, RADEK,"\n'
                             '        " MNOZ) values (:D, :R, :M)"));\n}\n',
    "src/production/vydej.cpp": 'void f()\n{\n    db::Query v(t, QStringLiteral("INSERT INTO \\"S022\\"(DOKLAD) VALUES (1)"));\n}\n',
    "src/stock/objednavky/dl.cpp": "void f()\n{\n    VkladVsehoPoleDl radek(tr, QStringLiteral(\"S022\"));\n"
                                   '    hf::Vklad polozka{tr, "S022"};\n'
                                   '    auto p = std::make_unique<doklady::VkladRadku>(tr_, QStringLiteral("S022"));\n}\n',
    "src/stock/blok.cpp": 'const char* k = "execute block as begin insert into s022 (doklad) values (1); end";\n',
    # one listed still, one moved already
    "src/stock/zbyva.cpp": 'const char* z = "insert into S022 (DOKLAD) values (1)";\n',
    "src/stock/hotovo.cpp": "void f() {}\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(os.path.join(work, "src"), {"src/stock/zbyva.cpp", "src/stock/hotovo.cpp"})
    expected = [
        'src/production/vydej.cpp:3: a stock line inserted outside the stock-line writer: INSERT INTO \\"S022\\"',
        "src/stock/blok.cpp:1: a stock line inserted outside the stock-line writer: insert into s022",
        'src/stock/objednavky/dl.cpp:3: a stock line inserted outside the stock-line writer: '
        'VkladVsehoPoleDl radek(tr, QStringLiteral("S022"',
        'src/stock/objednavky/dl.cpp:4: a stock line inserted outside the stock-line writer: Vklad polozka{tr, "S022"',
        'src/stock/objednavky/dl.cpp:5: a stock line inserted outside the stock-line writer: '
        'make_unique<doklady::VkladRadku>(tr_, QStringLiteral("S022"',
        "src/stock/vydejna.cpp:5: a stock line inserted outside the stock-line writer: insert into S022",
        "src/stock/hotovo.cpp: no stock line inserted outside the writer any more: remove it from the table of files to be moved",
    ]
    return checkrun.expect("check_stock_lines", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_stock_lines: stock lines inserted by the stock-line writer alone "
                        "but in the files still to be moved (%d)" % len(NOT_MOVED_YET),
                        lambda n: "check_stock_lines: %d fault(s); a file still to be moved stands in NOT_MOVED_YET" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
