#!/usr/bin/env python3
"""Checks that no command answers that its work is not available yet: a command
whose work comes later is disabled and its tooltip says what comes, or it is
built; it never stays enabled to show "… zatím není k dispozici".

    check_later_work.py <src folder>               the check
    check_later_work.py --list-violations <src>    the texts found, in the tables' format
    check_later_work.py --selftest <work>          the check on a small tree made there

It reads every source file of src/ (comments left out) for string literals
(adjacent ones joined as the compiler joins them) holding one of LATER_TEXTS.
Such a text is no answer of a command where it is
  - a tooltip, status tip or "what's this" text (setToolTip, setStatusTip,
    setWhatsThis, setTabToolTip, setItemData with a tooltip): what comes is
    said there, on a disabled command;
  - a line of the program's log (ZapisLog): nobody is answered.
The call a literal belongs to is the nearest enclosing call that is not a mere
wrapper of a text (QStringLiteral, QString::fromUtf8, tr, a window's
text helper txt… or Tm…).
Every other such text is a fault unless it stands in a table below, matched by
its file and a piece of its text:
  - SPEC_MESSAGES: texts the system itself gives as a message;
  - NOT_COMMANDS: texts no command answers (a start-up step note), each with why;
  - NOT_DISABLED_YET: places still to be disabled; the table only shrinks.
An entry of a table that matches no text any more is a fault too, so that the
tables never keep a text that is gone.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

LATER_TEXTS = ("zatím není k dispozici", "budou doplněny později", "Připravuje se", "Tato stránka bude doplněna",
               "zatím program nezapisuje")

# The calls whose text answers no command.
QUIET_CALLS = {"setToolTip", "setStatusTip", "setWhatsThis", "setTabToolTip", "ZapisLog"}
# Calls that only wrap or join a text: the call that matters lies further out.
# (a window's own text helper is named txt… or Tm…, as txtF01 and Tmd3).
TEXT_WRAPPERS = re.compile(r"^(?:QStringLiteral|QLatin1String|QString|fromUtf8|fromLatin1|u8|tr|S|u|QStringView|arg"
                           r"|QByteArrayLiteral|txt\w*|Tm\w*)$")

# (file, piece of the text): the system's own message that says so.
SPEC_MESSAGES = {
}

# (file, piece of the text): why no command answers it.
NOT_COMMANDS = {
    ("src/shared/startup/formh02_start.cpp", "Správa uživatelů zatím není k dispozici"):
        "a step of the start-up panel and its log line: the first administrator is written instead",
    ("src/accounting/formu01_faktury.cpp", "Tisk faktury ze skladového dokladu zatím není k dispozici"):
        "the stock print's hook, filled by the shell at start: said only by a program built without the stock module",
    ("src/stock/tisk/tiskfakt.cpp", "Tisk daňového dokladu zatím není k dispozici"):
        "the stock service form, made by the shell at start: said only by a program built without it",
    ("src/stock/tisk/tiskdokl.cpp", "Tisk daňového dokladu zatím není k dispozici"):
        "the stock print's hook, filled by the stock module at start: said only by a program built without it",
}

# (file, piece of the text): places still to be disabled or built, grouped by
# what they belong to; the table only shrinks.
NOT_DISABLED_YET = {
    # the print hub's answer for a report whose print is not built (any book's print list)
    ("src/accounting/formu01_hub.cpp", " zatím není k dispozici."),
    # the journal: the cash journal of a single-entry firm, the analysis pages, the
    # prints of the ledger analyses
    ("src/accounting/formu11.cpp", " zatím není k dispozici."),
    # the issued invoices: the seller's code of invoiced delivery notes
    ("src/accounting/faktury/formu13_kontrola.cpp", "Zadání kódu prodávajícího zatím není k dispozici."),
    # after writing an invoice of a customer order
    ("src/accounting/faktury/formu13_zapis.cpp", "Označení objednávky fakturou zatím není k dispozici."),
    # the line grid of trade documents: the duplicate check
    ("src/documents/obchod/framesf0_radky.cpp", "Kontrola duplicity položek dokladu zatím není k dispozici."),
    # a stock document whose lines another module's table keeps (rental, production, assets, vending)
    ("src/stock/doklady/ciziradky.cpp", ") zatím program nezapisuje."),
    # the stock cards and items: the slots of later windows, the suppliers' availability
    ("src/stock/karty/forms04.cpp", " zatím není k dispozici."),
    ("src/stock/karty/framesf2_hlavicka.cpp", "Dostupnost u dodavatelů zatím není k dispozici."),
    ("src/stock/polozky/forms11.cpp", " zatím není k dispozici."),
    # the stock services' dialog hooks: prices, quantities in other units, reservations
    ("src/stock/sluzby/ceny_dialogy.cpp", " zatím není k dispozici."),
    ("src/stock/sluzby/rezervace.cpp", " zatím není k dispozici."),
    # the printed lines: a part of a document by its job order, the archive of lines
    ("src/stock/tisk/xpol.cpp", "Výběr části dokladu podle zakázky zatím není k dispozici."),
    ("src/stock/tisk/xpol.cpp", "Archiv řádků dokladů zatím není k dispozici."),
}


def _literals(code):
    """[(start, end, text)] of the string literals of a text without comments,
    adjacent ones joined."""
    lits = []
    for m in re.finditer(r'(?<![\w\'])(?:u8|u|L|U)?"((?:[^"\\\n]|\\.)*)"', code):
        lits.append((m.start(), m.end(), m.group(1)))
    joined = []
    for start, end, body in lits:
        if joined and code[joined[-1][1]:start].strip() == "":
            joined[-1] = (joined[-1][0], end, joined[-1][2] + body)
        else:
            joined.append((start, end, body))
    return joined


def _call_of(blank, pos):
    """The name of the nearest call enclosing `pos` that is not a text wrapper,
    or None where the statement holds the text outside any such call.
    `blank` is the code with comments and literals blanked."""
    depth = 0
    i = pos - 1
    while i >= 0:
        c = blank[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth > 0:
                depth -= 1
            else:
                m = re.search(r"([A-Za-z_]\w*)\s*(?:<[^<>()]*>)?\s*$", blank[:i])
                name = m.group(1) if m else ""
                if not TEXT_WRAPPERS.match(name):
                    return name or None
        elif depth == 0 and c in ";{}":
            return None
        i -= 1
    return None


def _matches(table, rel, text):
    return [k for k in table if k[0] == rel and k[1] in text]


def found_texts(src):
    """[(file, line, text, call)] of every literal holding a later-work text."""
    result = []
    for rel, path in widgetfiles.source_files(src):
        raw = widgetfiles.read(path)
        if not any(t in raw for t in LATER_TEXTS):
            continue
        code = widgetfiles.strip_comments(raw)
        blank = widgetfiles.strip_comments(raw, blank_strings=True)
        for start, _, text in _literals(code):
            if any(t in text for t in LATER_TEXTS):
                result.append((rel, code.count("\n", 0, start) + 1, text, _call_of(blank, start)))
    return result


def check(src, tables=None):
    tables = tables if tables is not None else (SPEC_MESSAGES, NOT_COMMANDS, NOT_DISABLED_YET)
    faults, used = [], set()
    for rel, line, text, call in found_texts(src):
        if call in QUIET_CALLS:
            continue
        keys = [k for t in tables for k in _matches(t, rel, text)]
        if keys:
            used.update(keys)
            continue
        faults.append('%s:%d: a command answers that its work is not available yet: "%s" (disable the command '
                      "and say in its tooltip what comes, or build it)" % (rel, line, text))
    for t in tables:
        for k in sorted(t):
            if k not in used:
                faults.append('%s: "%s" is gone: remove it from the table' % k)
    return faults


def list_violations(src):
    for rel, line, text, call in found_texts(src):
        if call not in QUIET_CALLS:
            print('    ("%s", "%s"): "",  # line %d' % (rel, text, line))


SAMPLE = {
    "src/accounting/kniha.cpp":
        "void Kniha::postav()\n{\n"
        '    btnZauctovat->setEnabled(false);\n'
        '    btnZauctovat->setToolTip(txtU13("Hromadné zaúčtování Připravuje se"));\n'
        '    // ui::ShowMessage("Tisk zatím není k dispozici.") in a comment\n'
        '    ZapisLog(QStringLiteral("Nastavení ") + t + QStringLiteral(": dialog zatím není k dispozici"));\n'
        "}\n"
        "void Kniha::tisk()\n{\n"
        '    ui::ShowMessage(QStringLiteral("Tisk sestavy ") + n + QStringLiteral(" zatím není k dispozici."));\n'
        "}\n",
    "src/stock/okno.cpp":
        "void Okno::f()\n{\n"
        '    dotazy.Oznameni(QStringLiteral("Rozbory budou "\n                                   "doplněny později."));\n'
        '    auto* l = new QLabel(S("Tato stránka bude doplněna později."), s);\n'
        '    const QString t = QStringLiteral("Správa zatím není k dispozici - přeskočeno");\n'
        '    throw Chyba(QStringLiteral("Doklad nelze zapsat: ") + co + QStringLiteral(" zatím program nezapisuje."));\n'
        "}\n",
    "src/shared/start.cpp":
        'void start() { const QString t = QStringLiteral("Správa zatím není k dispozici - přeskočeno"); Krok(t); }\n',
    "src/stock/hotovo.cpp": "void f() {}\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    tables = ({}, {("src/shared/start.cpp", "Správa zatím"): "a step note"},
              {("src/stock/okno.cpp", "zatím program nezapisuje"): "on another branch"},
              {("src/stock/hotovo.cpp", "Připravuje se")})
    got = check(os.path.join(work, "src"), tables)
    tail = " (disable the command and say in its tooltip what comes, or build it)"
    expected = [
        'src/accounting/kniha.cpp:10: a command answers that its work is not available yet: " zatím není k dispozici."'
        + tail,
        'src/stock/okno.cpp:3: a command answers that its work is not available yet: "Rozbory budou doplněny později."'
        + tail,
        'src/stock/okno.cpp:5: a command answers that its work is not available yet: '
        '"Tato stránka bude doplněna později."' + tail,
        'src/stock/okno.cpp:6: a command answers that its work is not available yet: '
        '"Správa zatím není k dispozici - přeskočeno"' + tail,
        'src/stock/hotovo.cpp: "Připravuje se" is gone: remove it from the table',
    ]
    return checkrun.expect("check_later_work", expected, got)


def main(argv):
    n = len(NOT_DISABLED_YET)
    return checkrun.run(argv, __doc__, check, list_violations, selftest,
                        "check_later_work: no command answers that its work is not available yet "
                        "(%d place(s) still to be disabled)" % n,
                        lambda k: "check_later_work: %d fault(s)" % k)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
