#!/usr/bin/env python3
"""Generates the data model (contexts, entities, components, matchers, cleanup and event systems) from the
declarations in src/model/*.toml.

    ecsgen.py --decl DIR --out DIR [--no-checks] [--list] [--report]

Fails (exit status 1) with a message naming the declaration when a count, an index or an order is off.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import checks  # noqa: E402
import emit  # noqa: E402
from model import DeclarationError, load  # noqa: E402


def contexts_present(decl: str) -> list[str]:
    """The contexts the declarations name, read without validating anything else."""
    import tomllib
    from model import CONTEXTS
    found = set()
    for f in sorted(os.listdir(decl)):
        if not f.endswith(".toml") or f == "events.toml":
            continue
        try:
            with open(os.path.join(decl, f), "rb") as fh:
                doc = tomllib.load(fh)
        except (OSError, tomllib.TOMLDecodeError):
            continue
        if isinstance(doc.get("context"), str):
            found.add(doc["context"])
        for c in doc.get("component", {}).values():
            if isinstance(c, dict):
                found.update(x for x in c.get("contexts", []) if isinstance(x, str))
    return [c for c in CONTEXTS if c in found]


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--decl", required=True, help="folder of the .toml declarations")
    ap.add_argument("--out", help="output folder of the generated sources")
    ap.add_argument("--no-checks", action="store_true", help="skip the fixed counts and orders (for small models)")
    ap.add_argument("--report", action="store_true", help="print component and member counts")
    ap.add_argument("--stamp", help="file touched after a successful run")
    ap.add_argument("--list-sources", action="store_true",
                    help="print the generated .cpp files (relative to --out) and exit; reads only the context names")
    args = ap.parse_args(argv)
    if args.list_sources:
        print(";".join(emit.source_list(contexts_present(args.decl))))
        return 0
    try:
        model = load(args.decl)
        if not args.no_checks:
            checks.check(model, checks.FULL)
    except DeclarationError as ex:
        print(f"ecsgen: error in the model declarations:\n{ex}", file=sys.stderr)
        return 1
    if args.report:
        for ctx, (ent, con, mat) in checks.member_counts(model).items():
            print(f"{ctx}: {len(model.contexts[ctx].components)} components, entity members {ent}, "
                  f"context members {con}, matcher members {mat}, events {len(model.contexts[ctx].events)}")
    if args.out:
        written = emit.emit_all(model, args.out)
        # Remove generated files that no longer belong to the model, so a dropped component leaves nothing behind.
        keep = {os.path.normpath(w) for w in written}
        for sub in ("model", "events"):
            root = os.path.join(args.out, sub)
            for dirpath, _, files in os.walk(root):
                for f in files:
                    rel = os.path.normpath(os.path.relpath(os.path.join(dirpath, f), args.out))
                    if rel not in keep:
                        os.remove(os.path.join(dirpath, f))
        with open(os.path.join(args.out, "sources.txt"), "w", encoding="utf-8") as fh:
            fh.write("\n".join(sorted(w for w in written if w.endswith(".cpp"))) + "\n")
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as fh:
            fh.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
