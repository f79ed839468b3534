#!/usr/bin/env python3
"""Reads one result written as CSV and as JSON by `stocktake stats` with the
standard parsers, checks that both say the same (JSON keyed by the CSV's
header, quantities as JSON integers) and prints the CSV rows, header first:
cells separated by US (0x1f), rows by RS (0x1e)."""
import csv
import json
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f, strict=True))
with open(sys.argv[2], encoding="utf-8") as f:
    objects = json.load(f)

header, body = rows[0], rows[1:]
assert isinstance(objects, list), "JSON is not an array"
assert len(objects) == len(body), f"{len(objects)} JSON objects, {len(body)} CSV rows"
for obj, row in zip(objects, body):
    assert list(obj.keys()) == header, f"keys {list(obj.keys())} != header {header}"
    for title, cell in zip(header, row):
        value = obj[title]
        if title in ("入库数量", "出库数量", "当前库存"):
            assert type(value) is int, f"{title} is {type(value).__name__}, not a number"
            assert str(value) == cell, f"{title}: {value} != {cell}"
        else:
            assert isinstance(value, str) and value == cell, f"{title}: {value!r} != {cell!r}"
sys.stdout.write("\x1e".join("\x1f".join(r) for r in rows))
