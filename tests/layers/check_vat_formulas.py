#!/usr/bin/env python3
"""Checks that the VAT of a price is computed by the rules of the trade
document layer (src/documents/pravidladph.h: CenaSDani, CenaBezDane,
CenaPriZmeneSazby, CenaSPrirazkou, RozdelCastkuSDani, ZakladRadku ...) and
nowhere else: a price times (100 + rate), or divided by it, outside
src/documents is a second copy of a rule that rounds once, and the copies
drift apart (rounded twice, halves to even, three decimals here and two
there).

    check_vat_formulas.py <src folder>               the check
    check_vat_formulas.py --list-violations <src>    the files that break it, in NOT_MOVED_YET's format
    check_vat_formulas.py --selftest <work>          the check on a small tree made there

Every .h and .cpp under src/ but src/documents/** is read as code: comments
and the insides of string literals are blanked (SQL text is the database's
arithmetic, not ours). A HUNDRED is the literal 100 (100.0 ...); a hundred of
money is Currency::fromInt(100), Currency::fromDouble(100) or Currency(100),
or a name for one: a variable the file sets to a hundred of money, a double
or a Currency the file sets to 100, a function without arguments returning
a hundred of money (`sto()`), or one of the usual names sto, Sto, STO,
k100, kSto..., xcSto....  It finds:

  - a hundred of money plus anything, wherever it stands:
    `Currency::fromInt(100) + dph`, `kStoSP + sazbaDPH` (the divisor kept in
    a variable), `nasob(pc, kSto + r)`, `sazba + sto()`: a coefficient of a
    rate is made for nothing else;
  - the literal 100 plus something (or something plus 100) when the sum
    multiplies or divides: in parentheses with `*` or `/` just before or
    after them (`x * (100 + s) / 100`, `x / (s + 100.0)`), as the argument
    of a money constructor (`Currency::fromInt(100 + s)`), or kept in a
    variable that the rest of its block divides or multiplies by (`int d =
    100 + s; ... / d`), or multiplies or divides by anything but a plain
    number (`d * x`, not `w * 2`);
  - one plus a rate per hundred: `1 + s / 100`, `1.0 + s / sto`,
    `Currency::fromInt(1) + s / kSto`, `s / 100 + 1`;
  - a price plus its own share per hundred: `c + c * s / 100`,
    `c * s / sto + c`;
  - a rate written as its coefficient and taken by `*` or `/`: 1.05, 1.09,
    1.1, 1.12, 1.14, 1.15, 1.19, 1.2, 1.21, 1.22, 1.23 (the Czech and Slovak
    rates past and present), and the coefficients of the VAT in a price with
    VAT 0.0909, 0.1071, 0.1228, 0.1304, 0.1597, 0.1667, 0.1736.

A markup is the same arithmetic (price × (100 + markup) / 100) and is found
too: it goes through CenaSPrirazkou. NOT found, by design:
  - a hundred that is a factor or a divisor itself (`Rok * 100 + Mes`, the
    periods; `x * 100 / y`, percentages; `kc / 100`, the unit "%");
  - the literal 100 plus something that neither multiplies nor divides nor
    makes money (`100 + i`, a tag or an index);
  - a hundred minus anything (`(100 - sleva)`): the discounts have rules of
    their own (CenaPoSleve, CenaPredSlevou, ProcentoSlevy) and are not this
    check's business;
  - the VAT of a base (`zaklad * sazba / 100`), which has no hundred plus
    a rate in it.

Prints one line per fault,
    src/stock/x.cpp:40: a VAT formula outside the document rules: kSto + sazba
and fails when there is any in a file not in NOT_MOVED_YET, and when a file
of NOT_MOVED_YET no longer has any (the table only shrinks).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

# Files whose VAT formulas have not moved to the document rules yet, one a
# line, sorted; regenerated with --list-violations.
NOT_MOVED_YET = {
}

SKIPPED = "src/documents/"

MONEY_100 = (r"Currency\s*::\s*from(?:Int|Double)\s*\(\s*100(?:\.0*)?\s*\)"
             r"|\bCurrency\s*[({]\s*100(?:\.0*)?\s*[)}]")
LITERAL_100 = r"(?<![\w.])100(?:\.0*)?(?![\w.])"
USUAL_NAMES = r"\b(?:sto|Sto|STO|k100|kSto(?:[A-Z0-9_]\w*)?|xcSto(?:[A-Z0-9_]\w*)?)\b(?:\s*\(\s*\))?"
ONE = (r"(?:(?<![\w.])1(?:\.0*)?(?![\w.])|Currency\s*::\s*from(?:Int|Double)\s*\(\s*1(?:\.0*)?\s*\)"
       r"|\bCurrency\s*[({]\s*1(?:\.0*)?\s*[)}]|\bjedna\b)")
OPERAND = r"(?:[\w:.]|->|\[[^\]\n]*\])+(?:\s*\((?:[^()\n]|\([^()\n]*\))*\))?"
COEFFICIENTS = r"(?:1\.(?:05|09|1|10|12|14|15|19|2|20|21|22|23)|0\.(?:0909|1071|1228|1304|1597|1667|1736))"
COEFFICIENT_RE = re.compile(r"[*/]\s*(" + COEFFICIENTS + r")0*(?![\d.])|(?<![\w.])(" + COEFFICIENTS + r")0*(?![\d.])\s*[*/]")


def money_names(code):
    """The names a file gives to a hundred of money, as a pattern."""
    names = set()
    for m in re.finditer(r"\b(\w+)\s*(?:=|\{)\s*(?:" + MONEY_100 + r")\s*[;,})]", code):
        names.add(re.escape(m.group(1)) + r"\b(?!\s*\()")
    for m in re.finditer(r"\b(?:double|float|Currency)\s+(?:const\s+)?(\w+)\s*(?:=|\{)\s*100(?:\.0*)?\s*[;,}]", code):
        names.add(re.escape(m.group(1)) + r"\b(?!\s*\()")
    for m in re.finditer(r"\b(\w+)\s*\(\s*\)\s*(?:const\s*)?\{\s*return\s+(?:" + MONEY_100 + r")\s*;", code):
        names.add(re.escape(m.group(1)) + r"\s*\(\s*\)")
    return [r"\b" + n for n in sorted(names)]


def line_of(code, pos):
    return code.count("\n", 0, pos) + 1


def before(code, pos):
    return code[:pos].rstrip()


def group_start(code, pos):
    """The unmatched "(" left of pos within its statement, or -1."""
    depth = 0
    i = pos - 1
    while i >= 0:
        c = code[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                return i
            depth -= 1
        elif c in ";{}" or (c == "," and depth == 0):
            return -1
        i -= 1
    return -1


def group_end(code, start):
    depth = 0
    for i in range(start, len(code)):
        if code[i] == "(":
            depth += 1
        elif code[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return len(code)


def multiplies_or_divides(code, start):
    """Whether the parenthesised group opening at `start` is a factor or a divisor."""
    left = before(code, start)
    right = code[group_end(code, start) + 1:].lstrip()
    return (left.endswith(("*", "/")) and not left.endswith(("*/", "//"))) or \
        (right[:1] in ("*", "/") and right[:2] not in ("/*", "//", "*=", "/="))


def kept_and_used(code, pos):
    """Whether the sum at pos is set into a variable that the file then
    multiplies or divides by."""
    stmt_start = max(code.rfind(";", 0, pos), code.rfind("{", 0, pos), code.rfind("}", 0, pos)) + 1
    m = re.search(r"\b(\w+)\s*(?:=(?!=)|\{)[^=;]*$", code[stmt_start:pos])
    if not m:
        return False
    name = re.escape(m.group(1))
    # the rest of the block the variable lives in
    end = code.find(";", pos)
    start = end if end >= 0 else pos
    depth, stop = 0, len(code)
    for i in range(start, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth < 0:
                stop = i
                break
    rest = code[start:stop]
    # something multiplied or divided by it, or it by something other than a plain number
    return re.search(r"[*/]\s*" + name + r"\b|\b" + name + r"\s*[*/]\s*(?![\s\d.(/*=])", rest) is not None


def sums(code, hundred_re, money):
    """[(pos, text)] of the sums of a hundred found by hundred_re."""
    found = []
    for m in re.finditer(hundred_re, code):
        s, e = m.start(), m.end()
        left = before(code, s)
        right = code[e:].lstrip()
        if left.endswith(("*", "/", "%", ".", "->", "::", "-")) and not left.endswith(("--", "*/")):
            continue
        plus_after = right.startswith("+") and not right.startswith(("++", "+="))
        plus_before = left.endswith("+") and not left.endswith("++") and right[:1] not in ("*", "/", "(", ".", "[")
        if not (plus_after or plus_before):
            continue
        if plus_after:
            o = re.match(r"\+\s*(" + OPERAND + ")", right)
            text = m.group(0) + " + " + (o.group(1) if o else "...")
        else:
            o = re.search("(" + OPERAND + r")\s*\+$", left)
            text = (o.group(1) if o else "...") + " + " + m.group(0)
        text = re.sub(r"\s+", " ", text)
        if not money:
            g = group_start(code, s)
            if g >= 0:
                called = re.search(r"(\w+)\s*$", code[:g])
                if called and not re.search(r"\b(?:return|case)\s*$", code[:g]):
                    if called.group(1) not in ("fromInt", "fromDouble", "Currency"):
                        continue
                elif not multiplies_or_divides(code, g):
                    continue
            elif not kept_and_used(code, s):
                continue
        found.append((s, text))
    return found


def formulas(code):
    """[(line, text)] of the VAT formulas in a file's code."""
    named = money_names(code)
    money_re = "|".join(["(?:" + MONEY_100 + ")", USUAL_NAMES] + named)
    hundred = "(?:" + money_re + "|" + LITERAL_100 + ")"
    found = sums(code, money_re, True) + sums(code, LITERAL_100, False)
    for m in re.finditer("(" + ONE + r")\s*\+\s*(" + OPERAND + r")\s*/\s*(" + hundred + ")", code):
        if not before(code, m.start()).endswith(("*", "/", "%")):
            found.append((m.start(), re.sub(r"\s+", " ", "%s + %s / %s" % m.groups())))
    for m in re.finditer(r"/\s*(" + hundred + r")\s*\+\s*(" + ONE + r")(?!\s*[*/(])", code):
        o = re.search("(" + OPERAND + r")\s*$", code[max(0, m.start() - 200):m.start()])
        if o:
            start = m.start() - len(o.group(0))
            found.append((start, re.sub(r"\s+", " ", "%s / %s + %s" % (o.group(1), m.group(1), m.group(2)))))
    # a price plus its own share per hundred: x + x * s / 100, x * s / 100 + x
    name = r"[A-Za-z_][\w.]*(?:\(\))?"
    for m in re.finditer(r"/\s*(" + hundred + r")(?!\s*[*/(\w])", code):
        window = code[max(0, m.start() - 200):m.start()]
        o = re.search("(" + name + r")\s*\+\s*(" + name + r")\s*\*\s*(" + OPERAND + r")\s*$", window)
        if o and o.group(1) == o.group(2) and not before(window, o.start()).endswith(("*", "/", "%", ".")):
            found.append((m.start() - len(window) + o.start(),
                          re.sub(r"\s+", " ", "%s + %s * %s / %s" % (o.group(1), o.group(2), o.group(3), m.group(1)))))
            continue
        o = re.search("(" + name + r")\s*\*\s*(" + OPERAND + r")\s*$", window)
        after = re.match(r"\s*\+\s*(" + name + r")(?!\s*[*/(\w.])", code[m.end():])
        if o and after and o.group(1) == after.group(1):
            found.append((m.start() - len(window) + o.start(),
                          re.sub(r"\s+", " ", "%s * %s / %s + %s" % (o.group(1), o.group(2), m.group(1), after.group(1)))))
    for m in COEFFICIENT_RE.finditer(code):
        found.append((m.start(), "a rate as its coefficient " + (m.group(1) or m.group(2))))
    result, seen = [], set()
    for pos, text in sorted(found):
        key = (line_of(code, pos), text)
        if key not in seen:
            seen.add(key)
            result.append((key[0], "a VAT formula outside the document rules: " + text))
    return result


def violations(src):
    """{file relative to src's parent: [(line, text)]}."""
    return widgetfiles.faults_by_file(src, SKIPPED, formulas)


def check(src, allowed=None):
    allowed = NOT_MOVED_YET if allowed is None else allowed
    return widgetfiles.verdict(violations(src), allowed, "VAT formula")


SAMPLE = {
    # the rules themselves
    "src/documents/pravidladph.cpp": "Currency f(Currency c, Currency s) { return c * (kSto + s) / kSto; }\n",
    "src/stock/ceny.cpp": (
        "const Currency kStoSP = Currency::fromInt(100);\n"                          # 1
        "Currency a(Currency x, Currency sazba) { return x * (100 + sazba) / 100; }\n"
        "Currency b(Currency x, Currency sazba) { return x * sto / (sto + sazba); }\n"
        "Currency c(Currency dph) { return Currency::fromInt(100) + dph; }\n"
        "Currency d(Currency x, Currency sazbaDPH)\n{\n"                              # 5
        "    const Currency d = kStoSP + sazbaDPH;\n"                                # 7
        "    return x * kStoSP\n        / d;\n}\n"
        "double e(double x, double s) { return x * (1 + s / 100); }\n"              # 11
        "double f(double x) { return x * 1.21; }\n"
        "double g(double x, double s) { return x / (s + 100.0); }\n"
        "int h(int x, int s) { int d = 100 + s; return x * 100 / d; }\n"
        "Currency i(Currency x, Currency s) { return nasob(x, xcSto + s); }\n"
        "Currency j(Currency s) { return Currency::fromInt(100 + s); }\n"           # 16
        "Currency k(Currency x) { return x * 0.1736; }\n"
        "Currency l(Currency x, Currency s) { return x * (s / k100 + jedna); }\n"
        "double m(double c, double s) { return c + c * s / 100; }\n"
        "Currency n(Currency c, Currency s) { return c * s / sto + c; }\n"
    ),
    "src/stock/nazvy.cpp": (
        "Currency cto() { return Currency::fromInt(100); }\n"
        "const Currency c100 = Currency::fromInt(100), c1 = Currency::fromInt(1);\n"
        "Currency a(Currency x, Currency s) { return x * (cto() + s) / cto(); }\n"
        "Currency b(Currency s) { return s + c100; }\n"
        "Currency c(Currency x, Currency s) { return x * (Currency::fromInt(1) + s / c100); }\n"
    ),
    # what is not a VAT formula
    "src/stock/jine.cpp": (
        "int obdobi(int rok, int mes) { return rok * 100 + mes; }\n"
        "int tag(int i) { return 100 + i; }\n"
        "int tag2(int i) { return pridej(100 + i); }\n"
        "Currency sleva(Currency x, Currency s) { return x * (100 - s) / 100; }\n"
        "Currency dph(Currency z, Currency s) { return z * s / 100; }\n"
        "Currency proc(Currency x, Currency y) { return x * 100 / y + Currency::fromInt(1); }\n"
        "// x * (100 + sazba) / 100 in a comment\n"
        "const char* q = \"select Cena * (100 + DPH) / 100 from S010\";\n"
        "double zoom(double w) { return w * 1.01 + 1.215; }\n"
        "int n(int x) { return x++ + 100; }\n"
        "void cyklus() { for (int i = 0; i < 100 + n; ++i) {} }\n"
        "Currency dph(Currency z, Currency c, Currency s) { return z + c * s / 100; }\n"
        "int sirka(int a) { int w = 100 + a; return w; }\nint vyska(int a) { int w = 100 + a; return f(w * 2); }\n"
        "Currency sleva2(Currency c, Currency s) { return c - c * s / 100; }\n"
    ),
    # the other layers are checked too
    "src/shared/text/kurz.cpp": "double s(double c, double r) { return c * (100.0 + r) / 100.0; }\n",
    # one listed still, one moved already
    "src/stock/zbyva.cpp": "Currency f(Currency c, Currency s) { return c * (sto + s) / sto; }\n",
    "src/stock/hotovo.cpp": "Currency f(Currency c, Currency s) { return doklad::CenaSDani(c, s).value_or(c); }\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(os.path.join(work, "src"), {"src/stock/zbyva.cpp", "src/stock/hotovo.cpp"})
    f = "a VAT formula outside the document rules: "
    expected = [
        "src/shared/text/kurz.cpp:1: " + f + "100.0 + r",
        "src/stock/ceny.cpp:2: " + f + "100 + sazba",
        "src/stock/ceny.cpp:3: " + f + "sto + sazba",
        "src/stock/ceny.cpp:4: " + f + "Currency::fromInt(100) + dph",
        "src/stock/ceny.cpp:7: " + f + "kStoSP + sazbaDPH",
        "src/stock/ceny.cpp:11: " + f + "1 + s / 100",
        "src/stock/ceny.cpp:12: " + f + "a rate as its coefficient 1.21",
        "src/stock/ceny.cpp:13: " + f + "s + 100.0",
        "src/stock/ceny.cpp:14: " + f + "100 + s",
        "src/stock/ceny.cpp:15: " + f + "xcSto + s",
        "src/stock/ceny.cpp:16: " + f + "100 + s",
        "src/stock/ceny.cpp:17: " + f + "a rate as its coefficient 0.1736",
        "src/stock/ceny.cpp:18: " + f + "s / k100 + jedna",
        "src/stock/ceny.cpp:19: " + f + "c + c * s / 100",
        "src/stock/ceny.cpp:20: " + f + "c * s / sto + c",
        "src/stock/nazvy.cpp:3: " + f + "cto() + s",
        "src/stock/nazvy.cpp:4: " + f + "s + c100",
        "src/stock/nazvy.cpp:5: " + f + "Currency::fromInt(1) + s / c100",
        "src/stock/hotovo.cpp: no VAT formula any more: remove it from the table of files to be moved",
    ]
    return checkrun.expect("check_vat_formulas", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_vat_formulas: no VAT formula outside the document rules but those still to be moved (%d)"
                        % len(NOT_MOVED_YET),
                        lambda n: "check_vat_formulas: %d fault(s); compute it with documents/pravidladph.h, "
                                  "or a file still to be moved stands in NOT_MOVED_YET" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
