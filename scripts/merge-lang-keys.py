#!/usr/bin/env python3
"""Merges texts into the game's language files without reformatting them.

    python3 scripts/merge-lang-keys.py DIR [--lang assets/lang]

DIR holds ko.json, en.json, zh.json and ja.json (flat objects of key -> text), all four with the
same keys. A key the game already has gets its line's text replaced where it stands; a new key
is appended at the end. Every other line is left exactly as it was, so a merge shows in a diff as
only the lines it touched.
"""
import argparse
import json
import pathlib
import re
import sys

LANGUAGES = ("ko", "en", "zh", "ja")
LINE = re.compile(r'^  ("(?:[^"\\]|\\.)*"): .*?(,?)$')


def load_source(folder):
    texts = {}
    for lang in LANGUAGES:
        path = folder / f"{lang}.json"
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as e:
            sys.exit(f"{path}: {e}")
        if not isinstance(data, dict) or not all(
            isinstance(k, str) and isinstance(v, str) and v.strip() for k, v in data.items()
        ):
            sys.exit(f"{path}: not an object of keys to non-empty texts")
        texts[lang] = data
    keys = set(texts["ko"])
    for lang in LANGUAGES[1:]:
        if set(texts[lang]) != keys:
            missing = sorted(keys ^ set(texts[lang]))[:5]
            sys.exit(f"{lang}.json does not have the keys of ko.json: {missing} ...")
    return texts


def merge(target, texts):
    lines = target.read_text(encoding="utf-8").split("\n")
    while lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[-1] != "}":
        sys.exit(f"{target}: does not end with a closing brace on its own line")
    where = {}
    for i, line in enumerate(lines[1:-1], start=1):
        m = LINE.match(line)
        if not m:
            sys.exit(f"{target}:{i + 1}: not one key per line; merge by hand")
        where[json.loads(m.group(1))] = i
    replaced = added = 0
    for key, text in texts.items():
        entry = f"  {json.dumps(key, ensure_ascii=False)}: {json.dumps(text, ensure_ascii=False)}"
        if key in where:
            i = where[key]
            comma = "," if lines[i].endswith(",") else ""
            if lines[i] != entry + comma:
                lines[i] = entry + comma
                replaced += 1
        else:
            if not lines[-2].endswith(",") and lines[-2] != "{":
                lines[-2] += ","
            lines.insert(len(lines) - 1, entry + ",")
            added += 1
    lines[-2] = lines[-2].rstrip(",")
    out = "\n".join(lines) + "\n"
    json.loads(out)  # never write a file the game cannot read
    target.write_text(out, encoding="utf-8")
    return replaced, added


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("--lang", type=pathlib.Path, default=pathlib.Path("assets/lang"))
    args = parser.parse_args()
    texts = load_source(args.source)
    for lang in LANGUAGES:
        replaced, added = merge(args.lang / f"{lang}.json", texts[lang])
        print(f"{lang}: {added} added, {replaced} replaced")


if __name__ == "__main__":
    main()
