#!/usr/bin/env python3
"""Checks that no source file of the program, its tests and its benchmarks
is longer than 1 000 lines: a longer one holds more than one thing a reader
looks for (a window's pages, a print's sections, a service's stages), and
each wants a file of its own.

    check_file_length.py <source root>                the check (src/, tests/, bench/ below it)
    check_file_length.py --list-violations <root>     the files that break it, in NOT_SPLIT_YET's format
    check_file_length.py --selftest <work>            the check on a small tree made there

Every .h and .cpp is counted in physical lines, comments and all: a reader
scrolls past them too.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

LIMIT = 1000
FOLDERS = ("src", "tests", "bench")

# Files still to be split, one a line, sorted; regenerated with --list-violations.
NOT_SPLIT_YET = {
}


def violations(root):
    """{file relative to the root: [(line, text)]} of the files longer than LIMIT."""
    found = {}
    for folder in FOLDERS:
        top = os.path.join(root, folder)
        if not os.path.isdir(top):
            continue
        for rel, path in widgetfiles.source_files(top):
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = sum(1 for _ in f)
            if lines > LIMIT:
                found[rel] = [(LIMIT + 1, "a file of %d lines (at most %d)" % (lines, LIMIT))]
    return found


def check(root, allowed=None):
    allowed = NOT_SPLIT_YET if allowed is None else allowed
    return widgetfiles.verdict(violations(root), allowed, "file over %d lines" % LIMIT)


SAMPLE = {
    "src/stock/dlouhy.cpp": "int x;\n" * 1001,
    "src/stock/akorat.cpp": "int x;\n" * 1000,
    "tests/stock/dlouhy_test.cpp": "// a comment\n" * 1200,
    "bench/b.h": "int y;\n" * 1500,
    "db/jinde.cpp": "int z;\n" * 2000,
    # one listed still, one split already
    "src/zbyva.cpp": "int x;\n" * 1100,
    "src/hotovo.cpp": "int x;\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(work, {"src/zbyva.cpp", "src/hotovo.cpp"})
    expected = [
        "bench/b.h:1001: a file of 1500 lines (at most 1000)",
        "src/stock/dlouhy.cpp:1001: a file of 1001 lines (at most 1000)",
        "tests/stock/dlouhy_test.cpp:1001: a file of 1200 lines (at most 1000)",
        "src/hotovo.cpp: no file over 1000 lines any more: remove it from the table of files to be moved",
    ]
    return checkrun.expect("check_file_length", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_file_length: no file over %d lines in %s but in the files still to be "
                        "split (%d)" % (LIMIT, ", ".join(FOLDERS), len(NOT_SPLIT_YET)),
                        lambda n: "check_file_length: %d fault(s); split the file by what a reader looks "
                                  "for, or a file still to be split stands in NOT_SPLIT_YET" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
