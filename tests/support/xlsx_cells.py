#!/usr/bin/env python3
"""Prints the cells of an .xlsx file's sheets, read with the standard library
only: one line per cell, "sheet<TAB>ref<TAB>type<TAB>value", where type is "s"
for text and "n" for a number; then "frozen<TAB>ref" when panes are frozen."""
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id"

with zipfile.ZipFile(sys.argv[1]) as z:
    shared = []
    if "xl/sharedStrings.xml" in z.namelist():
        for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", NS):
            shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
    rels = {r.get("Id"): r.get("Target")
            for r in ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))}
    for sheet in ET.fromstring(z.read("xl/workbook.xml")).find("m:sheets", NS):
        target = rels[sheet.get(REL)].lstrip("/")
        path = target if target.startswith("xl/") else "xl/" + target
        root = ET.fromstring(z.read(path))
        for c in root.iter("{%s}c" % NS["m"]):
            v = c.find("m:v", NS)
            if c.get("t") == "s":
                print("%s\t%s\ts\t%s" % (sheet.get("name"), c.get("r"), shared[int(v.text)]))
            elif c.get("t") == "inlineStr":
                print("%s\t%s\ts\t%s" % (sheet.get("name"), c.get("r"), "".join(c.itertext())))
            elif v is not None:
                print("%s\t%s\tn\t%s" % (sheet.get("name"), c.get("r"), v.text))
        pane = root.find(".//m:pane", NS)
        if pane is not None and pane.get("state") == "frozen":
            print("frozen\t%s" % pane.get("topLeftCell"))
