#!/usr/bin/env python3
"""Checks the libraries' links against the layout: a folder's library may use only the folders
below it, the exporters need no Qt Gui, the port no settings store, and nothing below the
widgets (nor the command-line tool) needs Qt Charts.

Usage: check_links.py LINKS_FILE TARVIX_CLI SOURCE_DIR"""
import os
import re
import subprocess
import sys

# The folders each product folder may include from (its own folder included).
INCLUDES = {
    "translations": {"translations"},
    "toolkit": {"toolkit"},
    "data": {"toolkit", "data"},
    "analysis": {"toolkit", "data", "analysis"},
    "files": {"toolkit", "data", "analysis", "files"},
    "comm": {"comm", "toolkit/Result.h"},  # the result type is a header of its own
    "sensor": {"toolkit", "data", "files", "comm", "sensor"},
    "archive": {"toolkit", "data", "files", "analysis", "archive"},
    "plot": {"toolkit", "data", "analysis", "plot"},
    "report": {"toolkit", "data", "files", "analysis", "plot", "report"},
    "widgets": {"toolkit", "data", "analysis", "plot", "widgets"},
}

# Each library and what it may link directly: our libraries below it and outside packages.
ALLOWED = {
    "tarvix_translations": {"Qt6::Core"},
    "tarvix_toolkit": {"Qt6::Core", "dl"},
    "tarvix_data": {"tarvix_toolkit"},
    "tarvix_analysis": {"tarvix_data", "Qt6::Core"},
    "tarvix_files": {"tarvix_data", "tarvix_analysis"},
    "tarvix_comm": {"Threads::Threads", "Qt6::Core"},
    "tarvix_sensor": {"tarvix_files", "tarvix_comm"},
    "tarvix_archive": {"tarvix_analysis", "tarvix_files", "Qt6::Sql"},
    "tarvix_plot": {"tarvix_data", "tarvix_analysis", "Qt6::Gui"},
    "tarvix_report": {"tarvix_plot", "tarvix_files", "tarvix_analysis", "Qt6::Gui", "Qt6::PrintSupport", "Qt6::Svg"},
    "tarvix_widgets": {"tarvix_plot", "tarvix_analysis", "Qt6::Widgets"},
    "tarvix_forms": {"tarvix_widgets", "tarvix_report", "tarvix_sensor", "tarvix_archive", "tarvix_analysis", "Qt6::Widgets",
                     "Qt6::PrintSupport"},
    "tarvix_app": {"tarvix_forms", "tarvix_analysis", "tarvix_translations", "Fontconfig::Fontconfig"},
}
# What a target must not pull in, directly or through the libraries it links.
FORBIDDEN = {
    "tarvix_translations": {"Qt6::Gui", "Qt6::Widgets", "tarvix_toolkit"},
    "tarvix_files": {"Qt6::Gui", "Qt6::Charts", "tarvix_report", "tarvix_plot"},
    "tarvix_comm": {"tarvix_data", "tarvix_toolkit"},
    "tarvix_analysis": {"Qt6::Gui", "Qt6::Widgets", "Qt6::Charts", "tarvix_files", "tarvix_comm", "tarvix_plot"},
    "tarvix_archive": {"Qt6::Gui", "Qt6::Widgets", "Qt6::Charts", "tarvix_plot", "tarvix_report", "tarvix_comm"},
    "tarvix_plot": {"Qt6::Charts", "Qt6::Widgets"},
    "tarvix_report": {"Qt6::Charts", "Qt6::Widgets"},
    "tarvix-cli": {"Qt6::Charts", "Qt6::Widgets", "tarvix_widgets", "tarvix_forms"},
    "tarvix": {"Qt6::Charts"},
}


def read_links(path):
    links = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            target, _, deps = line.partition("=")
            links[target] = {d for d in deps.split(";") if d}
    return links


def closure(target, links):
    seen, todo = set(), [target]
    while todo:
        for dep in links.get(todo.pop(), ()):
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def main():
    links = read_links(sys.argv[1])
    problems = []
    for target, allowed in ALLOWED.items():
        if target not in links:
            continue  # a library not built in this configuration (no GUI)
        extra = links[target] - allowed
        if extra:
            problems.append(f"{target} links {sorted(extra)}, outside what its folder may use")
    for target, forbidden in FORBIDDEN.items():
        if target not in links:
            continue
        found = closure(target, links) & forbidden
        if found:
            problems.append(f"{target} pulls in {sorted(found)}")
    source = sys.argv[3]
    for folder, allowed in INCLUDES.items():
        for name in sorted(os.listdir(os.path.join(source, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(source, folder, name), encoding="utf-8") as f:
                for included in re.findall(r'^#include "([^"]+)"', f.read(), re.M):
                    if "/" not in included:
                        continue  # generated files (ui_*.h) only
                    if included.split("/")[0] not in allowed and included not in allowed:
                        problems.append(f"{folder}/{name} includes {included}")
    needed = subprocess.run(["readelf", "-d", sys.argv[2]], capture_output=True, text=True, check=True).stdout
    # Only Qt Charts: the print support the report needs brings Qt Widgets with it, and a linker
    # without --as-needed (clang's) lists it.
    for library in ("libQt6Charts",):
        if library in needed:
            problems.append(f"tarvix-cli needs {library} at run time")
    for p in problems:
        print(p)
    print(f"checked {len(links)} targets: {'ok' if not problems else f'{len(problems)} problems'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
