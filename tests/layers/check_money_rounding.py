#!/usr/bin/env python3
"""Checks that money is scaled and rounded by Currency (src/platform/currency.h:
mulDiv, mulAddDiv, checkedMulDiv, rounded with the named roundings, the checked
sums) and by the rules of the trade document layer, and nowhere else: every
hand-made copy of "a × b / c, halves away from zero" is one more place where a
half heller or a ceiling can go the other way.

    check_money_rounding.py <src folder>               the check
    check_money_rounding.py --list-violations <src>    the files that break it, in NOT_MOVED_YET's format
    check_money_rounding.py --selftest <work>          the check on a small tree made there

Every .h and .cpp under src/ but src/platform/currency.* and src/documents/**
is read as code (comments and the insides of string literals blanked). It
finds:
  - a 128-bit integer: __int128, __int128_t, __uint128_t, unsigned __int128
    (there is no other reason for one in this program than a product of two
    amounts);
  - the hand-made half: a remainder doubled and compared in one statement
    (`2 * (r % d) >= d`, `(a % b) * 2 >= b`), or its absolute value doubled
    and compared (`(r < 0 ? -r : r) * 2 >= d`);
  - the hand-made half added before a division: `(x * 2 + d) / (d * 2)`,
    `(x + d / 2) / d`, `x - d / 2) / d`;
  - a hand-made ceiling of a quotient: `if (a % b != 0 && a > 0) ++q`.
NOT found, by design: a rounding of a double (std::round, qRound) — the
quantities, sizes and percentages of the screens are doubles and are not money.

Prints one line per fault,
    src/stock/x.cpp:40: money rounded by hand outside Currency: __int128
and fails when there is any in a file not in NOT_MOVED_YET, and when a file
of NOT_MOVED_YET no longer has any (the table only shrinks).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

# Files whose money arithmetic has not moved to Currency yet, one a line,
# sorted; regenerated with --list-violations.
NOT_MOVED_YET = {
}

SKIPPED = ("src/documents/", "src/platform/currency.h", "src/platform/currency.cpp")

PATTERNS = [
    (re.compile(r"\b(?:unsigned\s+)?__u?int128(?:_t)?\b"), "a 128-bit integer"),
    (re.compile(r"%[^;{}]*?\)?\s*\*\s*2\s*>=|\b2\s*\*\s*\([^;{}]*%[^;{}]*\)\s*>="), "a remainder doubled against its divisor"),
    (re.compile(r"\(\s*(\w+)\s*<\s*0\s*\?\s*-\s*\1\s*:\s*\1\s*\)\s*\*\s*2\s*>=|\b2\s*\*\s*\(\s*(\w+)\s*<\s*0\s*\?\s*-\s*\2\s*:\s*\2\s*\)\s*>="),
     "a remainder doubled against its divisor"),
    (re.compile(r"\*\s*2\s*\+\s*(\w+)\s*\)\s*/\s*\(\s*\1\s*\*\s*2\s*\)"), "a half added before a division"),
    (re.compile(r"[+-]\s*([\w:]+)\s*/\s*2\s*\)\s*/\s*\1\b"), "a half added before a division"),
    (re.compile(r"%\s*[\w:.()]+\s*!=\s*0\s*&&\s*[\w:.()]+\s*>\s*0\s*\)\s*(?:\+\+\s*\w+|\w+\s*\+\+|\w+\s*\+=\s*1)"),
     "a ceiling of a quotient"),
]


def faults_of(code):
    found = []
    for pattern, what in PATTERNS:
        for m in pattern.finditer(code):
            found.append((code.count("\n", 0, m.start()) + 1,
                          "money rounded by hand outside Currency: " + what))
    result, seen = [], set()
    for f in sorted(found):
        if f not in seen:
            seen.add(f)
            result.append(f)
    return result


def violations(src):
    """{file relative to src's parent: [(line, text)]}."""
    return widgetfiles.faults_by_file(src, SKIPPED, faults_of)


def check(src, allowed=None):
    allowed = NOT_MOVED_YET if allowed is None else allowed
    return widgetfiles.verdict(violations(src), allowed, "money rounded by hand")


SAMPLE = {
    # Currency itself and the document rules may
    "src/platform/currency.cpp": "using Wide = __int128;\nint f(Wide r, Wide d) { return r * 2 >= d; }\n",
    "src/documents/pravidladph.cpp": "__int128 podil(__int128 a, __int128 b) { return (a * 2 + b) / (b * 2); }\n",
    "src/payroll/vypocet/mzda.cpp": (
        "using i128 = __int128;\n"                                                   # 1
        "Currency a(Currency c) { const __int128_t n = c.raw(); return Currency::fromRaw(n); }\n"
        "int64_t b(int64_t n, int64_t d) { int64_t q = n / d, r = n % d; if ((r < 0 ? -r : r) * 2 >= d) ++q; return q; }\n"
        "int64_t c(int64_t n, int64_t d) { return (n * 2 + d) / (d * 2); }\n"
        "int64_t e(int64_t n, int64_t d) { return (n + d / 2) / d; }\n"            # 5
        "int64_t f(int64_t n, int64_t d) { int64_t q = n / d; if (n % d != 0 && n > 0) ++q; return q; }\n"
        "int64_t g(int64_t n, int64_t d) { return 2 * (n % d) >= d; }\n"
        "int64_t h(int64_t n) { return (n - Currency::Scale / 2) / Currency::Scale; }\n"
    ),
    "src/shared/text/zaokr.cpp": "unsigned __int128 x;\n",
    # what is not a hand rounding of money
    "src/stock/jine.cpp": (
        "Currency a(Currency c) { return Currency::mulDiv(c, 5, 21, rounding::Hellers); }\n"
        "int b(int i) { return i % 2 == 0 ? i * 2 : i; }\n"
        "double c(double x) { return std::round(x * 100) / 100; }\n"
        "int d(int w) { return (w - 10) / 2; }\n"
        "// (n * 2 + d) / (d * 2) and __int128 in a comment\n"
        "const char* q = \"select x % 2 * 2 >= 1 from S010\";\n"
        "int e(int a, int b) { return a * 2 >= b; }\n"
    ),
    # one listed still, one moved already
    "src/stock/zbyva.cpp": "__int128 n;\n",
    "src/stock/hotovo.cpp": "Currency f(Currency c) { return c.rounded(rounding::Crowns); }\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(os.path.join(work, "src"), {"src/stock/zbyva.cpp", "src/stock/hotovo.cpp"})
    f = "money rounded by hand outside Currency: "
    expected = [
        "src/payroll/vypocet/mzda.cpp:1: " + f + "a 128-bit integer",
        "src/payroll/vypocet/mzda.cpp:2: " + f + "a 128-bit integer",
        "src/payroll/vypocet/mzda.cpp:3: " + f + "a remainder doubled against its divisor",
        "src/payroll/vypocet/mzda.cpp:4: " + f + "a half added before a division",
        "src/payroll/vypocet/mzda.cpp:5: " + f + "a half added before a division",
        "src/payroll/vypocet/mzda.cpp:6: " + f + "a ceiling of a quotient",
        "src/payroll/vypocet/mzda.cpp:7: " + f + "a remainder doubled against its divisor",
        "src/payroll/vypocet/mzda.cpp:8: " + f + "a half added before a division",
        "src/shared/text/zaokr.cpp:1: " + f + "a 128-bit integer",
        "src/stock/hotovo.cpp: no money rounded by hand any more: remove it from the table of files to be moved",
    ]
    return checkrun.expect("check_money_rounding", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_money_rounding: no money rounded by hand outside Currency but in the files "
                        "still to be moved (%d)" % len(NOT_MOVED_YET),
                        lambda n: "check_money_rounding: %d fault(s); scale and round money with "
                                  "Currency::mulDiv and its named roundings, or a file still to be moved "
                                  "stands in NOT_MOVED_YET" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
