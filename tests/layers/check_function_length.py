#!/usr/bin/env python3
"""Checks that no function of the program is longer than 120 lines: a longer one is a computation whose stages (load, compute,
check, write) or a window whose field rules want names of their own.

    check_function_length.py <src folder>               the check
    check_function_length.py --list-violations <src>    the files that break it, in NOT_SPLIT_YET's format
    check_function_length.py --selftest <work>          the check on a small tree made there

Every .h and .cpp under the folders of SCOPE is read as code (comments and
the insides of string literals blanked). A function body is a brace whose
text before it (back to the last ; { or }) ends with the closing parenthesis
of a parameter list, optionally followed by const, override, noexcept,
mutable, final or a trailing return type, or with the ] of a lambda without
parameters; the bodies of if, for (the last clause of its header too),
while, switch and catch are not functions. A lambda counts on its own and in the function around it. Its
length runs from the line of its opening brace to that of its closing one.

Prints one line per fault,
    src/payroll/x.cpp:40: a function of 150 lines (at most 120): void X::f(int a)
and fails when there is any in a file not in NOT_SPLIT_YET, and when a file
of NOT_SPLIT_YET no longer has any (the table only shrinks).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import checkrun  # noqa: E402
import widgetfiles  # noqa: E402

LIMIT = 120
SCOPE = ("src/",)

# Files with a function still to be split, one a line, sorted; regenerated
# with --list-violations.
NOT_SPLIT_YET = {
}

SIGNATURE_END = re.compile(r"(?:\)|\])\s*(?:(?:const|override|noexcept|mutable|final)\b\s*|->\s*[\w:<>&*, ]+)*$")
CONTROL = re.compile(r"^(?:if|for|while|switch|catch|else\s+if|do)\b")


def faults_of(code):
    found, stack = [], []
    line = 1
    for i, c in enumerate(code):
        if c == "\n":
            line += 1
        elif c == "{":
            j = i - 1
            while j >= 0 and code[j] not in ";{}":
                j -= 1
            before = " ".join(code[j + 1:i].split())
            # the last clause of a for (;;) header has more ) than (
            function = (bool(SIGNATURE_END.search(before)) and not CONTROL.match(before)
                        and before.count(")") <= before.count("("))
            stack.append((line, function, before))
        elif c == "}" and stack:
            first, function, before = stack.pop()
            if function and line - first + 1 > LIMIT:
                found.append((first, "a function of %d lines (at most %d): %s"
                              % (line - first + 1, LIMIT, before[:100])))
    return sorted(found)


def violations(src):
    """{file relative to src's parent: [(line, text)]} of the files in SCOPE."""
    everything = widgetfiles.faults_by_file(src, (), faults_of)
    return {rel: f for rel, f in everything.items() if rel.startswith(SCOPE)}


def check(src, allowed=None):
    allowed = NOT_SPLIT_YET if allowed is None else allowed
    return widgetfiles.verdict(violations(src), allowed, "function over %d lines" % LIMIT)


def body(lines):
    return "".join("    x += %d;\n" % n for n in range(lines))


SAMPLE = {
    # 123 lines from brace to brace; a lambda of 121 lines and the function around it
    "src/payroll/dlouha.cpp": "int f(int x)\n{\n" + body(120) + "    return x;\n}\n",
    "src/accounting/dph/lambda.cpp": (
        "void g()\n{\n    auto l = [&](int x) {\n" + body(119) + "    };\n    l(1);\n}\n"
        "struct S { int h() const\n{\n" + body(119) + "    return 0;\n} };\n"
    ),
    # just at the limit, and long blocks that are no functions
    "src/payroll/kratka.cpp": (
        "int f(int x)\n{\n" + body(118) + "}\n"
        "struct T {\n" + "    int a;\n" * 130 + "};\n"
        "const int tabulka[] = {\n" + "    1,\n" * 130 + "};\n"
        "namespace n {\n" + "int b;\n" * 130 + "}\n"
        "// void k() { in a comment\n"
        "const char* t = \"void m() {\";\n"
    ),
    "src/payroll/smycka.cpp": "void f()\n{\n    for (int i = 0; i < 3; ++i) {\n" + body(50) + "    }\n}\n"
                              "void g()\n{\n" + body(10) + "}\n",
    "src/stock/dlouha.cpp": "int f(int x)\n{\n" + body(200) + "}\n",
    "tests/stock/dlouhy_test.cpp": "int f(int x)\n{\n" + body(200) + "}\n",
    # one listed still, one split already
    "src/payroll/zbyva.cpp": "int f(int x)\n{\n" + body(130) + "}\n",
    "src/payroll/hotovo.cpp": "int f(int x)\n{\n    return x;\n}\n",
}


def selftest(work):
    widgetfiles.write_tree(work, SAMPLE)
    got = check(os.path.join(work, "src"), {"src/payroll/zbyva.cpp", "src/payroll/hotovo.cpp"})
    expected = [
        "src/accounting/dph/lambda.cpp:2: a function of 124 lines (at most 120): void g()",
        "src/accounting/dph/lambda.cpp:3: a function of 121 lines (at most 120): auto l = [&](int x)",
        "src/accounting/dph/lambda.cpp:127: a function of 122 lines (at most 120): int h() const",
        "src/payroll/dlouha.cpp:2: a function of 123 lines (at most 120): int f(int x)",
        "src/stock/dlouha.cpp:2: a function of 202 lines (at most 120): int f(int x)",
        "src/payroll/hotovo.cpp: no function over 120 lines any more: remove it from the table of files to be moved",
    ]
    return checkrun.expect("check_function_length", expected, got)


def main(argv):
    return checkrun.run(argv, __doc__, check, widgetfiles.print_table(violations), selftest,
                        "check_function_length: no function over %d lines in %s but in the files still to be "
                        "split (%d)" % (LIMIT, ", ".join(SCOPE), len(NOT_SPLIT_YET)),
                        lambda n: "check_function_length: %d fault(s); split the function into named stages "
                                  "or rules, or a file still to be split stands in NOT_SPLIT_YET" % n)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
