#!/usr/bin/env python3
"""Checks the committed translation files against the sources: lupdate (through
tools/update-translations.sh) extracts the texts of the sources into a file of its own, and every
committed .ts file must hold exactly those texts: none missing (run the script), none gone from
the sources or marked vanished or obsolete. With --require-complete every text must also be
translated (no "unfinished" mark, no empty translation). Every translation must use the
placeholders of its source text (%1..%99, %n, also as %L1), no more and no fewer: a lost %2 leaves
the placeholder in the message, an extra one takes the user's text as a placeholder. With
--placeholders-only only that is checked, without lupdate.

Usage: check_translations.py [--lupdate LUPDATE] [--require-complete | --placeholders-only] SOURCE_DIR"""
import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(path):
    """The messages of a .ts file by (context, source, disambiguation), with their translation."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            found[key] = message.find("translation")
    return found


def untranslated(translation):
    if translation is None or translation.get("type") == "unfinished":
        return True
    forms = translation.findall("numerusform")
    texts = [f.text for f in forms] if forms else [translation.text]
    return any(not text for text in texts)


PLACEHOLDER = re.compile(r"%L?([1-9][0-9]?|n)")


def placeholders(text):
    """The set of placeholders of a text: "1", "2", ..., "n"."""
    return {match.group(1) for match in PLACEHOLDER.finditer(text or "")}


def placeholder_problems(name, key, translation):
    """Translations (each plural form) whose placeholders differ from the source text's."""
    if translation is None or translation.get("type") in ("vanished", "obsolete"):
        return []
    forms = translation.findall("numerusform")
    texts = [f.text for f in forms] if forms else [translation.text]
    wanted = placeholders(key[1])
    problems = []
    for text in texts:
        if not text:
            continue  # untranslated: shown in the source's words
        have = placeholders(text)
        # A plural form may leave %n out ("one test"); every other placeholder must be there.
        if have != wanted and not (forms and have | {"n"} == wanted | {"n"} and have <= wanted):
            problems.append(f"{name}: placeholders {sorted(have)} instead of {sorted(wanted)} in {text!r} "
                            f"for {shown(key)}")
    return problems


def shown(key):
    context, source, comment = key
    return f"{context}: {source!r}" + (f" ({comment})" if comment else "")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--require-complete", action="store_true")
    parser.add_argument("--placeholders-only", action="store_true")
    parser.add_argument("source")
    args = parser.parse_args()
    committed = sorted(glob.glob(os.path.join(args.source, "translations", "tarvix_*.ts")))
    if not committed:
        print("no translations/tarvix_*.ts")
        return 1
    if args.placeholders_only:
        problems = []
        for path in committed:
            for key, translation in sorted(messages(path).items()):
                problems += placeholder_problems(os.path.basename(path), key, translation)
        for problem in problems:
            print(problem)
        print(f"{len(committed)} translation files: "
              + ("placeholders ok" if not problems else f"{len(problems)} texts with other placeholders"))
        return 1 if problems else 0
    env = dict(os.environ, **({"LUPDATE": args.lupdate} if args.lupdate else {}))
    with tempfile.TemporaryDirectory() as folder:
        extracted = os.path.join(folder, "tarvix_xx.ts")
        subprocess.run(["bash", os.path.join(args.source, "tools", "update-translations.sh"), extracted],
                       env=env, check=True, stdout=subprocess.DEVNULL)
        wanted = set(messages(extracted))
    problems = []
    for path in committed:
        name = os.path.basename(path)
        have = messages(path)
        problems += [f"{name}: missing {shown(k)}" for k in sorted(wanted - set(have))]
        problems += [f"{name}: no longer in the sources {shown(k)}" for k in sorted(set(have) - wanted)]
        for key, translation in sorted(have.items()):
            kind = translation.get("type") if translation is not None else None
            problems += placeholder_problems(name, key, translation)
            if kind in ("vanished", "obsolete"):
                problems.append(f"{name}: {kind} {shown(key)}")
            elif args.require_complete and untranslated(translation):
                problems.append(f"{name}: not translated {shown(key)}")
    for problem in problems:
        print(problem)
    print(f"{len(wanted)} texts, {len(committed)} translation files: "
          + ("ok" if not problems else f"{len(problems)} problems (tools/update-translations.sh updates the files)"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
