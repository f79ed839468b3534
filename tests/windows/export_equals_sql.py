#!/usr/bin/env python3
"""Checks the window's by-time statistic, as the host's run exported it to an
.xlsx file, against the server's own sums over the same documents: one line
per goods number (number, received, issued, stock), tab-separated, on
standard input. The workbook says what it holds in its first row, has the
titles in the second and the totals under the rows. Prints one line and
exits 1 when they differ."""
import subprocess
import sys

cells = {}
for line in subprocess.run([sys.executable, sys.argv[2], sys.argv[1]], check=True,
                           capture_output=True, text=True).stdout.splitlines():
    parts = line.split("\t")
    if len(parts) == 4:
        cells[parts[1]] = parts[3]

exported = []
row = 3
while "B%d" % row in cells:
    exported.append((cells["B%d" % row],) + tuple(float(cells["%s%d" % (c, row)]) for c in "DEF"))
    row += 1
expected = [(f[0],) + tuple(float(x) for x in f[1:])
            for f in (l.split("\t") for l in sys.stdin.read().splitlines() if l)]
if exported != expected or not expected:
    print("FAILED: 统计 differs from SQL: exported %s, the server's sums %s" % (exported, expected))
    sys.exit(1)
totals = tuple(float(cells.get("%s%d" % (c, row), "nan")) for c in "DEF")
if not cells.get("A1", "").startswith("按时间类别显示") or \
        cells.get("A%d" % row) != "合计 %d 行" % len(expected) or \
        totals != tuple(sum(e[i] for e in expected) for i in (1, 2, 3)):
    print("FAILED: the workbook's first row %r or its totals row %r %s" % (cells.get("A1"), cells.get("A%d" % row), totals))
    sys.exit(1)
print("ok: 统计 equals SQL for %d goods (%s)" % (len(expected), ", ".join(e[0] for e in expected)))
