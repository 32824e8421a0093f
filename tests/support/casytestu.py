#!/usr/bin/env python3
"""Runs the test programs of a build as `ctest -jN` does (N at a time, the
longest first by the costs ctest keeps) and reports for each its wall time and
the CPU time (user + system) of it and everything it started; at the end the
whole suite's CPU time divided by N, which is what the suite takes on N cores
however busy the machine is with other work.

    tests/support/casytestu.py BUILD_DIR [-j N] [-R REGEX]
"""
import argparse, json, os, re, subprocess, sys, time

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("-j", type=int, default=2)
    ap.add_argument("-R", default="")
    a = ap.parse_args()
    info = json.loads(subprocess.check_output(["ctest", "--show-only=json-v1"], cwd=a.build))
    tests = []
    for t in info["tests"]:
        if a.R and not re.search(a.R, t["name"]):
            continue
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        env = dict(os.environ)
        for kv in props.get("ENVIRONMENT", []):
            k, _, v = kv.partition("=")
            env[k] = v
        cost = float(props.get("COST", 0) or 0)
        tests.append((t["name"], t["command"], props.get("WORKING_DIRECTORY", a.build), env, cost))
    tests.sort(key=lambda t: -t[4])
    pending = list(tests)
    running = {}
    results = []
    t0 = time.monotonic()
    while pending or running:
        while pending and len(running) < a.j:
            name, cmd, cwd, env, _ = pending.pop(0)
            p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            running[p.pid] = (name, time.monotonic())
        pid, status, ru = os.wait4(-1, 0)
        if pid not in running:
            continue
        name, start = running.pop(pid)
        wall = time.monotonic() - start
        cpu = ru.ru_utime + ru.ru_stime
        rc = os.waitstatus_to_exitcode(status)
        results.append((name, wall, ru.ru_utime, ru.ru_stime, rc))
        print(f"{name:40s} wall {wall:7.1f}  user {ru.ru_utime:7.1f}  sys {ru.ru_stime:6.1f}  cpu {cpu:7.1f}  {'ok' if rc == 0 else 'FAILED %d' % rc}", flush=True)
    total = time.monotonic() - t0
    cpu = sum(r[2] + r[3] for r in results)
    print("-" * 100)
    for r in sorted(results, key=lambda r: -(r[2] + r[3]))[:15]:
        print(f"{r[0]:40s} cpu {r[2] + r[3]:7.1f}  wall {r[1]:7.1f}")
    print(f"programs {len(results)}  failed {sum(1 for r in results if r[4] != 0)}")
    print(f"wall {total:.1f} s  cpu {cpu:.1f} s  cpu/{a.j} {cpu / a.j:.1f} s  longest program cpu {max((r[2] + r[3] for r in results), default=0):.1f} s")
    return 1 if any(r[4] != 0 for r in results) else 0

if __name__ == "__main__":
    sys.exit(main())
