#!/usr/bin/env python3
"""Checks that no caption the user reads is a bare column name: a grid's
column title, a book's search, sort, filter or print entry, a tab of its
details, a settings window's edit, a label of a window.

    check_captions.py <source root>               the check
    check_captions.py --list-violations <root>    the captions found, one a line
    check_captions.py --selftest <work>           the check on a small tree made there

The columns are those the template scripts create (CREATE TABLE and ALTER
TABLE ... ADD in db/common, db/syst, db/data and db/real). A caption is a
BARE COLUMN NAME when it is one identifier written as a column is, not as a
word: in capitals and naming such a column ("KODFU", "NAZEVPO1"), or with
capitals inside a word, as the fields of records and computed columns are
named ("ZbyvaCM", "VarSym"). A few column names are
also the Czech abbreviation a bookkeeper reads ("MJ", "DPH", "IBAN"): they
stand in ABBREVIATIONS and are no fault.

What is read:
  - the book definitions of the template scripts: the column titles of the
    grid layouts (HCD1, HCD2: TITLECAPTION; an empty one shows the column's
    name too), the search, sort, filter and print entries (HCF3 to HCF6:
    POPIS) and the books and their detail tabs (HCQ1, HCQ2: POPIS); a book's
    list needs its layout (HCD1 of the book's table) and every detail tab shown
    its own (HCD2 of the book's table, the tab's table and variant), or the
    grid shows every column by its name;
  - the grids of the windows laid out from a layout named in the code
    (RozvrhniMrizku with the tables and variant written out): the templates
    must hold that layout, or the grid shows its columns by their names;
  - the settings windows' tables of edits in src/ (rows {"tab", "group",
    "caption", table, "COLUMN", ...}): the caption;
  - the texts of labels, group boxes, check boxes, buttons and the display
    labels of fields written in src/ as one literal;
  - the column titles of the grids a window builds in code: every literal of
    a call of setHorizontalHeaderLabels (a list written out) or of
    setHeaderData.
"""
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

TEMPLATE_FOLDERS = ("db/common", "db/syst", "db/data", "db/real")

# Column names that are also the Czech abbreviation or word a user reads, and
# what each stands for.
ABBREVIATIONS = {
    "BIC": "kód banky, as the bank writes it",
    "CELKEM": "celkem, the till's display writes it in capitals",
    "DAL": "dal, the credit side of an account",
    "DP": "druh pohybu",
    "DPH": "daň z přidané hodnoty",
    "EPREL": "evropská databáze energetických štítků",
    "IBAN": "mezinárodní číslo účtu",
    "ID": "identifikátor",
    "JK": "jednotná klasifikace",
    "KS": "konstantní symbol",
    "MD": "má dáti, the debit side of an account",
    "MJ": "měrná jednotka",
    "PP": "pracovní poměr",
    "SK": "skupina",
    "SKP": "standardní klasifikace produkce",
    "SPZ": "registrační značka vozidla",
    "SWIFT": "kód banky",
    "ZP": "zdravotní pojišťovna",
}

# The caption column of each table of book definitions.
CAPTION_COLUMNS = {"HCD1": "TITLECAPTION", "HCD2": "TITLECAPTION", "HCF3": "POPIS", "HCF4": "POPIS",
                   "HCF5": "POPIS", "HCF6": "POPIS", "HCQ1": "POPIS", "HCQ2": "POPIS"}
# Grid layouts: an empty title shows the column's name.
LAYOUTS = {"HCD1", "HCD2"}

CREATE_RE = re.compile(r"CREATE\s+TABLE\s+(\w+)\s*\((.*?)\)\s*;", re.S | re.I)
ALTER_RE = re.compile(r"ALTER\s+TABLE\s+\w+\s+ADD\s+(\w+)\s", re.I)
INSERT_RE = re.compile(r"INSERT\s+INTO\s+(HC[DFQ]\d)\s*\(([^)]*)\)\s*VALUES\s*\(", re.I)
SETTINGS_ROW_RE = re.compile(r'\{\s*"([^"]*)"\s*,\s*"([^"]*)"\s*,\s*"([^"]*)"\s*,\s*(?:\w+|\'.\')\s*,\s*"([A-Z][A-Z0-9_]*)"')
TEXT_WRAP = r'(?:(?:QStringLiteral|QLatin1String|QString::fromUtf8|QString::fromLatin1|tr|u8|txt\w*|Tm\w*|S)\s*\(\s*)?'
LABEL_RE = re.compile(r"\bnew\s+(?:QLabel|QGroupBox|QCheckBox|QPushButton|QRadioButton)\s*\(\s*" + TEXT_WRAP
                      + r'"([^"\\]*)"')
DISPLAY_LABEL_RE = re.compile(r"\bdisplayLabel\s*=\s*" + TEXT_WRAP + r'"([^"\\]*)"')
LITERAL_RE = re.compile(r'^(?:QStringLiteral\s*\(\s*"([^"]*)"\s*\)|QString\s*\(\s*\))$')
GRID_CALL_RE = re.compile(r"\bRozvrhniMrizku\s*\(")
HEADER_CALL_RE = re.compile(r"\b(?:setHorizontalHeaderLabels|setHeaderData)\s*\(")
STRING_RE = re.compile(r'"(?:[^"\\\n]|\\.)*"')

# (file, layout): grids laid out from a layout no template holds whose window
# gives the columns their Czech titles itself when the layout is missing, and why.
OWN_TITLES = {
    ("src/stock/pohyb/formsef.cpp", "HCD2 S094"): "the receipts' list titles its four columns itself",
    ("src/stock/objednavkyv/formse6.cpp", "HCD2 S010 S44A A"): "the pairing dialog titles its columns itself",
}


def template_files(root):
    """The template scripts the build applies: those a folder's order.txt
    lists (a script it does not list makes nothing, so its layouts and
    captions count for no grid), each once; a folder without a list gives
    every script it holds."""
    seen = set()
    for folder in TEMPLATE_FOLDERS:
        base = os.path.join(root, folder)
        order = os.path.join(base, "order.txt")
        if os.path.isfile(order):
            paths = []
            for line in read(order).splitlines():
                name = line.split("#", 1)[0].strip()
                if name:
                    paths.append(os.path.normpath(os.path.join(base, name)))
        else:
            paths = sorted(glob.glob(os.path.join(base, "*.sql")))
        for path in paths:
            if path in seen or not os.path.isfile(path):
                continue
            seen.add(path)
            yield os.path.relpath(path, root).replace(os.sep, "/"), path


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def columns(root):
    """The names (upper case) of every column the templates create."""
    found = set()
    for _, path in template_files(root):
        text = read(path)
        for m in CREATE_RE.finditer(text):
            for line in m.group(2).split("\n"):
                line = re.sub(r"--.*", "", line).strip()
                c = re.match(r"([A-Za-z_]\w*)\s+\w", line)
                if c and c.group(1).upper() not in ("CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK"):
                    found.add(c.group(1).upper())
        for m in ALTER_RE.finditer(text):
            found.add(m.group(1).upper())
    return found


def bare_column(caption, cols):
    """Whether a caption is a column's name written as a column is: one
    identifier in capitals naming a column, or one with capitals inside a
    word (a field of a record or a computed column, "ZbyvaCM"): no Czech word
    is written so."""
    c = caption.strip()
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", c) or c.upper() in ABBREVIATIONS:
        return False
    return re.search(r"[a-z][A-Z]", c) is not None or (c.upper() == c and c.upper() in cols)


def _values(text, start):
    """The values of an SQL value list from `start` (after its "("): texts,
    NULL as None, other tokens as written; and where the list ends."""
    out, i = [], start
    while i < len(text):
        c = text[i]
        if c in " ,\t\r\n":
            i += 1
        elif c == ")":
            return out, i
        elif c == "'":
            j, body = i + 1, ""
            while True:
                k = text.index("'", j)
                body += text[j:k]
                if text[k + 1:k + 2] == "'":
                    body, j = body + "'", k + 2
                    continue
                i = k + 1
                break
            out.append(body)
        else:
            m = re.match(r"[^,\s)]+", text[i:])
            out.append(None if m.group(0).upper() == "NULL" else m.group(0))
            i += len(m.group(0))
    return out, i


def definitions(root):
    """[(file, line, table, row as {column: value})] of the book definitions in the templates."""
    rows = []
    for rel, path in template_files(root):
        text = read(path)
        for m in INSERT_RE.finditer(text):
            names = [c.strip().upper() for c in m.group(2).split(",")]
            values, _ = _values(text, m.end())
            if len(values) == len(names):
                rows.append((rel, text.count("\n", 0, m.start()) + 1, m.group(1).upper(), dict(zip(names, values))))
    return rows


def _layout_key(table, row):
    return (table, (row.get("TABULKA") or "").upper(), (row.get("TABULKA2") or "").upper(),
            (row.get("VARIANTA") or "").upper())


def _arguments(code, start):
    """The top-level arguments of the call whose "(" ends at `start`."""
    args, depth, i, begin = [], 0, start, start
    while i < len(code):
        c = code[i]
        if c == '"':
            m = STRING_RE.match(code, i)
            i = m.end() - 1 if m else len(code)
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(code[begin:i].strip())
                return args
            depth -= 1
        elif c == "," and depth == 0:
            args.append(code[begin:i].strip())
            begin = i + 1
        i += 1
    return args


def _grid_layout(code, start):
    """The layout ("HCD1", table, "", "") or ("HCD2", table, table2, variant)
    a RozvrhniMrizku call names, or None where the code computes a table."""
    args = _arguments(code, start)
    if len(args) < 6:
        return None
    names = []
    for a in args[3:6]:
        m = LITERAL_RE.match(a)
        if not m:
            return None
        names.append((m.group(1) or "").upper())
    kind = int(args[6]) if len(args) > 6 and args[6].isdigit() else 2
    return ("HCD1", names[0], "", "") if kind == 1 else ("HCD2", names[0], names[1], names[2])


def found_captions(root, own_titles=None):
    """[(place, caption, what)] of every caption that is a bare column name."""
    own_titles = OWN_TITLES if own_titles is None else own_titles
    cols = columns(root)
    result, grids = [], []
    layouts = set()
    rows = definitions(root)
    for rel, line, table, row in rows:
        if table in LAYOUTS:
            layouts.add(_layout_key(table, row))
    for rel, line, table, row in rows:
        # a book's list and its detail tabs are laid out by their layouts:
        # without one the grid shows every column by its name
        key = None
        if table == "HCQ1":
            key = ("HCD1", (row.get("TABULKA") or "").upper(), "", "")
        elif table == "HCQ2" and int(row.get("PORADI") or 0) > 0:
            key = ("HCD2", (row.get("TABULKA") or "").upper(), (row.get("TABLENAME") or "").upper(),
                   (row.get("VARIANTA") or "").upper())
        if key and not any(k[0] == key[0] and k[1] == key[1] and (key[0] == "HCD1" or k[2:] == key[2:])
                           for k in layouts):
            result.append(("%s:%d" % (rel, line), "", "%s %s: the layout %s is in no template, the grid shows "
                           "the columns' names" % (table, row.get("POPIS") or "", " ".join(x for x in key if x))))
    for rel, line, table, row in rows:
        caption = row.get(CAPTION_COLUMNS[table])
        place = "%s:%d" % (rel, line)
        shown = table not in LAYOUTS or int(row.get("PORADI") or 0) > 0
        what = "%s %s" % (table, " ".join(v for v in (row.get("TABULKA"), row.get("TABULKA2"), row.get("VARIANTA"),
                                                     row.get("FIELDNAME") or row.get("NAZEV")) if v))
        if table in LAYOUTS and shown and (caption is None or caption.strip() == ""):
            result.append((place, "", what + ": no title, the grid shows the column's name"))
        elif caption is not None and bare_column(caption, cols):
            result.append((place, caption, what))
    src = os.path.join(root, "src")
    if os.path.isdir(src):
        for rel, path in widgetfiles.source_files(src):
            code = widgetfiles.strip_comments(widgetfiles.read(path))
            for m in SETTINGS_ROW_RE.finditer(code):
                if bare_column(m.group(3), cols):
                    result.append(("%s:%d" % (rel, code.count("\n", 0, m.start()) + 1), m.group(3),
                                   "the edit of %s in a settings window" % m.group(4)))
            for rx, what in ((LABEL_RE, "a label"), (DISPLAY_LABEL_RE, "a field's display label")):
                for m in rx.finditer(code):
                    if bare_column(m.group(1), cols):
                        result.append(("%s:%d" % (rel, code.count("\n", 0, m.start()) + 1), m.group(1), what))
            for m in HEADER_CALL_RE.finditer(code):
                for a in _arguments(code, m.end()):
                    for lit in STRING_RE.finditer(a):
                        title = lit.group(0)[1:-1]
                        if bare_column(title, cols):
                            result.append(("%s:%d" % (rel, code.count("\n", 0, m.start()) + 1), title,
                                           "the title of a grid's column built in code"))
            for m in GRID_CALL_RE.finditer(code):
                layout = _grid_layout(code, m.end())
                if layout is None:
                    continue
                if not any(k[0] == layout[0] and k[1] == layout[1] and (layout[0] == "HCD1" or k[2:] == layout[2:])
                           for k in layouts):
                    name = " ".join(x for x in layout if x)
                    grids.append((rel, name, "%s:%d" % (rel, code.count("\n", 0, m.start()) + 1)))
    used = set()
    for rel, name, place in grids:
        if (rel, name) in own_titles:
            used.add((rel, name))
        else:
            result.append((place, "", "the grid's layout %s is in no template: its columns show their names" % name))
    for k in sorted(own_titles):
        if k not in used:
            result.append((k[0], "", 'the layout "%s" of the table of own titles is gone: remove it from the table'
                           % k[1]))
    return result


def check(root, own_titles=None):
    return ['%s: "%s" (%s) is a column name: give it a Czech caption' % (place, caption, what)
            if caption else "%s: %s" % (place, what)
            for place, caption, what in found_captions(root, own_titles)]


def list_violations(root):
    for line in check(root):
        print(line)


SAMPLE = {
    "db/syst/shell.sql":
        "CREATE TABLE HCD1 (\n  ID INTEGER NOT NULL,\n  TABULKA VARCHAR(10),\n  PORADI INTEGER,\n"
        "  FIELDNAME VARCHAR(40),\n  TITLECAPTION VARCHAR(60)\n);\n"
        "CREATE TABLE HCD2 (\n  TABULKA VARCHAR(10),\n  TABULKA2 VARCHAR(10),\n  VARIANTA VARCHAR(10),\n"
        "  PORADI INTEGER,\n  FIELDNAME VARCHAR(40),\n  TITLECAPTION VARCHAR(60)\n);\n"
        "CREATE TABLE HCF3 (\n  TABULKA VARCHAR(10),\n  NAZEV VARCHAR(100),\n  POPIS VARCHAR(60)\n);\n"
        "CREATE TABLE HCQ2 (\n  TABULKA VARCHAR(10),\n  PORADI INTEGER,\n  POPIS VARCHAR(40),\n"
        "  TABLENAME VARCHAR(10),\n  VARIANTA VARCHAR(10)\n);\n",
    "db/data/kniha.sql":
        "CREATE TABLE X001 (\n  KCBD NUMERIC(18,2),\n  MJ VARCHAR(5),\n  ZBYVACM NUMERIC(18,2), -- what is left\n"
        "  NAZEV VARCHAR(40)\n);\nALTER TABLE X001 ADD OBRATCM NUMERIC(18,2);\n",
    "db/syst/order.txt": "# applied in this order\nshell.sql\n../data/kniha.sql\nkniha.sql\n",
    "db/data/order.txt": "kniha.sql\n",
    # written but applied by no order: its layout makes no grid
    "db/syst/stara.sql":
        "INSERT INTO HCD1 (TABULKA, PORADI, FIELDNAME, TITLECAPTION) VALUES ('X005', 10, 'KCBD', 'Základ');\n",
    "db/syst/kniha.sql":
        "INSERT INTO HCD1 (TABULKA, PORADI, FIELDNAME, TITLECAPTION) VALUES ('X001', 10, 'KCBD', 'Základ');\n"
        "INSERT INTO HCD1 (TABULKA, PORADI, FIELDNAME, TITLECAPTION) VALUES ('X001', 20, 'MJ', 'MJ');\n"
        "INSERT INTO HCD1 (TABULKA, PORADI, FIELDNAME, TITLECAPTION) VALUES ('X001', 30, 'OBRATCM', 'OBRATCM');\n"
        "INSERT INTO HCD1 (TABULKA, PORADI, FIELDNAME, TITLECAPTION) VALUES ('X001', 40, 'NAZEV', NULL);\n"
        "INSERT INTO HCD1 (TABULKA, PORADI, FIELDNAME, TITLECAPTION) VALUES ('X001', 0, 'ID', '');\n"
        "INSERT INTO HCD2 (TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION)\n"
        "  VALUES ('X001', 'X002', 'A', 10, 'KCBD', 'Kcbd');\n"
        "INSERT INTO HCF3 (TABULKA, NAZEV, POPIS) VALUES ('X001', 'NAZEV', 'Nazev');\n"
        "INSERT INTO HCF3 (TABULKA, NAZEV, POPIS) VALUES ('X001', 'KCBD', 'KCBD');\n"
        "INSERT INTO HCQ1 (TABULKA, POPIS) VALUES ('X001', 'Kniha');\n"
        "INSERT INTO HCQ1 (TABULKA, POPIS) VALUES ('X005', 'Jiná kniha');\n"
        "INSERT INTO HCQ2 (TABULKA, PORADI, POPIS, TABLENAME, VARIANTA) VALUES ('X001', 1, 'Položky', 'X002', 'A');\n"
        "INSERT INTO HCQ2 (TABULKA, PORADI, POPIS, TABLENAME, VARIANTA) VALUES ('X001', 2, 'Historie', 'X006', 'A');\n"
        "INSERT INTO HCQ2 (TABULKA, PORADI, POPIS, TABLENAME, VARIANTA) VALUES ('X001', 0, 'Skrytá', 'X007', 'A');\n",
    "src/accounting/nastaveni.cpp":
        "constexpr Pole pole[] = {\n"
        '    {"Banky", "Úhrady", "Základ daně", F, "KCBD", Male, 0},\n'
        '    {"Banky", "Úhrady", "ZBYVACM", F, "ZBYVACM", Male, 0},\n'
        '    // {"Banky", "Úhrady", "OBRATCM", F, "OBRATCM", Male, 0},\n'
        "};\n",
    "src/accounting/okno.cpp":
        "void Okno::postav()\n{\n"
        '    r->addWidget(new QLabel(QStringLiteral("ZbyvaCM")), 5, 0);\n'
        '    r->addWidget(new QLabel(QStringLiteral("Zbývá v měně")), 6, 0);\n'
        '    auto* b = new QGroupBox(txtU15("MJ"), this);\n'
        '    d.displayLabel = QStringLiteral("NAZEV");\n'
        '    RozvrhniMrizku(g, m, t, QStringLiteral("X001"), QStringLiteral("X002"), QStringLiteral("A"));\n'
        '    RozvrhniMrizku(g, m, t, QStringLiteral("X001"), QStringLiteral("X002"),\n'
        '                   QStringLiteral("B")).isEmpty();\n'
        '    RozvrhniMrizku(g, m, t, QStringLiteral("X001"), QString(), QString(), 1, QStringLiteral("KCBD"));\n'
        '    RozvrhniMrizku(g, m, t, tabulka, QStringLiteral("X002"), QStringLiteral("C"));\n'
        '    RozvrhniMrizku(g, m, t, QStringLiteral("X003"), QString(), QString(), 1);\n'
        '    g->setHorizontalHeaderLabels({"Věta", "Počet", "KcBD",\n'
        '                                  QStringLiteral("Základ"), QStringLiteral("ZbyvaCM")});\n'
        '    g->setHorizontalHeaderLabels(titulky);\n'
        '    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("NAZEV"));\n'
        '    model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Název"));\n'
        "}\n",
}
SAMPLE_OWN_TITLES = {
    ("src/accounting/okno.cpp", "HCD1 X003"): "the window titles its columns itself",
    ("src/accounting/pryc.cpp", "HCD2 X004"): "a window since rebuilt",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(work, SAMPLE_OWN_TITLES)
    expected = [
        "db/syst/kniha.sql:11: HCQ1 Jiná kniha: the layout HCD1 X005 is in no template, the grid shows the "
        "columns' names",
        "db/syst/kniha.sql:13: HCQ2 Historie: the layout HCD2 X001 X006 A is in no template, the grid shows the "
        "columns' names",
        'db/syst/kniha.sql:3: "OBRATCM" (HCD1 X001 OBRATCM) is a column name: give it a Czech caption',
        "db/syst/kniha.sql:4: HCD1 X001 NAZEV: no title, the grid shows the column's name",
        'db/syst/kniha.sql:9: "KCBD" (HCF3 X001 KCBD) is a column name: give it a Czech caption',
        'src/accounting/nastaveni.cpp:3: "ZBYVACM" (the edit of ZBYVACM in a settings window) is a column name: '
        "give it a Czech caption",
        'src/accounting/okno.cpp:3: "ZbyvaCM" (a label) is a column name: give it a Czech caption',
        'src/accounting/okno.cpp:6: "NAZEV" (a field\'s display label) is a column name: give it a Czech caption',
        'src/accounting/okno.cpp:13: "KcBD" (the title of a grid\'s column built in code) is a column name: '
        "give it a Czech caption",
        'src/accounting/okno.cpp:13: "ZbyvaCM" (the title of a grid\'s column built in code) is a column name: '
        "give it a Czech caption",
        'src/accounting/okno.cpp:16: "NAZEV" (the title of a grid\'s column built in code) is a column name: '
        "give it a Czech caption",
        "src/accounting/okno.cpp:8: the grid's layout HCD2 X001 X002 B is in no template: its columns show "
        "their names",
        'src/accounting/pryc.cpp: the layout "HCD2 X004" of the table of own titles is gone: remove it from the table',
    ]
    return checkrun.expect("check_captions", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, list_violations, selftest,
                        "check_captions: no caption of the book definitions and windows is a column name",
                        lambda k: "check_captions: %d caption(s) are column names" % k)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
