#!/usr/bin/env python3
"""Checks that the objects of every source folder use only symbols defined in
their own layer or below: what the include check cannot see, a routine of a
higher layer declared by hand and called without its header.

    check_links.py --layers <check_includes.cmake> --objects <file> [--nm nm]
                   [--autogen <AutogenInfo.json>]

The objects file names the object files of the program's code, one a line or
separated by semicolons (as $<TARGET_OBJECTS:...> gives them). An object
belongs to the folder of src/ its source lies in:
  .../src/<folder>/.../<file>.cpp.o              compiled alone
  .../Unity/unity_<group>_cxx.cxx.o              a batch of one folder; the
                                                 batch source beside it names
                                                 its files
  .../mocs_compilation.cpp.o                     the meta-object code; each
                                                 class's part belongs to the
                                                 folder of its header
Every symbol an object leaves undefined must be defined somewhere in the
folder's own layer or below, or not at all in these objects (Qt, the C++
library, the system). A symbol defined several times (inline functions,
template instances, virtual tables: weak, emitted wherever used) is fine as
soon as one definition is in the user's layer or below. Folders of one layer
may use each other, but a cycle between them is allowed only for the pairs of
ALLOWED_CYCLES.

Prints one line per upward use,
  src/shared uses ZmenaUziv(bool) defined only in shell (unity_src_shared_startup_27_cxx.cxx.o)
and fails when there is any.
"""
import argparse
import collections
import json
import os
import re
import subprocess
import sys

# ---- Pairs of folders of one layer that may use each other, one line each
# ---- with its reason; a new cycle gets its line here first.
ALLOWED_CYCLES: set[tuple[str, str]] = set()
# ----

WEAK = set("WVu")


def layer_table(path):
    """The layers of the include check, lowest first: {folder: rank}."""
    text = open(path, encoding="utf-8").read()
    ranks = {}
    for m in re.finditer(r"^set\(LAYER_(\d+)\s+([^)]*)\)", text, re.M):
        for folder in m.group(2).split():
            ranks[folder] = int(m.group(1))
    if not ranks:
        sys.exit("check_links: no layers found in " + path)
    return ranks


def folder_of_source(path):
    """The folder of src/ a source file lies in, or None."""
    parts = os.path.normpath(path).replace("\\", "/").split("/")
    for i in range(len(parts) - 2, -1, -1):
        if parts[i] == "src" and i + 2 < len(parts):
            return parts[i + 1]
    return None


def folder_of_object(obj):
    """The folder an object's code comes from; None for the meta-object code."""
    name = os.path.basename(obj)
    if name.startswith("mocs_compilation"):
        return None
    if name.startswith("unity_") and "/Unity/" in obj.replace("\\", "/"):
        batch = obj[:-2] if obj.endswith(".o") else obj
        folders = set()
        if os.path.exists(batch):
            for line in open(batch, encoding="utf-8", errors="replace"):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if m:
                    f = folder_of_source(m.group(1))
                    if f:
                        folders.add(f)
        if len(folders) > 1:
            sys.exit("check_links: the batch %s mixes the folders %s" % (obj, ", ".join(sorted(folders))))
        if folders:
            return folders.pop()
        m = re.match(r"unity_src_([A-Za-z0-9]+)_", name)
        return m.group(1) if m else None
    rel = obj.replace("\\", "/")
    m = re.search(r"/src/([^/]+)/", rel)
    return m.group(1) if m else None


def moc_classes(autogen):
    """{class: folder} of the classes whose meta-object code the build made."""
    if not autogen or not os.path.exists(autogen):
        return {}
    info = json.load(open(autogen, encoding="utf-8"))
    base = info["BUILD_DIR"]
    result = {}
    for header, _flags, moc, *_ in info.get("HEADERS", []):
        folder = folder_of_source(header)
        path = os.path.join(base, moc) if moc else None
        if not folder or not path or not os.path.exists(path):
            continue
        for line in open(path, encoding="utf-8", errors="replace"):
            m = re.match(r"\s*(?:Q_CONSTINIT\s+)?const\s+QMetaObject\s+([\w:]+)::staticMetaObject", line)
            if m:
                result[m.group(1)] = folder
    return result


def read_nm(nm, obj):
    """(defined, undefined) symbols of an object: {name: weak?}, {name}."""
    out = subprocess.run([nm, "-P", obj], capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit("check_links: %s failed on %s: %s" % (nm, obj, out.stderr.strip()))
    defined, undefined = {}, set()
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) < 2 or line.endswith(":"):
            continue
        name, kind = parts[0], parts[1]
        if kind in "Uw" or kind == "v":
            undefined.add(name)
        elif kind.isupper() or kind == "u":
            defined[name] = kind in WEAK
    return defined, undefined


def demangle(names, cxxfilt):
    if not names:
        return {}
    try:
        out = subprocess.run([cxxfilt], input="\n".join(names), capture_output=True, text=True).stdout
        shown = out.splitlines()
        if len(shown) == len(names):
            return dict(zip(names, shown))
    except OSError:
        pass
    return {n: n for n in names}


def moc_folder(symbol_shown, classes):
    """The folder of a meta-object symbol by the class it belongs to."""
    best = None
    for cls, folder in classes.items():
        if symbol_shown.startswith(cls + "::") or (" " + cls + "::") in symbol_shown:
            if best is None or len(cls) > len(best[0]):
                best = (cls, folder)
    return best[1] if best else None


def sccs(nodes, edges):
    """Strongly connected components of a small graph: {node: component id}."""
    index, low, comp, stack, on = {}, {}, {}, [], set()
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in edges.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            while True:
                w = stack.pop()
                on.discard(w)
                comp[w] = v
                if w == v:
                    break

    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return comp


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--layers", required=True)
    ap.add_argument("--objects", required=True)
    ap.add_argument("--autogen")
    ap.add_argument("--nm", default="nm")
    ap.add_argument("--cxxfilt", default="c++filt")
    ap.add_argument("--allow-cycle", action="append", default=[], metavar="A:B",
                    help="one more allowed pair (the self-test's sample tree)")
    args = ap.parse_args()
    allowed = set(ALLOWED_CYCLES) | {tuple(p.split(":", 1)) for p in args.allow_cycle}

    ranks = layer_table(args.layers)
    text = open(args.objects, encoding="utf-8").read()
    objects = [o.strip() for o in re.split(r"[;\n]", text) if o.strip().endswith((".o", ".obj"))]   # not the precompiled header
    if not objects:
        sys.exit("check_links: no objects in " + args.objects)
    classes = moc_classes(args.autogen)

    faults = []
    per_object = []
    definers = collections.defaultdict(set)   # symbol -> folders defining it
    moc_pending = []
    for obj in objects:
        folder = folder_of_object(obj)
        if folder is not None and folder not in ranks:
            faults.append("src/%s: the folder stands in none of the layers (%s)" % (folder, os.path.basename(obj)))
            continue
        defined, undefined = read_nm(args.nm, obj)
        if folder is None:
            moc_pending.append(defined)
        else:
            for s in defined:
                definers[s].add(folder)
            per_object.append((obj, folder, undefined))
    # meta-object code: each symbol to its class's folder
    for defined in moc_pending:
        shown = demangle(sorted(defined), args.cxxfilt)
        for s in defined:
            f = moc_folder(shown[s], classes)
            if f in ranks:
                definers[s].add(f)

    uses = collections.defaultdict(dict)   # (from, to) same layer -> {symbol: object}
    upward = {}
    for obj, folder, undefined in per_object:
        rank = ranks[folder]
        for s in undefined:
            where = definers.get(s)
            if not where or folder in where:
                continue
            if any(ranks[f] < rank for f in where):
                continue
            same = [f for f in where if ranks[f] == rank]
            if same:
                for f in same:
                    uses[(folder, f)].setdefault(s, obj)
                continue
            key = (folder, s)
            if key not in upward:
                upward[key] = (obj, sorted(where, key=lambda f: (ranks[f], f)))

    names = sorted({s for _, s in upward} | {s for u in uses.values() for s in u})
    shown = demangle(names, args.cxxfilt)
    for (folder, s), (obj, where) in sorted(upward.items()):
        faults.append("src/%s uses %s defined only in %s (%s)" % (folder, shown[s], ", ".join(where), os.path.basename(obj)))

    edges = collections.defaultdict(set)
    for (a, b) in uses:
        edges[a].add(b)
    comp = sccs(set(ranks) | set(edges), edges)
    for (a, b), syms in sorted(uses.items()):
        if comp.get(a) != comp.get(b):
            continue
        if (a, b) in allowed or (b, a) in allowed:
            continue
        s, obj = sorted(syms.items())[0]
        faults.append("src/%s and src/%s use each other, a cycle not allowed in tests/layers/check_links.py: "
                      "src/%s uses %s of %s (%s)" % (a, b, a, shown[s], b, os.path.basename(obj)))

    if faults:
        print("\n".join(faults))
        print("check_links: %d fault(s) in %d objects" % (len(faults), len(objects)))
        return 1
    print("check_links: %d objects, every symbol used keeps to the layers" % len(objects))
    return 0


if __name__ == "__main__":
    sys.exit(main())
