#!/usr/bin/env python3
"""Writes the key catalogue of Localization from the key list.

The key list (src/ui/localization/LocalizationKeys.txt) names every text key the program's code reads: a plain
key per line, and per text with placeholders a line "= Name Key placeholder...". From it this writes one header
with a class template that Localization derives from: a key constant and a read-only property per plain key
(the key without its dots), and a formatter per text with placeholders. The output is rewritten only when it
differs, so an unchanged list recompiles nothing.

Fails (exit 1, naming the line) on a malformed list: a repeated key or name, a name that is no identifier, a
placeholder that is also a key (the table would fill it before the formatter could), or counts that are off.
"""

import argparse
import os
import re
import sys

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
KEY = re.compile(r"^[A-Za-z0-9_]+(\.[A-Za-z0-9_]+)*$")


class ListError(Exception):
    pass


def read_list(path):
    plain, formatters = [], []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            where = f"{path}:{number}"
            if line.startswith("="):
                parts = line[1:].split()
                if len(parts) < 3:
                    raise ListError(f"{where}: a formatter needs a name, a key and at least one placeholder")
                name, key, placeholders = parts[0], parts[1], parts[2:]
                if not IDENT.match(name):
                    raise ListError(f"{where}: formatter name '{name}' is not an identifier")
                if not KEY.match(key):
                    raise ListError(f"{where}: '{key}' is not a key")
                for p in placeholders:
                    if not IDENT.match(p):
                        raise ListError(f"{where}: placeholder '{p}' is not an identifier")
                if len(set(placeholders)) != len(placeholders):
                    raise ListError(f"{where}: a placeholder is named twice")
                formatters.append((name, key, placeholders, where))
            else:
                if not KEY.match(line):
                    raise ListError(f"{where}: '{line}' is not a key")
                plain.append((line, where))
    return plain, formatters


def check(plain, formatters, expect_plain, expect_formatters):
    seen = {}
    names = {}
    for key, where in plain:
        if key in seen:
            raise ListError(f"{where}: key '{key}' is listed twice (first at {seen[key]})")
        seen[key] = where
        name = key.replace(".", "")
        if name in names:
            raise ListError(f"{where}: '{key}' gives the property {name}, as '{names[name]}' does")
        names[name] = key
    for name, key, placeholders, where in formatters:
        if key in seen:
            raise ListError(f"{where}: key '{key}' is listed twice (first at {seen[key]})")
        seen[key] = where
        if name in names:
            raise ListError(f"{where}: name {name} is taken by '{names[name]}'")
        names[name] = key
    for name, key, placeholders, where in formatters:
        for p in placeholders:
            if p in seen:
                raise ListError(f"{where}: placeholder '{p}' is also a key: the table would fill it first")
    if expect_plain is not None and len(plain) != expect_plain:
        raise ListError(f"{len(plain)} plain keys listed, {expect_plain} expected")
    if expect_formatters is not None and len(formatters) != expect_formatters:
        raise ListError(f"{len(formatters)} formatters listed, {expect_formatters} expected")


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def emit(plain, formatters):
    most = max((len(p) for _, _, p, _ in formatters), default=1)
    out = []
    w = out.append
    w("#pragma once")
    w("")
    w("// Written by tools/locgen from src/ui/localization/LocalizationKeys.txt; edit the list, not this file.")
    w("")
    w("#include <array>")
    w("#include <cstddef>")
    w("#include <string>")
    w("#include <string_view>")
    w("#include <utility>")
    w("")
    w("namespace corvane {")
    w("")
    w("// One formatter's row of the catalogue: its name, key and placeholder names in argument order.")
    w("struct LocalizationFormatterRow {")
    w("    std::string_view Name;")
    w("    std::string_view Key;")
    w(f"    std::array<std::string_view, {most}> Placeholders;")
    w("    std::size_t PlaceholderCount;")
    w("};")
    w("")
    w("// The typed reads of the text keys the program names. Self provides Item (key) and Format (key, the")
    w("// placeholder/argument pairs).")
    w("template <class Self>")
    w("class LocalizationCatalog {")
    w("public:")
    for key, _ in plain:
        w(f"    static constexpr std::string_view Key{key.replace('.', '')} = {quote(key)};")
    w("")
    for key, _ in plain:
        w(f"    std::string {key.replace('.', '')}() const {{ return self().Item(Key{key.replace('.', '')}); }}")
    w("")
    for name, key, placeholders, _ in formatters:
        params = ", ".join(f"std::string_view {p}" for p in placeholders)
        pairs = ", ".join(f"{{\"${{{p}}}\", {p}}}" for p in placeholders)
        w(f"    std::string {name}({params}) const {{")
        w(f"        return self().Format({quote(key)}, {{{pairs}}});")
        w("    }")
    w("")
    w(f"    static constexpr std::array<std::string_view, {len(plain)}> PlainKeys = {{")
    for key, _ in plain:
        w(f"        {quote(key)},")
    w("    };")
    w(f"    static constexpr std::array<LocalizationFormatterRow, {len(formatters)}> Formatters = {{{{")
    for name, key, placeholders, _ in formatters:
        names = ", ".join(quote(p) for p in placeholders)
        w(f"        {{{quote(name)}, {quote(key)}, {{{names}}}, {len(placeholders)}}},")
    w("    }};")
    w("")
    w("protected:")
    w("    LocalizationCatalog() = default;")
    w("    ~LocalizationCatalog() = default;")
    w("")
    w("private:")
    w("    const Self& self() const { return static_cast<const Self&>(*this); }")
    w("};")
    w("")
    w("}  // namespace corvane")
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keys", required=True)
    parser.add_argument("--out", required=True, help="the header to write")
    parser.add_argument("--plain", type=int, default=None, help="the number of plain keys expected")
    parser.add_argument("--formatters", type=int, default=None, help="the number of formatters expected")
    parser.add_argument("--stamp")
    args = parser.parse_args(argv)
    try:
        plain, formatters = read_list(args.keys)
        check(plain, formatters, args.plain, args.formatters)
    except (ListError, OSError) as e:
        print(f"locgen: {e}", file=sys.stderr)
        return 1
    write_if_changed(args.out, emit(plain, formatters))
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
