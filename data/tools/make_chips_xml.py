#!/usr/bin/env python3
"""Writes data/ostrel/Data/chips.xml from the chip facts table.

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


def chip_record(row, placement):
    name = row["name"]
    device_id = int(row["device_id"], 16)
    flash = int(row["flash_bytes"])
    eeprom = int(row["eeprom_bytes"] or 0)
    block = int(row["write_block_bytes"] or 0)
    problems = []
    if row["family"] != "PIC18F":
        problems.append("not a PIC18F")
    if device_id & 0x1F:
        problems.append("revision bits carry part of the id")
    if flash % BLOCK or not 0 < flash <= MAX_FLASH:
        problems.append("flash size %d" % flash)
    if eeprom % BLOCK or eeprom > MAX_EEPROM:
        problems.append("EEPROM size %d" % eeprom)
    if block not in WRITE_BLOCKS:
        problems.append("write block %d" % block)
    if problems:
        sys.exit("%s cannot be listed: %s" % (name, ", ".join(problems)))
    return {
        "NAME": name,
        "FLASH": str(flash),
        "EEPROM": str(eeprom),
        "DEVID": "0x%03X" % (device_id >> 5),
        "PWORDLEN": str(PROGRAM_WORD_BITS),
        "BUFFER": str(block),
        "VPP": str(VPP_SELECT),
        "PLACEMENT": "./Images/Placements/%s.bmp" % placement,
    }


def chip_order(name):
    # PIC18F4550 first, then by the number after PIC18F, then by name.
    digits = "".join(ch for ch in name[len("PIC18F"):] if ch.isdigit())
    return (name != DEFAULT_CHIP, int(digits[:4].ljust(4, "0")), name)


def main():
    table = read_table(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_TABLE)
    records = []
    for placement, names in PLACEMENTS.items():
        for name in names:
            if name not in table:
                sys.exit("%s is not in the chip table" % name)
            records.append(chip_record(table[name], placement))
    records.sort(key=lambda r: chip_order(r["NAME"]))

    ids = [r["DEVID"] for r in records]
    duplicates = sorted({i for i in ids if ids.count(i) > 1})
    if duplicates:
        sys.exit("device ids listed twice: %s" % ", ".join(duplicates))
    if len(records) > MAX_CHIPS:
        sys.exit("%d chips: the Chip menu holds at most %d" % (len(records), MAX_CHIPS))

    lines = [HEADER, "<CHIPLIST>\n"]
    for record in records:
        lines.append("  <CHIP>\n")
        for element, text in record.items():
            lines.append("    <%s>%s</%s>\n" % (element, text, element))
        lines.append("  </CHIP>\n")
    lines.append("</CHIPLIST>\n")
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as out:
        out.write("".join(lines))
    print("%d chips written to %s" % (len(records), OUTPUT))


if __name__ == "__main__":
    main()
