#!/usr/bin/python3
"""CSV export of 1,000,000 rows: bench_export's C++ exporter against Python's csv module
writing the same rows to a file. Prints both times and the ratio; exits 1 when the exporter is
not at least 10 times faster.

Usage: compare_csv.py PATH/TO/bench_export [REPETITIONS]"""
import csv
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

bench = sys.argv[1]
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5
ROWS = 1_000_000
REQUIRED = 10.0

# The rows bench_export writes: time in tenths of a second, force counts
# ((i * 7919) mod 65536) - 32768 in tenths of a newton.
rows = [(i / 10, ((i * 7919) % 65536 - 32768) / 10) for i in range(ROWS)]


def python_run(path):
    wall, cpu = time.perf_counter(), time.process_time()
    with open(path, 'w', newline='') as f:
        writer = csv.writer(f)
        writer.writerow(('Time (s)', 'Force (N)'))
        writer.writerows(rows)
    return time.perf_counter() - wall, time.process_time() - cpu


with tempfile.TemporaryDirectory() as folder:
    runs = [python_run(os.path.join(folder, 'python.csv')) for _ in range(repetitions)]
python_wall = statistics.median(r[0] for r in runs)
python_cpu = statistics.median(r[1] for r in runs)

out = subprocess.run([bench, '--benchmark_filter=Csv', '--benchmark_format=json',
                      '--benchmark_repetitions=%d' % repetitions, '--benchmark_report_aggregates_only=true'],
                     check=True, stdout=subprocess.PIPE).stdout
results = {}
for b in json.loads(out)['benchmarks']:
    if b.get('aggregate_name') == 'median':
        scale = {'ns': 1e-9, 'us': 1e-6, 'ms': 1e-3, 's': 1.0}[b['time_unit']]
        results[b['run_name'].split('/')[0]] = (b['real_time'] * scale, b['cpu_time'] * scale)

write_wall, write_cpu = results['BM_CsvWrite']
save_wall, save_cpu = results['BM_CsvSave']
print('CSV export of %d rows, median of %d runs:' % (ROWS, repetitions))
print('  Python csv module          %8.1f ms wall %8.1f ms CPU' % (python_wall * 1e3, python_cpu * 1e3))
print('  exporter, write alone      %8.1f ms wall %8.1f ms CPU' % (write_wall * 1e3, write_cpu * 1e3))
print('  exporter, atomic save      %8.1f ms wall %8.1f ms CPU (with fsync and rename)' %
      (save_wall * 1e3, save_cpu * 1e3))
ratio_wall = python_wall / write_wall
ratio_cpu = python_cpu / write_cpu
print('  ratio (Python / exporter): %.1fx wall, %.1fx CPU; with the atomic save %.1fx wall' %
      (ratio_wall, ratio_cpu, python_wall / save_wall))
if min(ratio_wall, ratio_cpu) < REQUIRED:
    print('FAILED: the exporter must be at least %.0fx faster' % REQUIRED)
    sys.exit(1)
