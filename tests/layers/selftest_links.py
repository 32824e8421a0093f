#!/usr/bin/env python3
"""Runs the link check on tiny objects compiled here from a sample tree and
compares what it reports with what it must report.

    selftest_links.py --check <check_links.py> --layers <check_includes.cmake>
                      --cxx <compiler> --work <scratch folder> [--nm nm]
"""
import argparse
import os
import shutil
import subprocess
import sys

from selftest_verdict import verdict

# ---- The sample tree: file -> source. Objects of files under "Unity/" are
# ---- batches: the batch source includes the files listed for it.
SOURCES = {
    "shell/h.cpp": """
        int shellova() { return 1; }
        template <class T> T dvakrat(T t) { return t + t; }
        int pouzij() { return dvakrat(2) + int(dvakrat(2L)); }
        int volaShared();
        int zShellu() { return volaShared(); }
    """,
    "shared/a.cpp": """
        template <class T> T dvakrat(T t) { return t + t; }
        template int dvakrat<int>(int);
        int volaShared() { return 2; }
        int sdilenyCitac = 0;
    """,
    # an upward call declared by hand, no include
    "shared/b.cpp": """
        int shellova();
        int zeShared() { return shellova(); }
    """,
    # a global variable of a module used from below
    "shared/c.cpp": """
        extern int FormModulu;
        int ctiModul() { return FormModulu; }
    """,
    # template instances: one also in the user's layer below (fine), one only above
    "books/c.cpp": """
        template <class T> T dvakrat(T t);
        extern template int dvakrat<int>(int);
        extern template long dvakrat<long>(long);
        long zKnih() { return dvakrat(3) + dvakrat(3L); }
        int zReportu();
        int kniha() { return 7; }
        int volejReporty() { return zReportu(); }
    """,
    # books and reports use each other: a pair the check is told to allow
    "reports/r.cpp": """
        int kniha();
        int zReportu() { return kniha(); }
        extern int sdilenyCitac;
        int citac() { return ++sdilenyCitac; }
    """,
    "accounting/u.cpp": """
        int FormModulu = 0;
        int ucto() { return 2; }
    """,
    # stock and production use each other: a cycle no one allowed
    "stock/s.cpp": """
        int vyroba();
        int sklad() { return 1; }
        int zeSkladu() { return vyroba(); }
    """,
    "production/v.cpp": """
        int sklad();
        int vyroba() { return sklad(); }
    """,
    "payroll/m.cpp": """
        int ucto();
        int mzdy() { return ucto() + 1; }
    """,
    "payroll/n.cpp": """
        int zShellu();
        int mzdyShell() { return zShellu(); }
    """,
    "platform/p.cpp": """
        int volaShared();
        int zPlatformy() { return volaShared(); }
    """,
    "newfolder/n.cpp": """
        int nova() { return 3; }
    """,
}
# batch name -> files of the batch (compiled as one object)
BATCHES = {
    "unity_src_payroll_1_cxx.cxx": ["payroll/m.cpp", "payroll/n.cpp"],
}
EXPECTED = [
    "src/shared uses shellova() defined only in shell (b.cpp.o)",
    "src/shared uses FormModulu defined only in accounting (c.cpp.o)",
    "src/books uses long dvakrat<long>(long) defined only in shell (c.cpp.o)",
    "src/payroll uses zShellu() defined only in shell (unity_src_payroll_1_cxx.cxx.o)",
    "src/platform uses volaShared() defined only in shared (p.cpp.o)",
    "src/production and src/stock use each other, a cycle not allowed in tests/layers/check_links.py: "
    "src/production uses sklad() of stock (v.cpp.o)",
    "src/stock and src/production use each other, a cycle not allowed in tests/layers/check_links.py: "
    "src/stock uses vyroba() of production (s.cpp.o)",
    "src/newfolder: the folder stands in none of the layers (n.cpp.o)",
]
# ----


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", required=True)
    ap.add_argument("--layers", required=True)
    ap.add_argument("--cxx", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--nm", default="nm")
    args = ap.parse_args()

    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    src = os.path.join(work, "src")
    objdir = os.path.join(work, "korvan_core.dir")
    in_batch = {f for files in BATCHES.values() for f in files}
    objects = []

    def compile_(source, obj):
        os.makedirs(os.path.dirname(obj), exist_ok=True)
        r = subprocess.run([args.cxx, "-std=c++20", "-O0", "-c", source, "-o", obj],
                           capture_output=True, text=True)
        if r.returncode != 0:
            sys.exit("selftest_links: cannot compile %s:\n%s" % (source, r.stderr))
        objects.append(obj)

    for rel, text in SOURCES.items():
        path = os.path.join(src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        if rel not in in_batch:
            compile_(path, os.path.join(objdir, "src", rel + ".o"))
    for batch, files in BATCHES.items():
        path = os.path.join(objdir, "Unity", batch)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("/* generated */\n")
            for rel in files:
                f.write('#include "%s"\n' % os.path.join(src, rel))
        compile_(path, path + ".o")

    listing = os.path.join(work, "objects.txt")
    with open(listing, "w", encoding="utf-8") as f:
        f.write(";".join(objects))
    r = subprocess.run([sys.executable, args.check, "--layers", args.layers, "--objects", listing,
                        "--nm", args.nm, "--allow-cycle", "books:reports"], capture_output=True, text=True)
    said = r.stdout + r.stderr
    reported = [l for l in said.splitlines() if l.startswith("src/")]
    return verdict("selftest_links", r.returncode, said, reported, EXPECTED, "sample objects",
                   "a tree with upward uses")


if __name__ == "__main__":
    sys.exit(main())
