"""The command line every check of the layers shares.

    check_x.py <src>                       the check: one line per fault, exit 1 on any
    check_x.py --list-violations <src>     the table of files still to be moved, as it stands
    check_x.py --selftest <work>           the check on a small tree made there
"""


def expect(name, expected, got):
    """The verdict of a self-test: 0 when the check found exactly what it should."""
    if got != expected:
        print("%s selftest: expected\n  %s\ngot\n  %s" % (name, "\n  ".join(expected), "\n  ".join(got)))
        return 1
    return 0


def run(argv, doc, check, list_violations, selftest, passed, failed):
    """Runs a check by its command line; `passed` and `failed(n)` are its last words."""
    if len(argv) == 3 and argv[1] == "--selftest":
        return selftest(argv[2])
    if len(argv) == 3 and argv[1] == "--list-violations":
        list_violations(argv[2])
        return 0
    if len(argv) != 2:
        print(doc)
        return 2
    faults = check(argv[1])
    for f in faults:
        print(f)
    if faults:
        print(failed(len(faults)))
        return 1
    print(passed)
    return 0
