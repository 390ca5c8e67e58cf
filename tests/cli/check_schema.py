#!/usr/bin/env python3
"""Checks a JSON document against the parts of a JSON Schema our schemas use: type, required,
properties, items, $ref, enum, const, anyOf. Prints each problem; exit 1 if there is any.

Usage: check_schema.py SCHEMA.json < DOCUMENT.json"""
import json
import sys

TYPES = {"object": dict, "array": list, "string": str, "boolean": bool, "null": type(None)}


def is_type(value, name):
    if name in ("number", "integer"):
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            return False
        return name == "number" or float(value).is_integer()
    return isinstance(value, TYPES[name])


def check(value, schema, root, where, problems):
    if "$ref" in schema:
        node = root
        for part in schema["$ref"].lstrip("#/").split("/"):
            node = node[part]
        check(value, node, root, where, problems)
    if "type" in schema:
        names = schema["type"] if isinstance(schema["type"], list) else [schema["type"]]
        if not any(is_type(value, n) for n in names):
            problems.append(f"{where}: {value!r} is not {names}")
            return
    if "const" in schema and value != schema["const"]:
        problems.append(f"{where}: {value!r} is not {schema['const']!r}")
    if "enum" in schema and value not in schema["enum"]:
        problems.append(f"{where}: {value!r} is not one of {schema['enum']}")
    if "anyOf" in schema:
        if all(_fails(value, s, root, where) for s in schema["anyOf"]):
            problems.append(f"{where}: {value!r} matches none of anyOf")
    if isinstance(value, dict):
        for key in schema.get("required", []):
            if key not in value:
                problems.append(f"{where}: no \"{key}\"")
        for key, sub in schema.get("properties", {}).items():
            if key in value:
                check(value[key], sub, root, f"{where}.{key}", problems)
    if isinstance(value, list) and "items" in schema:
        for i, item in enumerate(value):
            check(item, schema["items"], root, f"{where}[{i}]", problems)


def _fails(value, schema, root, where):
    found = []
    check(value, schema, root, where, found)
    return bool(found)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    document = json.load(sys.stdin)
    problems = []
    check(document, schema, schema, "$", problems)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
