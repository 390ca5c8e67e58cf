#!/usr/bin/env python3
"""Builds the Debian package of a build tree with cpack and checks it as a user would meet it:
its control fields and computed dependencies, its files, lintian (when installed), and the
extracted tarvix-cli and tarvix run on their own.

usage: check_package.py BUILD_DIR
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

FILES = [
    "./usr/bin/tarvix",
    "./usr/bin/tarvix-cli",
    "./usr/bin/tarvix-sensor-sim",
    "./usr/share/applications/tarvix.desktop",
    "./usr/share/mime/packages/tarvix-ped.xml",
    "./usr/share/icons/hicolor/scalable/apps/tarvix.svg",
    "./usr/share/doc/tarvix/copyright",
    "./usr/share/doc/tarvix/changelog.gz",
    "./usr/share/man/man1/tarvix.1.gz",
    "./usr/share/man/man1/tarvix-cli.1.gz",
    "./usr/share/man/man1/tarvix-sensor-sim.1.gz",
]

# Serial number 42, 5 March 2011 14:07:09.250, rate 10, samples 12.3 N and -0.4 N.
PED = bytes.fromhex("50 45 44 1A 01 00 2A 00 00 00 05 03 DB 07 0E 07 09 FA 00 02 00 00 00 0A 00 7B 00 FC FF")

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=120, **kw)


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        made = run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", work])
        debs = glob.glob(os.path.join(work, "tarvix_*.deb"))
        if made.returncode != 0 or len(debs) != 1:
            print(made.stdout + made.stderr, file=sys.stderr)
            print("FAIL: cpack made no tarvix_*.deb", file=sys.stderr)
            return 1
        deb = debs[0]
        arch = run(["dpkg", "--print-architecture"]).stdout.strip()
        version = open(os.path.join(build, "CPackConfig.cmake")).read().split('CPACK_PACKAGE_VERSION "')[1].split('"')[0]
        check(os.path.basename(deb) == "tarvix_%s_%s.deb" % (version, arch), "file name " + os.path.basename(deb))

        info = run(["dpkg-deb", "--info", deb]).stdout
        fields = {}
        for line in info.splitlines():
            if line.startswith(" ") and ":" in line and not line.startswith("  "):
                key, _, value = line.strip().partition(":")
                fields[key] = value.strip()
        check(fields.get("Package") == "tarvix", "Package field: %r" % fields.get("Package"))
        check(fields.get("Version") == version, "Version field: %r" % fields.get("Version"))
        check(fields.get("Architecture") == arch, "Architecture field: %r" % fields.get("Architecture"))
        depends = fields.get("Depends", "")
        # Computed by dpkg-shlibdeps, so the Qt and C libraries appear with their versions.
        for library in ("libc6 (>=", "libqt6core6", "libqt6widgets6", "libqt6printsupport6", "libcups2", "libgsf-1-114"):
            check(library in depends, "Depends lacks %s: %r" % (library, depends))

        contents = run(["dpkg-deb", "--contents", deb]).stdout
        listed = {line.split()[-1] if "->" not in line else line.split()[-3] for line in contents.splitlines()}
        for path in FILES:
            check(path in listed, "missing in the package: " + path)
        for line in contents.splitlines():
            check(line.split()[1] == "root/root", "not owned by root: " + line)

        if shutil.which("lintian"):
            linted = run(["lintian", "--no-tag-display-limit", deb])
            errors = [l for l in linted.stdout.splitlines() if l.startswith("E:")]
            check(not errors, "lintian errors:\n" + "\n".join(errors))
            print(linted.stdout, end="")
        else:
            print("lintian is not installed: skipped")

        root = os.path.join(work, "root")
        check(run(["dpkg-deb", "-x", deb, root]).returncode == 0, "dpkg-deb -x failed")
        ped = os.path.join(work, "run7.PED")
        with open(ped, "wb") as f:
            f.write(PED)
        env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
        shown = run([os.path.join(root, "usr/bin/tarvix-cli"), "info", ped], env=env)
        check(shown.returncode == 0, "extracted tarvix-cli info exited %d: %s" % (shown.returncode, shown.stderr))
        for line in ("File: " + ped, "Serial No.: 00042", "Samples: 2", "Peak (N): 12.3"):
            check(line in shown.stdout.splitlines(), "tarvix-cli info lacks %r:\n%s" % (line, shown.stdout))
        # The program answers --version without a display.
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        told = run([os.path.join(root, "usr/bin/tarvix"), "--version"], env=env)
        check(told.returncode == 0 and told.stdout == "tarvix %s\n" % version,
              "extracted tarvix --version: %d %r %r" % (told.returncode, told.stdout, told.stderr))
    if failures:
        return 1
    print("package checked: " + os.path.basename(deb))
    return 0


if __name__ == "__main__":
    sys.exit(main())
