"""What the checks of the modules' files share: which files are widget files,
the text of a file without comments, its string literals, and the table of
files still to be moved that only shrinks.

The files checked are those of the trade document layer (src/documents/**)
and of every module (src/<module>/**, every folder of src/ but the layers
below the modules and the shell), .h and .cpp alike.

A WIDGET FILE is one that
  - declares a widget class: a class (or struct) deriving, directly or through
    other classes declared anywhere under src/, from a Qt widget (QWidget,
    QDialog, QFrame, QMainWindow, the item views, the edits, buttons and
    other controls of WIDGET_ROOTS); the book window base TFormH90, the
    module window OknoModulu and the frames are widget classes this way; or
  - defines a member of a widget class outside its class: a line at
    namespace level (not indented) that names `Class::member(` or
    `Class::~Class(` of a widget class (the window's .cpp files, its _zapis,
    _seznam ... parts included); or
  - builds widgets: `new W(` or `new W;` of a widget class W (a helper that
    lays out a panel of a window is part of the view).
Every other checked file is a SERVICE file: records, services, registrations,
models, item delegates, routines without widgets.
"""
import os
import re

# Layers below the modules and the shell above them: not checked.
NOT_MODULES = {"platform", "shared", "books", "reports", "shell"}

# The Qt classes that are widgets; a class deriving from one of them, or from
# a class of ours that does, is a widget class.
WIDGET_ROOTS = {
    "QWidget", "QDialog", "QFrame", "QMainWindow", "QAbstractScrollArea", "QScrollArea", "QAbstractItemView",
    "QTableView", "QTreeView", "QListView", "QTableWidget", "QTreeWidget", "QListWidget", "QHeaderView",
    "QLineEdit", "QTextEdit", "QPlainTextEdit", "QTextBrowser", "QComboBox", "QAbstractSpinBox", "QSpinBox",
    "QDoubleSpinBox", "QDateEdit", "QDateTimeEdit", "QAbstractButton", "QPushButton", "QToolButton",
    "QCheckBox", "QRadioButton", "QLabel", "QGroupBox", "QTabWidget", "QTabBar", "QStackedWidget",
    "QSplitter", "QMenu", "QMenuBar", "QToolBar", "QStatusBar", "QProgressBar", "QCalendarWidget",
    "QWizard", "QWizardPage", "QDockWidget", "QSlider", "QAbstractSlider", "QFileDialog", "QMessageBox",
    "QInputDialog", "QProgressDialog", "QChartView", "QGraphicsView",
}

CLASS_RE = re.compile(r"\b(?:class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{")
BASE_RE = re.compile(r"(?:public|protected|private|virtual|\s)*([\w:]+)")


def strip_comments(text, blank_strings=False):
    """Blanks // and /* */ comments (and the insides of string and character
    literals with blank_strings), keeping line numbers and positions of lines."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' and text[i - 1:i] == "R" and re.match(r'"([^()\\\s]{0,16})\(', text[i:]):
            # a raw literal R"x(...)x"
            m = re.match(r'"([^()\\\s]{0,16})\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i)
            end = n if end < 0 else end + len(m.group(1)) + 2
            body = text[i:end]
            out.append(re.sub(r"[^\n]", " ", body) if blank_strings else body)
            i = end
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            body = text[i + 1:j]
            out.append(c + (" " * len(body) if blank_strings else body) + (c if j < n and text[j] == c else ""))
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            out.append(" " * ((n if j < 0 else j) - i))
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def string_literals(text):
    """[(line, text)] of a file's string literals, adjacent ones ("a" "b")
    joined as the compiler joins them; the text is taken without comments."""
    lits = []
    for m in re.finditer(r'(?<![\w\'])(?:u8|u|L|U)?"((?:[^"\\\n]|\\.)*)"', text):
        lits.append((m.start(), m.end(), m.group(1)))
    joined = []
    for start, end, body in lits:
        if joined and text[joined[-1][1]:start].strip() == "":
            joined[-1] = (joined[-1][0], end, joined[-1][2] + body)
        else:
            joined.append((start, end, body))
    return [(text.count("\n", 0, s) + 1, b.replace("\\n", "\n").replace("\\t", " ")) for s, _, b in joined]


def checked_files(src):
    """The files the checks read: [(path relative to src's parent, absolute path)]."""
    root = os.path.dirname(os.path.abspath(src))
    folders = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)) and d not in NOT_MODULES)
    result = []
    for folder in folders:
        for dirpath, dirs, files in os.walk(os.path.join(src, folder)):
            dirs.sort()
            for fn in sorted(files):
                if fn.endswith((".h", ".cpp", ".hpp", ".cc")):
                    path = os.path.join(dirpath, fn)
                    result.append((os.path.relpath(path, root).replace(os.sep, "/"), path))
    return result


def source_files(src):
    """Every source file below src, in a stable order: [(path relative to src's parent, absolute path)]."""
    root = os.path.dirname(os.path.abspath(src))
    result = []
    for dirpath, dirs, files in os.walk(src):
        dirs.sort()
        for fn in sorted(files):
            if fn.endswith((".h", ".cpp", ".hpp", ".cc")):
                path = os.path.join(dirpath, fn)
                result.append((os.path.relpath(path, root).replace(os.sep, "/"), path))
    return result


def faults_by_file(src, skipped, faults_of):
    """{file relative to src's parent: faults_of(its code)} for the source
    files outside the `skipped` prefixes whose code, comments stripped and
    strings blanked, has faults."""
    found = {}
    for rel, path in source_files(src):
        if rel.startswith(skipped):
            continue
        faults = faults_of(strip_comments(read(path), blank_strings=True))
        if faults:
            found[rel] = faults
    return found


def pattern_matches(code, patterns):
    """[(line, text)] of every match of the patterns in code, pattern by
    pattern, each at the line where it starts."""
    return [(code.count("\n", 0, m.start()) + 1, m.group(0)) for p in patterns for m in p.finditer(code)]


def faults_outside(src, owners, faults_of):
    """{file relative to src's parent: faults_of(its text)} for the source
    files below src but the owners' (a writer's own files), where it finds any."""
    found = {}
    for rel, path in source_files(src):
        if rel in owners:
            continue
        faults = faults_of(read(path))
        if faults:
            found[rel] = faults
    return found


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def widget_classes(src):
    """Every class under src/ that is a widget class, with the Qt roots."""
    bases = {}
    for dirpath, dirs, files in os.walk(src):
        for fn in files:
            if not fn.endswith((".h", ".cpp", ".hpp", ".cc")):
                continue
            text = strip_comments(read(os.path.join(dirpath, fn)), blank_strings=True)
            for m in CLASS_RE.finditer(text):
                names = set()
                for part in m.group(2).split(","):
                    b = BASE_RE.match(part.strip())
                    if b:
                        names.add(re.sub(r"<.*", "", b.group(1)).split("::")[-1])
                bases.setdefault(m.group(1), set()).update(names)
    widgets = set(WIDGET_ROOTS)
    grew = True
    while grew:
        grew = False
        for cls, bs in bases.items():
            if cls not in widgets and bs & widgets:
                widgets.add(cls)
                grew = True
    return widgets


def is_widget_file(text, widgets):
    """Whether a file's text (without comments and literals) declares a widget
    class or defines a member of one outside its class."""
    for m in CLASS_RE.finditer(text):
        for part in m.group(2).split(","):
            b = BASE_RE.match(part.strip())
            if b and re.sub(r"<.*", "", b.group(1)).split("::")[-1] in widgets:
                return True
    for m in re.finditer(r"^[^\s#/][^\n;{}]*?\b(\w+)::~?\w+\s*\(", text, re.MULTILINE):
        if m.group(1) in widgets and m.group(1) not in WIDGET_ROOTS:
            return True
    for m in re.finditer(r"\bnew\s+(?:\w+::)*(\w+)\s*[(;{]", text):
        if m.group(1) in widgets:
            return True
    return False


def classify(src):
    """[(relative path, absolute path, text without comments, text without
    comments and literals, widget file?)]."""
    widgets = widget_classes(src)
    result = []
    for rel, path in checked_files(src):
        raw = read(path)
        code = strip_comments(raw, blank_strings=True)
        result.append((rel, path, strip_comments(raw), code, is_widget_file(code, widgets)))
    return result


def verdict(found, allowed, what):
    """Faults of a check: every violation in a file not in `allowed`, and
    every file of `allowed` that no longer violates (the table only shrinks).
    `found` maps a file to its [(line, text)] violations."""
    faults = []
    for rel in sorted(found):
        if rel in allowed:
            continue
        for line, text in found[rel]:
            faults.append("%s:%d: %s" % (rel, line, text))
    for rel in sorted(allowed):
        if rel not in found:
            faults.append("%s: no %s any more: remove it from the table of files to be moved" % (rel, what))
    return faults


def write_tree(work, files):
    import shutil
    shutil.rmtree(work, ignore_errors=True)
    for rel, text in files.items():
        path = os.path.join(work, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def print_table(violations):
    """The --list-violations of a check: the files still violating, in its table's format."""
    def show(src):
        for rel in sorted(violations(src)):
            print('    "%s",' % rel)
    return show
