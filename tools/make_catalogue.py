#!/usr/bin/env python3
"""Makes the catalogue file nodrin.cfg from the sourced CSV tables.

    tools/make_catalogue.py [CSV_DIR] [-o OUTPUT | --check CATALOGUE]

CSV_DIR (default: data/catalogue of this repository, where the tables and their sources are kept)
holds steels.csv, boltgrades.csv, bolts.csv and profiles.csv (first line the column names,
then one record per line). The column order of each table after the name is the value order of the
catalogue section, so every record line is the CSV line with blanks for commas; the numbers are
copied as they stand. Without -o the catalogue goes to standard output. Any fault in a table stops
the script with a message and exit code 1, and nothing is written. With --check nothing is written
either: the exit code is 0 when CATALOGUE is exactly what the tables make, 1 otherwise.

The shipped catalogue is remade with:  tools/make_catalogue.py -o data/nodrin.cfg
"""

import argparse
import csv
import difflib
import math
import os
import re
import sys

# Where the repository keeps the sourced tables, and the names the catalogue's comment shows them by.
TABLE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "data", "catalogue")
TABLE_DIR_SHOWN = "data/catalogue"
COMMAND_SHOWN = "tools/make_catalogue.py -o data/nodrin.cfg"

# section header, CSV file, expected columns (the catalogue's value order), what a line holds
SECTIONS = [
    ("[base-material]", "steels.csv",
     ["name", "fy_le40_kNcm2", "fu_le40_kNcm2", "fy_gt40_kNcm2", "fu_gt40_kNcm2", "betaW"],
     "name fy(t<=4cm) fu(t<=4cm) fy(t>4cm) fu(t>4cm) betaW   [kN/cm2]"),
    ("[bolt-material]", "boltgrades.csv",
     ["name", "fyb_kNcm2", "fub_kNcm2"],
     "name fyb fub   [kN/cm2]"),
    ("[bolts]", "bolts.csv",
     ["name", "d_cm", "A_cm2", "As_cm2", "m_cm", "k_cm", "dmHead_cm", "dmNut_cm", "s_cm", "e_cm",
      "washerDiameter_cm", "washerThickness_cm"],
     "name d A As m k dmHead dmNut s e washerDiameter washerThickness   [cm, cm2]"),
    ("[profiles]", "profiles.csv",
     ["name", "h_cm", "b_cm", "tw_cm", "tf_cm", "r1_cm", "r2_cm", "A_cm2", "flangeSlope", "Iy_cm4",
      "iy_cm", "Wely_cm3", "Wply_cm3", "Iz_cm4", "Welz_cm3", "Wplz_cm3", "It_cm4"],
     "name h b tw tf r1 r2 A flangeSlope Iy iy Wel,y Wpl,y Iz Wel,z Wpl,z It   [cm, cm2, cm3, cm4]"),
]

HEADERS = {header for header, _, _, _ in SECTIONS}

# The number syntax the program reads: decimal point, optional sign and exponent.
NUMBER = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")


class TableError(Exception):
    pass


def check_name(name, where, header):
    if not name or any(c.isspace() for c in name):
        raise TableError(f"{where}: name {name!r} is empty or contains a blank")
    if name[0].isdigit() or name[0] == "-":
        raise TableError(f"{where}: name {name!r} starts with a digit or '-'")
    if name == "//" or name in HEADERS:
        raise TableError(f"{where}: name {name!r} would be read as a comment or section header")
    if header == "[bolt-material]" and len(name) < 2:
        raise TableError(f"{where}: bolt grade name {name!r} is too short for a grade key")


def check_number(text, where):
    if not NUMBER.match(text) or not math.isfinite(float(text)):
        raise TableError(f"{where}: {text!r} is not a number")


def read_table(directory, header, file_name, columns):
    path = os.path.join(directory, file_name)
    try:
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
    except OSError as e:
        raise TableError(f"{path}: {e.strerror}") from None
    if not rows or rows[0] != columns:
        raise TableError(f"{path}: columns must be {','.join(columns)}")
    records = []
    names = set()
    for number, row in enumerate(rows[1:], start=2):
        where = f"{path}:{number}"
        if not row or all(not field.strip() for field in row):
            continue
        if len(row) != len(columns):
            raise TableError(f"{where}: {len(row)} fields instead of {len(columns)}")
        row = [field.strip() for field in row]
        check_name(row[0], where, header)
        if row[0] in names:
            raise TableError(f"{where}: {row[0]} appears twice")
        names.add(row[0])
        for field in row[1:]:
            check_number(field, where)
        records.append(row)
    if not records:
        raise TableError(f"{path}: no records")
    return records


def catalogue(directory):
    tables = ", ".join(file_name for _, file_name, _, _ in SECTIONS)
    lines = [
        "// Nodrin catalogue: structural steels, bolt grades, bolt sets and I/H profiles.",
        f"// Made from the sourced tables {tables}",
        f"// in {TABLE_DIR_SHOWN}/ (their sources and checks in {TABLE_DIR_SHOWN}/README.md) by",
        f"//     {COMMAND_SHOWN}",
        "// Edit the tables and remake this file, never the other way round.",
        "// Units: lengths cm, areas cm2, section moduli cm3, second moments cm4, strengths kN/cm2.",
    ]
    for header, file_name, columns, comment in SECTIONS:
        records = read_table(directory, header, file_name, columns)
        lines += ["", header, "// " + comment]
        lines += [" ".join(row) for row in records]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Makes nodrin.cfg from the catalogue CSV tables.")
    parser.add_argument("csv_dir", nargs="?", default=TABLE_DIR,
                        help="directory with steels.csv, boltgrades.csv, bolts.csv, profiles.csv "
                             f"(default: {TABLE_DIR_SHOWN})")
    target = parser.add_mutually_exclusive_group()
    target.add_argument("-o", "--output", help="catalogue file to write (default: standard output)")
    target.add_argument("--check", metavar="CATALOGUE",
                        help="compare CATALOGUE with what the tables make instead of writing")
    args = parser.parse_args()
    try:
        text = catalogue(args.csv_dir)
    except TableError as e:
        print(f"make_catalogue: {e}", file=sys.stderr)
        return 1
    if args.check:
        try:
            with open(args.check, "rb") as f:
                shipped = f.read()
        except OSError as e:
            print(f"make_catalogue: {args.check}: {e.strerror}", file=sys.stderr)
            return 1
        if shipped == text.encode("utf-8"):
            return 0
        diff = difflib.unified_diff(shipped.decode("utf-8", "replace").splitlines(True), text.splitlines(True),
                                    args.check, "made from the tables")
        sys.stderr.write(f"make_catalogue: {args.check} is not what the tables make; remake it with "
                         f"{COMMAND_SHOWN}\n")
        sys.stderr.writelines(diff)
        return 1
    if args.output:
        with open(args.output, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
