#!/usr/bin/python3
"""Validates a JSON document against a JSON Schema (draft 2020-12) with Debian's own validator,
python3-jsonschema. Prints each problem; exit 1 if there is any.

Usage: /usr/bin/python3 check_schema.py SCHEMA.json < DOCUMENT.json"""
import json
import sys

import jsonschema


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    document = json.load(sys.stdin)
    problems = sorted(jsonschema.Draft202012Validator(schema).iter_errors(document), key=str)
    for problem in problems:
        where = "/".join(str(p) for p in problem.absolute_path)
        print(f"/{where}: {problem.message}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
