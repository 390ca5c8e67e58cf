"""Reads workbooks written by export_files with xlrd and LibreOffice and compares every value
with the doubles export_files wrote beside them. Exit 0 all equal, 1 a difference, 77 when no
reader could run."""
import csv
import glob
import os
import shutil
import struct
import subprocess
import sys

export_files, work = sys.argv[1], sys.argv[2]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
ROWS_PER_SHEET = 65536
failures = []
ran = 0


def write(fmt, points, values, name, header=None):
    path = os.path.join(work, name)
    args = [export_files, fmt, str(points), values, path] + ([header] if header else [])
    subprocess.run(args, check=True)
    raw = open(path + '.bin', 'rb').read()
    flat = struct.unpack('<%dd' % (len(raw) // 8), raw)
    return path, [(flat[i], flat[i + 1]) for i in range(0, len(flat), 2)]


def same(a, b):
    return struct.pack('<d', a) == struct.pack('<d', b)


def check(what, condition, detail):
    if not condition:
        failures.append('%s: %s' % (what, detail))
    return condition


def sheets_of(points):
    per = ROWS_PER_SHEET - 1
    return [points_slice for points_slice in range(0, max(points, 1), per)]


def check_xlrd():
    global ran
    try:
        import xlrd
    except ImportError:
        print('SKIPPED: xlrd is missing (apt install python3-xlrd)')
        return
    ran += 1
    for points in (3, 65535, 200000):
        path, expected = write('xls', points, 'full', 'xlrd-%d.xls' % points)
        book = xlrd.open_workbook(path, logfile=open(os.devnull, 'w'))
        starts = sheets_of(points)
        what = 'xlrd %d points' % points
        if not check(what, book.nsheets == len(starts), '%d sheets, expected %d' % (book.nsheets, len(starts))):
            continue
        index = 0
        for number, sheet in enumerate(book.sheets()):
            check(what, sheet.name == 'Sheet%d' % (number + 1), 'sheet name %r' % sheet.name)
            check(what, sheet.row_values(0) == ['Time (s)', 'Force (N)'], 'header %r' % sheet.row_values(0))
            for row in range(1, sheet.nrows):
                for col in range(2):
                    cell = sheet.cell(row, col)
                    if cell.ctype != xlrd.XL_CELL_NUMBER or not same(cell.value, expected[index][col]):
                        check(what, False, 'sheet %d row %d col %d: %r, expected %r' %
                              (number + 1, row, col, cell.value, expected[index][col]))
                        return
                index += 1
        check(what, index == points, '%d values read, expected %d' % (index, points))
        print('xlrd: %d points on %d sheet(s) equal' % (points, book.nsheets))
    # Header texts long enough for the shared string table to continue over several records,
    # and one beyond the cell's limit of 32,767 characters, which is cut there.
    for text, stored in (('\u529b' * 9000, 9000), ('b' * 20000, 20000), ('c' * 32767, 32767),
                         ('d' * 40000, 32767)):
        path, expected = write('xls', 10, 'full', 'xlrd-header-%d.xls' % len(text), text)
        sheet = xlrd.open_workbook(path, logfile=open(os.devnull, 'w')).sheet_by_index(0)
        what = 'xlrd header of %d characters' % len(text)
        check(what, sheet.cell_value(0, 0) == text[:stored], 'read back %d characters' % len(sheet.cell_value(0, 0)))
        check(what, sheet.cell_value(0, 1) == 'Force (N)', repr(sheet.cell_value(0, 1)))
        check(what, same(sheet.cell_value(10, 1), expected[9][1]), 'last value differs')
    print('xlrd: headers of 9,000 to 40,000 characters read back (cut at 32,767)')


def check_soffice():
    global ran
    soffice = shutil.which('soffice')
    if not soffice:
        print('SKIPPED: soffice is missing (apt install libreoffice-calc-nogui)')
        return
    ran += 1
    points = 200000
    # Calc writes numbers to CSV with 15 significant digits: a test's tenths survive that
    # exactly, so they are compared for equality.
    path, expected = write('xls', points, 'tenths', 'calc.xls')
    out = os.path.join(work, 'calc-csv')
    profile = 'file://' + os.path.join(work, 'calc-profile')
    # Comma, double quote, UTF-8, from line 1, no column formats, English, plain numbers,
    # values not as shown, no formulas, keep spaces, every sheet to its own file.
    options = 'csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,-1'
    result = subprocess.run([soffice, '-env:UserInstallation=' + profile, '--headless', '--norestore',
                             '--convert-to', options, '--outdir', out, path],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
    files = sorted(glob.glob(os.path.join(out, 'calc-Sheet*.csv')), key=lambda f: int(f.rsplit('Sheet', 1)[1][:-4]))
    what = 'soffice %d points' % points
    if not check(what, len(files) == len(sheets_of(points)),
                 '%d sheet files (%s)' % (len(files), result.stdout.decode(errors='replace')[-500:])):
        return
    index = 0
    for name in files:
        rows = list(csv.reader(open(name, newline='', encoding='utf-8')))
        check(what, rows[0] == ['Time (s)', 'Force (N)'], '%s header %r' % (name, rows[0]))
        for row in rows[1:]:
            if not (len(row) == 2 and same(float(row[0]), expected[index][0]) and same(float(row[1]), expected[index][1])):
                check(what, False, '%s point %d: %r, expected %r' % (name, index, row, expected[index]))
                return
            index += 1
    check(what, index == points, '%d values read, expected %d' % (index, points))
    print('soffice: %d points on %d sheets equal' % (index, len(files)))


check_xlrd()
check_soffice()
for failure in failures:
    print('FAILED', failure)
if failures:
    sys.exit(1)
if ran == 0:
    sys.exit(77)
