#!/usr/bin/env python3
"""Runs the globals check on a sample tree (and a tiny object compiled from
it) and compares what it reports with what it must report.

    selftest_globals.py --check <check_globals.py> --cxx <compiler> --work <scratch folder> [--nm nm]
"""
import argparse
import os
import shutil
import subprocess
import sys

from selftest_verdict import verdict

# ---- The sample tree: file -> text. Every line that must be reported ends in
# ---- "// FAULT <name>"; the object compiled from src/stock/s.cpp adds the faults of
# ---- OBJECT_FAULTS.
SOURCES = {
    "shared/context/globaly.h": """
extern int Citac;
extern std::function<int(int, int)> Pravidlo;
inline constexpr int Mez = 3;
""",
    "shared/a.h": """
extern int Skryta;                                  // FAULT Skryta
extern const char* const Text;
extern const char* const TextS;
extern const int Pocet;
extern const char* Ukazatel;                        // FAULT Ukazatel
extern "C" void cFunkce(int a);
extern std::function<void(const QString& a,    // FAULT Hak
                          int b)> Hak;
inline QPointer<TFormX> FormX;                      // FAULT FormX
inline bool FormXOpen = false;                      // FAULT FormXOpen
inline constexpr int Konstanta = 4;
inline const QString Klic = QStringLiteral("x");
inline bool jeCislice(QChar c) { return c.isDigit(); }
inline std::function<void(TForm& f)> VymazNeco;     // FAULT VymazNeco
inline int Pole[4] = {1, 2, 3, 4};                  // FAULT Pole
    extern int clenTridy;
""",
    "books/b.cpp": """
int Citac = 0;
namespace {
int souborova = 0;
}
static int staticka = 1;
""",
    "stock/s.cpp": """
int Citac2 = 0;
static int mistni = 0;
namespace { int skryta = 0; }
struct Trida { static int clen; };
int Trida::clen = 0;
int funkce() { static int uvnitr = 0; return ++uvnitr + mistni + skryta; }
const int Konstanta2 = 7;
extern const char* const TextS;
const char* const TextS = "a constant the header of the sample declares";
""",
}
OBJECT_FAULTS = ["Citac2 (defined in src/stock) is not declared in shared/context/globaly.h"]
# ----


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", required=True)
    ap.add_argument("--cxx", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--nm", default="nm")
    args = ap.parse_args()

    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    src = os.path.join(work, "src")
    expected = list(OBJECT_FAULTS)
    for rel, text in SOURCES.items():
        path = os.path.join(src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        if rel.endswith("globaly.h"):
            continue
        for number, line in enumerate(text.split("\n"), 1):
            if "// FAULT " in line:
                name = line.split("// FAULT ")[1].strip()
                expected.append("src/%s:%d: %s is declared outside shared/context/globaly.h" % (rel, number, name))

    objects = []
    for rel in ("books/b.cpp", "stock/s.cpp"):
        obj = os.path.join(work, "korvan_core.dir", "src", rel + ".o")
        os.makedirs(os.path.dirname(obj), exist_ok=True)
        r = subprocess.run([args.cxx, "-std=c++20", "-O0", "-c", os.path.join(src, rel), "-o", obj],
                           capture_output=True, text=True)
        if r.returncode != 0:
            sys.exit("selftest_globals: cannot compile %s:\n%s" % (rel, r.stderr))
        objects.append(obj)
    listing = os.path.join(work, "objects.txt")
    with open(listing, "w", encoding="utf-8") as f:
        f.write("\n".join(objects))

    r = subprocess.run([sys.executable, args.check, "--src", src, "--objects", listing, "--nm", args.nm],
                       capture_output=True, text=True)
    said = r.stdout + r.stderr
    reported = [l for l in said.splitlines() if not l.startswith("check_globals:")]
    return verdict("selftest_globals", r.returncode, said, reported, expected, "sample tree",
                   "a tree with global variables outside the header")


if __name__ == "__main__":
    sys.exit(main())
