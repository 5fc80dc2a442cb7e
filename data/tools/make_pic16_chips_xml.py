#!/usr/bin/env python3
"""Writes data/lumtrak/Data/chips.xml, Lumtrak's PIC16 chip list, from the
chip facts table and the programming values of each PIC16 family below.

Run by developers only, when the chip selection changes:
    python3 data/tools/make_pic16_chips_xml.py [path/to/pic-devices.tsv]

Names, device ids and memory sizes come from the table, as for Ostrel (see
make_chips_xml.py); the programming values come from FAMILIES.
"""
import os
import sys
from collections import namedtuple

from make_chips_xml import (DEFAULT_TABLE, REPO, VPP_SELECT, chip_facts, devid_text, placement_path,
                            read_table, record_problems, table_rows, write_chip_list)

OUTPUT = os.path.join(REPO, "data", "lumtrak", "Data", "chips.xml")

# The default chip comes first: it is selected on a first run.
DEFAULT_CHIP = "PIC16F877A"

PROGRAM_WORD_BITS = 14
BYTES_PER_WORD = 2
# Lumtrak's HEX files keep program memory below byte address 0x4000: the ID
# and configuration words lie above it.
MAX_FLASH = 0x4000

# ICSP command codes, written to chips.xml in binary as the programming
# specifications print them.
BEGIN_ERASE_PROGRAMMING = 0b001000  # internally timed: no end command follows
END_PROGRAMMING = 0b010111

# Erase methods (the erasemode attributes).
BULK = 0         # FLASH, EEPROM: the Bulk Erase command; CHIPERASE: the Chip Erase command
SETUP = 1        # the Setup1/Setup2/Begin Erase sequence after Load Data; CHIPERASE: the
                 # same at the configuration word, which also turns code protection off
NOTHING = 2      # no command is sent (a chip without EEPROM, or without chip erase)

# Programming values of a family:
#   tprog_ms      time of one Begin Erase/Programming cycle
#   words         program words written by one cycle (BUFFER is twice that, in bytes)
#   chip_erase    how the whole chip, code protection included, is erased; None: the
#                 flash erase method is used then too
#   erase_extra   a Begin Erase/Programming cycle completes each Bulk Erase
#   flash_erase, eeprom_erase   erase method of each memory when it is not code-protected
Family = namedtuple("Family", "tprog_ms words chip_erase erase_extra flash_erase eeprom_erase chips")

# Only families whose configuration word keeps code protection where Lumtrak
# tests it (CP bit 13, CPD bit 8, both active low) are listed: a chip with CP
# elsewhere would have its protection misread and could be erased without the
# questions. That leaves out the PIC16F630/676, 6XX, 88X, 91X, 610/616, 785
# (CP at bit 6 or 7) and the 7X (CP at bit 4). The 716 and 7X7 have no CPD;
# the 7X7 keeps BORV1 at bit 8, so a brown-out voltage of 4.2 or 4.5 V reads as
# a protected EEPROM and brings the question before an erase.
#
# Where the values come from (../shared/chipdata/pic16-programming.tsv, its
# sources in the .md beside it): read in a source are every family's code
# protection bits, the PIC16F87X Begin Erase/Programming code, cycle time
# (erase plus programming, 8 ms at most) and Setup1/Setup2 erase sequence, the
# PIC16F87XA internally timed cycle time (4 ms) and the power-up order of the
# 87X, 87XA and 87/88 (Vdd, then Vpp). Every other value is our best knowledge,
# marked unsourced there or not found at all: the command codes of the other
# families, their cycle times and words per write, their erase methods, the
# code-protected erase of the 84A, 62X and 87X (quoted second hand), and the
# power-up order of the other families. Check them against each family's
# programming specification before relying on them.
FAMILIES = {
    "PIC16F84A": Family(10, 1, SETUP, True, BULK, BULK, {"DIP18": ["PIC16F84A"]}),
    "PIC16F62X": Family(8, 1, SETUP, True, BULK, BULK, {"DIP18": ["PIC16F627", "PIC16F628"]}),
    "PIC16F62XA": Family(8, 1, None, False, BULK, BULK,
                         {"DIP18": ["PIC16F627A", "PIC16F628A", "PIC16F648A"]}),
    "PIC16F87X": Family(8, 1, SETUP, False, SETUP, SETUP, {
        "DIP28": ["PIC16F870", "PIC16F872", "PIC16F873", "PIC16F876"],
        "DIP40": ["PIC16F871", "PIC16F874", "PIC16F877"],
    }),
    "PIC16F87XA": Family(4, 8, BULK, False, BULK, BULK, {
        "DIP28": ["PIC16F873A", "PIC16F876A"],
        "DIP40": ["PIC16F874A", "PIC16F877A"],
    }),
    "PIC16F87/88": Family(8, 4, BULK, False, BULK, BULK, {"DIP18": ["PIC16F87", "PIC16F88"]}),
    "PIC16F818/819": Family(8, 4, BULK, False, BULK, BULK, {"DIP18": ["PIC16F818", "PIC16F819"]}),
    "PIC16F716": Family(8, 1, None, False, BULK, NOTHING, {"DIP18": ["PIC16F716"]}),
    "PIC16F7X7": Family(8, 4, None, False, BULK, NOTHING, {
        "DIP28": ["PIC16F737", "PIC16F767"],
        "DIP40": ["PIC16F747", "PIC16F777"],
    }),
}

HEADER = """<?xml version="1.0" encoding="UTF-8"?>
<!--
  PIC16 chips known to Lumtrak, one CHIP element each, in the order of the
  Chip menu. The first chip is the one selected on a first run. Written by
  data/tools/make_pic16_chips_xml.py, which also says where each value comes
  from; change that, not this file.

  NAME        chip name
  FLASH       program memory in bytes, two bytes a word; erasemode: how it is
              erased while not code-protected (0 Bulk Erase command, 1 the
              Setup1/Setup2 sequence, 2 nothing)
  EEPROM      data EEPROM in bytes (0 = none); erasemode as for FLASH
  DEVID       device id in hexadecimal: the DEVICEID word at 0x2006 without its
              five revision bits
  PWORDLEN    program word length in bits
  BUFFER      bytes written by one programming cycle (two a word)
  VPP         programming-voltage select in ZIF socket mode: 2, the standard
              high-voltage entry, which ICSP mode always uses
  VPPFIRST    YES: raise Vpp before Vdd when entering programming mode
  BPOCMD      ICSP command, in binary, that begins a programming cycle
  ENDPCMD     ICSP command, in binary, that ends one; sent only when ENDPROG
              is YES
  TPROG       time of one programming cycle in milliseconds
  ENDPROG     YES: send ENDPCMD after each cycle
  CHIPERASE   YES: the chip can be erased whole, code protection included;
              erasemode 0 the Chip Erase command, 1 the Setup1/Setup2 sequence
              at the configuration word, 2 nothing
  ERASEEXTRA  YES: a Begin Erase/Programming cycle completes each Bulk Erase
  PLACEMENT   picture of the chip's placement in the 40-pin ZIF socket: chip
              pin 1 in socket pin 1, at the lever end

  Only YES is true; values are read whole, with nothing around them. Keep
  comments out of the list itself: the reader accepts nothing but CHIP
  elements below CHIPLIST.
-->
"""


def flag(value):
    return "YES" if value else "NO"


def binary_command(code):
    return format(code, "06b")


def chip_record(row, package, family):
    name = row["name"]
    device_id, flash, eeprom = chip_facts(row)
    problems = record_problems(row, "PIC16", MAX_FLASH)
    if problems:
        sys.exit("%s cannot be listed: %s" % (name, ", ".join(problems)))
    eeprom_erase = family.eeprom_erase if eeprom else NOTHING
    chip_erase = NOTHING if family.chip_erase is None else family.chip_erase
    return {
        "NAME": name,
        "FLASH": (str(flash), {"erasemode": family.flash_erase}),
        "EEPROM": (str(eeprom), {"erasemode": eeprom_erase}),
        "DEVID": devid_text(device_id),
        "PWORDLEN": str(PROGRAM_WORD_BITS),
        "BUFFER": str(family.words * BYTES_PER_WORD),
        "VPP": str(VPP_SELECT),
        # Every family here is entered with Vdd first (see FAMILIES).
        "VPPFIRST": flag(False),
        "BPOCMD": binary_command(BEGIN_ERASE_PROGRAMMING),
        # The internally timed cycle needs no end command; the code is given
        # anyway, so that no chip takes its value from the chip before it.
        "ENDPCMD": binary_command(END_PROGRAMMING),
        "TPROG": str(family.tprog_ms),
        "ENDPROG": flag(False),
        "CHIPERASE": (flag(family.chip_erase is not None), {"erasemode": chip_erase}),
        "ERASEEXTRA": flag(family.erase_extra),
        "PLACEMENT": placement_path(package),
    }


def main():
    table = read_table(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_TABLE)
    records = []
    for family in FAMILIES.values():
        records += [chip_record(row, package, family) for row, package in table_rows(table, family.chips)]
    write_chip_list(records, HEADER, OUTPUT, DEFAULT_CHIP)


if __name__ == "__main__":
    main()
