#!/usr/bin/env python3
"""Writes data/ostrel/Data/chips.xml from the chip facts table. Its table
reading, checks and writing serve make_pic16_chips_xml.py too.

Run by developers only, when the chip selection changes:
    python3 data/tools/make_chips_xml.py [path/to/pic-devices.tsv]

The table (name, family, device_id, flash_bytes, flash_words, eeprom_bytes,
write_block_bytes) is not part of the repository; by default it is looked up
at ../shared/chipdata/pic-devices.tsv beside the repository.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DEFAULT_TABLE = os.path.join(os.path.dirname(REPO), "shared", "chipdata", "pic-devices.tsv")
OUTPUT = os.path.join(REPO, "data", "ostrel", "Data", "chips.xml")

# The programs' memory images and block transfers set these limits.
MAX_FLASH = 131072
MAX_EEPROM = 4096
BLOCK = 64
WRITE_BLOCKS = (8, 16, 32, 64)
MAX_CHIPS = 101  # Chip menu ids 500 to 600
# DEVID is the device id word without its five revision bits.
REVISION_SHIFT = 5
REVISION_BITS = (1 << REVISION_SHIFT) - 1

VPP_SELECT = 2     # standard high-voltage programming
PROGRAM_WORD_BITS = 16

# The default chip comes first: it is selected on a first run.
DEFAULT_CHIP = "PIC18F4550"

# Chip name -> placement picture. Every chip with a DIP package sits top-aligned
# in the 40-pin ZIF socket, pin 1 at the lever end; the TQFP-only chips go on
# an adapter board seated the same way.
PLACEMENTS = {
    "DIP18": ["PIC18F1220", "PIC18F1230", "PIC18F1320", "PIC18F1330"],
    "DIP28": [
        "PIC18F2220", "PIC18F2221", "PIC18F2320", "PIC18F2321", "PIC18F2331",
        "PIC18F2410", "PIC18F242", "PIC18F2420", "PIC18F2431", "PIC18F2450",
        "PIC18F2455", "PIC18F248", "PIC18F2480", "PIC18F2510", "PIC18F2515",
        "PIC18F252", "PIC18F2520", "PIC18F2525", "PIC18F2550", "PIC18F258",
        "PIC18F2580", "PIC18F2585", "PIC18F2610", "PIC18F2620", "PIC18F2680",
        "PIC18F2682", "PIC18F2685",
    ],
    "DIP40": [
        "PIC18F4220", "PIC18F4221", "PIC18F4320", "PIC18F4321", "PIC18F4331",
        "PIC18F4410", "PIC18F442", "PIC18F4420", "PIC18F4431", "PIC18F4450",
        "PIC18F4455", "PIC18F448", "PIC18F4480", "PIC18F4510", "PIC18F4515",
        "PIC18F452", "PIC18F4520", "PIC18F4525", "PIC18F4550", "PIC18F458",
        "PIC18F4580", "PIC18F4585", "PIC18F4610", "PIC18F4620", "PIC18F4680",
        "PIC18F4682", "PIC18F4685",
    ],
    "TQFP64": ["PIC18F6310", "PIC18F6520", "PIC18F6620", "PIC18F6720", "PIC18F6722"],
    "TQFP80": ["PIC18F8310", "PIC18F8520", "PIC18F8620", "PIC18F8720", "PIC18F8722"],
}

HEADER = """<?xml version="1.0" encoding="UTF-8"?>
<!--
  PIC18F chips known to Ostrel, one CHIP element each, in the order of the
  Chip menu. The first chip is the one selected on a first run.

  NAME       chip name
  FLASH      program flash in bytes (a multiple of 64, at most 131072)
  EEPROM     data EEPROM in bytes (a multiple of 64, at most 4096; 0 = none)
  DEVID      device id in hexadecimal: DEVID2:DEVID1 without the five
             revision bits (11 bits)
  PWORDLEN   program word length in bits
  BUFFER     flash write-block size in bytes (8, 16, 32 or 64)
  VPP        programming-voltage select used in ZIF socket mode. Every chip
             here uses 2, the standard high-voltage programming entry (MCLR
             raised to Vpp), which is also what ICSP mode always uses.
             0 and 1 pick the programmer's other programming voltages; no
             chip listed here needs them.
  PLACEMENT  picture of the chip's placement in the 40-pin ZIF socket. DIP
             chips sit top-aligned, pin 1 at the lever end; 64 and 80-pin
             TQFP chips sit on an adapter board seated the same way.

  Keep comments out of the list itself: the reader accepts nothing but CHIP
  elements below CHIPLIST.
-->
"""


def read_table(path):
    chips = {}
    with open(path, encoding="utf-8") as table:
        columns = None
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if columns is None:
                columns = fields
                continue
            row = dict(zip(columns, fields))
            chips[row["name"]] = row
    return chips


def chip_facts(row):
    """Device id word, flash and EEPROM bytes of a row of the table."""
    return int(row["device_id"], 16), int(row["flash_bytes"]), int(row["eeprom_bytes"] or 0)


def devid_text(device_id):
    return "0x%03X" % (device_id >> REVISION_SHIFT)


def record_problems(row, family, max_flash):
    """What keeps a chip of the table out of a program's list: another family,
    an id that needs its revision bits, sizes the programs cannot move in
    whole blocks or hold in their images."""
    device_id, flash, eeprom = chip_facts(row)
    problems = []
    if row["family"] != family:
        problems.append("not a %s" % family)
    if device_id & REVISION_BITS:
        problems.append("revision bits carry part of the id")
    if flash % BLOCK or not 0 < flash <= max_flash:
        problems.append("flash size %d" % flash)
    if eeprom % BLOCK or eeprom > MAX_EEPROM:
        problems.append("EEPROM size %d" % eeprom)
    return problems


def chip_record(row, placement):
    name = row["name"]
    device_id, flash, eeprom = chip_facts(row)
    block = int(row["write_block_bytes"] or 0)
    problems = record_problems(row, "PIC18F", MAX_FLASH)
    if block not in WRITE_BLOCKS:
        problems.append("write block %d" % block)
    if problems:
        sys.exit("%s cannot be listed: %s" % (name, ", ".join(problems)))
    return {
        "NAME": name,
        "FLASH": str(flash),
        "EEPROM": str(eeprom),
        "DEVID": devid_text(device_id),
        "PWORDLEN": str(PROGRAM_WORD_BITS),
        "BUFFER": str(block),
        "VPP": str(VPP_SELECT),
        "PLACEMENT": placement_path(placement),
    }


def placement_path(package):
    return "./Images/Placements/%s.bmp" % package


def chip_order(name, default_chip):
    # The default chip first, then by the number after the family prefix
    # (PIC18F, PIC16F), then by name.
    digits = "".join(ch for ch in name[len("PIC18F"):] if ch.isdigit())
    return (name != default_chip, int(digits[:4].ljust(4, "0")), name)


def table_rows(table, placements):
    """(row, package) for every chip that PLACEMENTS-style lists name."""
    for package, names in placements.items():
        for name in names:
            if name not in table:
                sys.exit("%s is not in the chip table" % name)
            yield table[name], package


def element_line(element, value):
    # A value is the element's text, or (text, {attribute: value}).
    text, attributes = value if isinstance(value, tuple) else (value, {})
    written = "".join(' %s="%s"' % item for item in attributes.items())
    return "    <%s%s>%s</%s>\n" % (element, written, text, element)


def write_chip_list(records, header, output, default_chip):
    """Sorts the records, checks what the programs rely on and writes the file."""
    records = sorted(records, key=lambda r: chip_order(r["NAME"], default_chip))
    ids = [r["DEVID"] for r in records]
    duplicates = sorted({i for i in ids if ids.count(i) > 1})
    if duplicates:
        sys.exit("device ids listed twice: %s" % ", ".join(duplicates))
    if len(records) > MAX_CHIPS:
        sys.exit("%d chips: the Chip menu holds at most %d" % (len(records), MAX_CHIPS))

    lines = [header, "<CHIPLIST>\n"]
    for record in records:
        lines.append("  <CHIP>\n")
        for element, value in record.items():
            lines.append(element_line(element, value))
        lines.append("  </CHIP>\n")
    lines.append("</CHIPLIST>\n")
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write("".join(lines))
    print("%d chips written to %s" % (len(records), output))


def main():
    table = read_table(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_TABLE)
    records = [chip_record(row, package) for row, package in table_rows(table, PLACEMENTS)]
    write_chip_list(records, HEADER, OUTPUT, DEFAULT_CHIP)


if __name__ == "__main__":
    main()
