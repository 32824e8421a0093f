#!/usr/bin/env python3
"""Checks that the service files of the modules and of the trade document
layer show no message box: a service runs headless (a test, a batch, the
piece-of-work runner) and asks its questions through an interface its
caller gives; only a window, frame or dialog speaks to the user.

    check_service_messages.py <src folder>               the check
    check_service_messages.py --list-violations <src>    the files that break it, in NOT_MOVED_YET's format
    check_service_messages.py --selftest <work>          the check on a small tree made there

The widget files are those of src/documents/** and src/<module>/** that declare
a widget class (deriving, directly or through our own classes, from QWidget,
QDialog, QFrame or another Qt widget: TFormH90, OknoModulu and the frames
are such classes), define a member of one outside its class
(`TFormS12::zapis(` at namespace level), or build widgets (`new QGroupBox(`);
every other file there is a service file. The full rule is written at the
top of widgetfiles.py.
In a service file's code (not its comments and
texts) it finds ui::ShowMessage, ui::WarningBox, ui::ErrorBox, ui::Question,
ui::QuestionDefaultNo, ui::QuestionCancel, ui::MessageDlg, QMessageBox and
HlasChybu (the failure report that shows its message). Prints one line per
fault,
    src/stock/sluzby/x.cpp:40: a message box in a service file: ui::ShowMessage
and fails when there is any in a file not in NOT_MOVED_YET, and when a file
of NOT_MOVED_YET no longer has any (the table only shrinks).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

# Service files whose message boxes have not moved to their callers yet, one
# a line, sorted; regenerated with --list-violations.
NOT_MOVED_YET = {
}

MESSAGE_RE = re.compile(r"\bui\s*::\s*(?:ShowMessage|WarningBox|ErrorBox|Question|QuestionDefaultNo|QuestionCancel"
                        r"|MessageDlg)\b|\bQMessageBox\b|\bHlasChybu\s*\(")


def violations(src):
    found = {}
    for rel, _, _, code, widget in widgetfiles.classify(src):
        if widget:
            continue
        faults = [(code.count("\n", 0, m.start()) + 1,
                   "a message box in a service file: " + re.sub(r"\s+", "", m.group(0)).rstrip("("))
                  for m in MESSAGE_RE.finditer(code)]
        if faults:
            found[rel] = faults
    return found


def check(src, allowed=None):
    allowed = NOT_MOVED_YET if allowed is None else allowed
    return widgetfiles.verdict(violations(src), allowed, "message box")


SAMPLE = {
    "src/shared/context/okno.h": "class OknoModulu : public QWidget {};\n",
    "src/stock/forms12.h": "class TFormS12 : public OknoModulu {\n    void zapis();\n};\n",
    # a window shows its messages
    "src/stock/forms12.cpp": "void TFormS12::zapis() { ui::ShowMessage(t); QMessageBox::warning(this, a, b); }\n",
    # services
    "src/stock/sluzba.cpp": "void zapis()\n{\n    // ui::ShowMessage(t) in a comment\n"
                            '    ZapisLog("ui::Question(x)");\n    if (ui :: Question(t)) return;\n'
                            '    HlasChybu(tab, k, r, z, e);\n}\n',
    "src/documents/model.cpp": "void Model::prepocti() { ui::WarningBox(t); }\n",
    "src/stock/otazky.h": "struct Otazky { virtual bool Question(const QString&) = 0; };\n",
    # one listed still, one moved already
    "src/stock/zbyva.cpp": "void f() { ui::ErrorBox(t); }\n",
    "src/stock/hotovo.cpp": "void f() {}\n",
    # the lower layers are not checked
    "src/shared/dialogs/x.cpp": "void f() { ui::ShowMessage(t); }\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(os.path.join(work, "src"), {"src/stock/zbyva.cpp", "src/stock/hotovo.cpp"})
    expected = [
        "src/documents/model.cpp:1: a message box in a service file: ui::WarningBox",
        "src/stock/sluzba.cpp:5: a message box in a service file: ui::Question",
        "src/stock/sluzba.cpp:6: a message box in a service file: HlasChybu",
        "src/stock/hotovo.cpp: no message box any more: remove it from the table of files to be moved",
    ]
    return checkrun.expect("check_service_messages", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_service_messages: no message box in the service files but those still to be moved (%d)" % len(NOT_MOVED_YET),
                        lambda n: "check_service_messages: %d fault(s); a file still to be moved stands in NOT_MOVED_YET" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
