"""The verdict of a check's self-test: the check must fail on the sample tree
and report exactly the faults expected of it, no more and no fewer."""


def verdict(name, returncode, said, reported, expected, sample, passed_words):
    fail = []
    if returncode == 0:
        fail.append("the check passed " + passed_words)
    fail += ["not reported: " + e for e in expected if e not in reported]
    fail += ["reported wrongly: " + l for l in reported if l not in expected]
    if fail:
        print("\n".join(fail) + "\n--- the check said:\n" + said)
        return 1
    print("%s: the check reported exactly the %d faults of the %s" % (name, len(expected), sample))
    return 0
