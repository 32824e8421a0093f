#!/usr/bin/env python3
"""Checks that the program and its tests read the machine's date and time in
one place only, the program's clock (src/platform/programtime.cpp): the
program runs on the machine's clock, a test sets its own moment there, and so
no test depends on the day it runs.

    check_clock.py <checkout>               the check
    check_clock.py --list-violations <co>   the files that break it
    check_clock.py --selftest <work>        the check on a small tree made there

Every .h and .cpp under src/, tests/ and bench/ but the clock itself is read,
its code without comments and string literals. A fault is a read of the
machine's clock:
  - QDate::currentDate, QDateTime::currentDateTime(Utc), QTime::currentTime,
    QDateTime::currentMSecsSinceEpoch / currentSecsSinceEpoch;
  - time( of the C library (time(nullptr), std::time(…), ::time(…)), not a
    member or a variable named time;
  - std::chrono::system_clock::now, gettimeofday, clock_gettime(CLOCK_REALTIME…).
Durations are measured with QElapsedTimer or a steady clock, which this check
leaves alone. Prints one line per fault,
    src/x/y.cpp:12: the machine's clock read outside the program's clock: QDate::currentDate
and fails when there is any.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

# The one place that reads the machine's clock.
OWNERS = ("src/platform/programtime.cpp",)
FOLDERS = ("src", "tests", "bench")
# The check's own sample tree lies under tests/: its faults are meant.
SKIPPED = ("tests/layers/",)

PATTERNS = [
    re.compile(r"\bQDate\s*::\s*currentDate\b"),
    re.compile(r"\bQDateTime\s*::\s*current(?:DateTime(?:Utc)?|MSecsSinceEpoch|SecsSinceEpoch)\b"),
    re.compile(r"\bQTime\s*::\s*currentTime\b"),
    re.compile(r"(?:\bstd\s*::\s*|(?<![\w.>:])::\s*|(?<![\w.>:]))time\s*\(\s*(?:nullptr|NULL|0|&\s*\w+)?\s*\)"),
    re.compile(r"\bsystem_clock\s*::\s*now\b"),
    re.compile(r"\bgettimeofday\s*\("),
    re.compile(r"\bclock_gettime\s*\(\s*CLOCK_REALTIME"),
]


def violations(root):
    found = {}
    for folder in FOLDERS:
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            continue
        for rel, path in widgetfiles.source_files(base):
            if rel in OWNERS or rel.startswith(SKIPPED):
                continue
            code = widgetfiles.strip_comments(widgetfiles.read(path), blank_strings=True)
            faults = [(line, "the machine's clock read outside the program's clock: " + re.sub(r"\s+", "", text))
                      for line, text in widgetfiles.pattern_matches(code, PATTERNS)]
            if faults:
                found[rel] = sorted(faults)
    return found


def check(root):
    return widgetfiles.verdict(violations(root), set(), "read of the machine's clock")


SAMPLE = {
    "src/platform/programtime.cpp": "qint64 f() { return QDateTime::currentMSecsSinceEpoch(); }\n",
    "src/accounting/faktura.cpp": "void f()\n{\n    // QDate::currentDate() in a comment\n"
                                  '    ZapisLog("QDateTime::currentDateTime()");\n'
                                  "    const QDate d = QDate::currentDate();\n"
                                  "    const QTime t = QTime::currentTime();\n"
                                  "    QTime time(0, 0);\n"
                                  "    const QTime u = cas.time();\n"
                                  "    const QDate dnes = programtime::today();\n}\n",
    "src/shared/log.cpp": "void g()\n{\n    std::time_t t = std::time(nullptr);\n    auto n = ::time(0);\n"
                          "    auto s = std::chrono::system_clock::now();\n    auto k = std::chrono::steady_clock::now();\n"
                          "    QElapsedTimer e; e.start();\n}\n",
    "tests/accounting/faktura_test.cpp": "TEST(A, B)\n{\n    const qint64 ms = QDateTime::currentMSecsSinceEpoch();\n"
                                         "    timeval tv; gettimeofday(&tv, nullptr);\n"
                                         "    clock_gettime(CLOCK_REALTIME, &ts); clock_gettime(CLOCK_MONOTONIC, &ts);\n"
                                         "    time(nullptr);\n}\n",
    "bench/b.cpp": "auto x = QDateTime::currentDateTimeUtc();\n",
    "tests/layers/selftest_sample.cpp": "auto x = QDate::currentDate();\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(work)
    pre = "the machine's clock read outside the program's clock: "
    expected = [
        "bench/b.cpp:1: " + pre + "QDateTime::currentDateTimeUtc",
        "src/accounting/faktura.cpp:5: " + pre + "QDate::currentDate",
        "src/accounting/faktura.cpp:6: " + pre + "QTime::currentTime",
        "src/shared/log.cpp:3: " + pre + "std::time(nullptr)",
        "src/shared/log.cpp:4: " + pre + "::time(0)",
        "src/shared/log.cpp:5: " + pre + "system_clock::now",
        "tests/accounting/faktura_test.cpp:3: " + pre + "QDateTime::currentMSecsSinceEpoch",
        "tests/accounting/faktura_test.cpp:4: " + pre + "gettimeofday(",
        "tests/accounting/faktura_test.cpp:5: " + pre + "clock_gettime(CLOCK_REALTIME",
        "tests/accounting/faktura_test.cpp:6: " + pre + "time(nullptr)",
    ]
    return checkrun.expect("check_clock", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_clock: the machine's clock is read by the program's clock alone",
                        lambda n: "check_clock: %d read(s) of the machine's clock outside src/platform/programtime.cpp" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
