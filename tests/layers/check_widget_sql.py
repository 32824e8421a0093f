#!/usr/bin/env python3
"""Checks that the widget files of the modules and of the trade document
layer hold no SQL and no commit: a window, frame or dialog edits and shows,
its service reads and writes, the piece-of-work runner commits.

    check_widget_sql.py <src folder>               the check
    check_widget_sql.py --list-violations <src>    the files that break it, in NOT_MOVED_YET's format
    check_widget_sql.py --selftest <work>          the check on a small tree made there

The widget files are those of src/documents/** and src/<module>/** that declare
a widget class (deriving, directly or through our own classes, from QWidget,
QDialog, QFrame or another Qt widget: TFormH90, OknoModulu and the frames
are such classes), define a member of one outside its class
(`TFormS12::zapis(` at namespace level), or build widgets (`new QGroupBox(`);
every other file there is a service file. The full rule is written at the
top of widgetfiles.py.
In a widget file it finds
  - SQL text: a string literal (adjacent literals joined) that reads as a
    statement: SELECT ... FROM, INSERT INTO, UPDATE <table> SET, DELETE FROM,
    EXECUTE PROCEDURE, EXECUTE BLOCK, MERGE INTO, or CREATE/ALTER/DROP of a
    table, index, trigger, procedure, view, generator or domain;
  - a commit or rollback in the code: .commit( ->commit( commitRetaining
    rollback( rollbackQuietly( commitTwoPhase.
Prints one line per fault,
    src/stock/forms12.cpp:40: SQL text in a widget file: "select ..."
and fails when there is any in a file not in NOT_MOVED_YET, and when a file
of NOT_MOVED_YET no longer has any (the table only shrinks).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

# Widget files whose SQL and commits have not moved into services yet, one a
# line, sorted; regenerated with --list-violations.
NOT_MOVED_YET = {
}

SELECT_RE = re.compile(r"\bselect\s+(.*?)\s+from\s+[\w$(]|^\s*select\s+(.*)$", re.IGNORECASE | re.DOTALL)
SQL_RES = [re.compile(p, re.IGNORECASE | re.DOTALL) for p in (
    r"\binsert\s+into\s*(?:$|[\w$]+\s*(?:$|\(|values\b|select\b|default\b|matching\b))",
    r"\bupdate\s+\w+\s+set\b",
    r"^\s*update\s+\w+\s*$",
    r"\bdelete\s+from\s*(?:$|[\w$]+\s*(?:$|where\b|;|\w+\s+where\b))",
    r"\bexecute\s+(?:procedure|block)\b",
    r"\bmerge\s+into\s+\w",
    # a statement put together from pieces: its SELECT alone, a clause that
    # begins a piece, a condition on a bound parameter
    r"^\s*select\s*$",
    r"^\s*(?:from|where|order\s+by|group\s+by|(?:left\s+|inner\s+)?join)\s+[\w(]",
    r"\bwhere\b.*?[=<>]\s*:\w",
    r"\b(?:create|alter|drop|recreate)\s+(?:global\s+temporary\s+)?(?:table|index|trigger|procedure|view|generator|sequence|domain)\s+\w",
)]
COMMIT_RE = re.compile(r"(?:\.|->)\s*commit\s*\(|\bcommitRetaining\b|\brollback\w*\s*\(|\bcommitTwoPhase\b")


def select_list(items):
    """Whether the text between SELECT and FROM reads as a list of columns:
    items separated by commas, each a column, an expression or one with its
    alias, not a sentence ("Select the row to delete from ...")."""
    while True:
        shorter = re.sub(r"\([^()]*\)", " f ", items)
        if shorter == items:
            break
        items = shorter
    items = re.sub(r"^\s*(?:first\s+\S+\s+|skip\s+\S+\s+|distinct\s+)*", "", items, flags=re.IGNORECASE)
    for item in items.split(","):
        if re.search(r"[|+\-*/=<>':]", item):
            continue
        words = item.split()
        if len(words) > 3 or (len(words) == 3 and words[1].lower() != "as"):
            return False
        if not words:
            return False
    return True


def reads_as_sql(text):
    for m in SELECT_RE.finditer(text):
        if select_list(m.group(1) if m.group(1) is not None else m.group(2)):
            return True
    return any(r.search(text) for r in SQL_RES)


def violations(src):
    found = {}
    for rel, _, text, code, widget in widgetfiles.classify(src):
        if not widget:
            continue
        faults = []
        for line, lit in widgetfiles.string_literals(text):
            if reads_as_sql(lit):
                short = " ".join(lit.split())
                faults.append((line, 'SQL text in a widget file: "%s"' % (short[:60] + ("..." if len(short) > 60 else ""))))
        for m in COMMIT_RE.finditer(code):
            faults.append((code.count("\n", 0, m.start()) + 1, "a commit or rollback in a widget file: " + m.group(0)))
        if faults:
            found[rel] = sorted(faults)
    return found


def check(src, allowed=None):
    allowed = NOT_MOVED_YET if allowed is None else allowed
    return widgetfiles.verdict(violations(src), allowed, "SQL or commit")


SAMPLE = {
    "src/shared/context/okno.h": "class OknoModulu : public QWidget {};\n",
    "src/books/formh90.h": "class TFormH90 : public OknoModulu, public TDefinice {};\n",
    # a window's header and its parts
    "src/stock/forms12.h": "class TFormS12 : public TFormH90 {\n    void zapis();\n};\n",
    "src/stock/forms12_zapis.cpp": '#include "stock/forms12.h"\n\nvoid TFormS12::zapis()\n{\n'
                                   '    db::Query q(tr, QStringLiteral("select Cislo"\n'
                                   '                                   " from S011 where Sklad = :S"));\n'
                                   '    tr.commit();\n    // tr.rollback(); in a comment\n'
                                   '    ui::ShowMessage("Select the row to delete from the list");\n}\n',
    # a dialog declared and defined in one file, deriving from a Qt dialog
    "src/stock/dialog.cpp": "class TFormSD1 final : public QDialog {\n};\n"
                            'static const char* t = "UPDATE S010 SET Cena = 0";\nvoid f() { db::commitTwoPhase(a, b); }\n',
    # a frame of the trade document layer, through a frame base of its own
    "src/documents/ramec.h": "class TFrameObchod : public QFrame {};\nclass TFrameFV : public TFrameObchod {};\n",
    "src/documents/ramec.cpp": 'void TFrameFV::ukaz()\n{\n    t->rollbackQuietly();\n}\n',
    # services: SQL and commits are theirs
    "src/stock/sluzba.cpp": 'void zapis() { q.setSql("delete from S011"); tr.commit(); }\n'
                            'QString TFormS12Popis::x() { return "select * from S010"; }\n',
    "src/stock/model.h": "class Model : public QAbstractTableModel {};\n",
    "src/stock/model.cpp": 'int Model::radky() { return q("select count(*) from S010"); }\n',
    # a helper that lays out a panel of a window is part of the view
    "src/stock/panel.cpp": 'void Panel::postav() { auto* g = new QGroupBox(w);\n  q("select A, B from S112"); }\n',
    # a statement put together from pieces
    "src/stock/kusy.cpp": 'void TFormS12::kusy()\n{\n    q(QStringLiteral("SELECT ") + pole + QStringLiteral(" FROM ") + t\n'
                          '      + QStringLiteral(" WHERE (Cislo = :C)"));\n    label->setText("Vyber z nabídky");\n}\n',
    # a module's widget file that was moved already, and one listed still
    "src/stock/hotovo.cpp": "void TFormS12::hotovo() {}\n",
    "src/stock/zbyva.cpp": 'void TFormS12::zbyva() { q("execute procedure S_PREPOCET"); }\n',
    # the books are not checked
    "src/books/formh90.cpp": 'void TFormH90::zapis() { tr.commit(); q("select * from H015"); }\n',
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    src = os.path.join(work, "src")
    allowed = {"src/stock/zbyva.cpp", "src/stock/hotovo.cpp"}
    expected = [
        "src/documents/ramec.cpp:3: a commit or rollback in a widget file: rollbackQuietly(",
        'src/stock/dialog.cpp:3: SQL text in a widget file: "UPDATE S010 SET Cena = 0"',
        "src/stock/dialog.cpp:4: a commit or rollback in a widget file: commitTwoPhase",
        'src/stock/forms12_zapis.cpp:5: SQL text in a widget file: "select Cislo from S011 where Sklad = :S"',
        "src/stock/forms12_zapis.cpp:7: a commit or rollback in a widget file: .commit(",
        'src/stock/kusy.cpp:3: SQL text in a widget file: "SELECT"',
        'src/stock/kusy.cpp:4: SQL text in a widget file: "WHERE (Cislo = :C)"',
        'src/stock/panel.cpp:2: SQL text in a widget file: "select A, B from S112"',
        "src/stock/hotovo.cpp: no SQL or commit any more: remove it from the table of files to be moved",
    ]
    got = check(src, allowed)
    return checkrun.expect("check_widget_sql", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_widget_sql: no SQL and no commit in the widget files but those still to be moved (%d)" % len(NOT_MOVED_YET),
                        lambda n: "check_widget_sql: %d fault(s); a file still to be moved stands in NOT_MOVED_YET" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
