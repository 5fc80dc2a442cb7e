// The real chips the simulator knows by name: every row of the shared chip
// facts table (pic-devices.tsv).
#include "TolvanSim.h"

namespace tolvansim {
namespace {

// One row of the name table, holding the facts copied straight from the chip list. The PIC16
// programming flags are not stored here; they are derived from the name lists below at lookup
// time.
struct ChipRow
{
    // Matched against the caller's name exactly and case-sensitively, so the lists below must use
    // this same spelling.
    const char* name;
    // Decides how the simulator treats the chip. Only rows of the PIC16 family appear in the
    // programming-flag lists below.
    Family family;
    // Not unique across rows: PIC16F636 and PIC16F639 share 0x10A0, PIC18F242 and PIC18F2439 share
    // 0x0480, and PIC16F685 and PIC18F442 both hold 0x04A0. Only the name picks a row.
    std::uint16_t deviceId;
    // For PIC16 rows a program word takes two bytes, so PIC16F84A's 2048 means 1024 words.
    std::uint32_t flashBytes;
    // Zero for rows that list no EEPROM, such as PIC16F610 or PIC18F2410.
    std::uint32_t eepromBytes;
    // Zero on every PIC16 row, on PIC18F13K22 and PIC18F14K22, and on the PIC18F6xK and 8xK rows;
    // ChipSpec reads zero as a write-block size not known. The other PIC18F rows use 8, 16, 32 or
    // 64.
    std::uint32_t writeBlock;
};

// Searched linearly from the top, so row order does not affect which chip is found as long as
// names stay unique; the family and name grouping is only for reading. Adding a chip needs just a
// row here. A PIC16 that departs from the default programming behaviour also needs its name in the
// matching list below.
const ChipRow kChips[] = {
    {"PIC16F610", Family::PIC16, 0x2260, 2048, 0, 0},
    {"PIC16F616", Family::PIC16, 0x1240, 4096, 0, 0},
    {"PIC16F627", Family::PIC16, 0x07A0, 2048, 128, 0},
    {"PIC16F627A", Family::PIC16, 0x1040, 2048, 128, 0},
    {"PIC16F628", Family::PIC16, 0x07C0, 4096, 128, 0},
    {"PIC16F628A", Family::PIC16, 0x1060, 4096, 128, 0},
    {"PIC16F630", Family::PIC16, 0x10C0, 2048, 128, 0},
    {"PIC16F631", Family::PIC16, 0x1420, 2048, 128, 0},
    {"PIC16F636", Family::PIC16, 0x10A0, 4096, 256, 0},
    {"PIC16F639", Family::PIC16, 0x10A0, 4096, 256, 0},
    {"PIC16F648A", Family::PIC16, 0x1100, 8192, 256, 0},
    {"PIC16F676", Family::PIC16, 0x10E0, 2048, 128, 0},
    {"PIC16F677", Family::PIC16, 0x1440, 4096, 256, 0},
    {"PIC16F684", Family::PIC16, 0x1080, 4096, 256, 0},
    {"PIC16F685", Family::PIC16, 0x04A0, 8192, 256, 0},
    {"PIC16F687", Family::PIC16, 0x1320, 4096, 256, 0},
    {"PIC16F688", Family::PIC16, 0x1180, 8192, 256, 0},
    {"PIC16F689", Family::PIC16, 0x1340, 8192, 256, 0},
    {"PIC16F690", Family::PIC16, 0x1400, 8192, 256, 0},
    {"PIC16F716", Family::PIC16, 0x1140, 4096, 0, 0},
    {"PIC16F72", Family::PIC16, 0x00A0, 4096, 0, 0},
    {"PIC16F73", Family::PIC16, 0x0600, 8192, 0, 0},
    {"PIC16F737", Family::PIC16, 0x0BA0, 8192, 0, 0},
    {"PIC16F74", Family::PIC16, 0x0620, 8192, 0, 0},
    {"PIC16F747", Family::PIC16, 0x0BE0, 8192, 0, 0},
    {"PIC16F76", Family::PIC16, 0x0640, 16384, 0, 0},
    {"PIC16F767", Family::PIC16, 0x0EA0, 16384, 0, 0},
    {"PIC16F77", Family::PIC16, 0x0660, 16384, 0, 0},
    {"PIC16F777", Family::PIC16, 0x0DE0, 16384, 0, 0},
    {"PIC16F785", Family::PIC16, 0x1200, 4096, 256, 0},
    {"PIC16F818", Family::PIC16, 0x04C0, 2048, 128, 0},
    {"PIC16F819", Family::PIC16, 0x04E0, 4096, 256, 0},
    {"PIC16F84A", Family::PIC16, 0x0560, 2048, 64, 0},
    {"PIC16F87", Family::PIC16, 0x0720, 8192, 256, 0},
    {"PIC16F870", Family::PIC16, 0x0D00, 4096, 64, 0},
    {"PIC16F871", Family::PIC16, 0x0D20, 4096, 64, 0},
    {"PIC16F872", Family::PIC16, 0x08E0, 4096, 64, 0},
    {"PIC16F873", Family::PIC16, 0x0960, 8192, 128, 0},
    {"PIC16F873A", Family::PIC16, 0x0E40, 8192, 128, 0},
    {"PIC16F874", Family::PIC16, 0x0920, 8192, 128, 0},
    {"PIC16F874A", Family::PIC16, 0x0E60, 8192, 128, 0},
    {"PIC16F876", Family::PIC16, 0x09E0, 16384, 256, 0},
    {"PIC16F876A", Family::PIC16, 0x0E00, 16384, 256, 0},
    {"PIC16F877", Family::PIC16, 0x09A0, 16384, 256, 0},
    {"PIC16F877A", Family::PIC16, 0x0E20, 16384, 256, 0},
    {"PIC16F88", Family::PIC16, 0x0760, 8192, 256, 0},
    {"PIC16F882", Family::PIC16, 0x2000, 4096, 128, 0},
    {"PIC16F883", Family::PIC16, 0x2020, 8192, 256, 0},
    {"PIC16F884", Family::PIC16, 0x2040, 8192, 256, 0},
    {"PIC16F886", Family::PIC16, 0x2060, 16384, 256, 0},
    {"PIC16F887", Family::PIC16, 0x2080, 16384, 256, 0},
    {"PIC16F913", Family::PIC16, 0x13E0, 8192, 256, 0},
    {"PIC16F914", Family::PIC16, 0x13C0, 8192, 256, 0},
    {"PIC16F916", Family::PIC16, 0x13A0, 16384, 256, 0},
    {"PIC16F917", Family::PIC16, 0x1380, 16384, 256, 0},
    {"PIC16F946", Family::PIC16, 0x1460, 16384, 256, 0},
    {"PIC18F1220", Family::PIC18F, 0x07E0, 4096, 256, 8},
    {"PIC18F1230", Family::PIC18F, 0x1E00, 4096, 128, 8},
    {"PIC18F1320", Family::PIC18F, 0x07C0, 8192, 256, 8},
    {"PIC18F1330", Family::PIC18F, 0x1E20, 8192, 128, 8},
    {"PIC18F13K22", Family::PIC18F, 0x4F40, 8192, 256, 0},
    {"PIC18F14K22", Family::PIC18F, 0x4F20, 16384, 256, 0},
    {"PIC18F2220", Family::PIC18F, 0x0580, 4096, 256, 8},
    {"PIC18F2221", Family::PIC18F, 0x2160, 4096, 256, 8},
    {"PIC18F2320", Family::PIC18F, 0x0500, 8192, 256, 8},
    {"PIC18F2321", Family::PIC18F, 0x2120, 8192, 256, 8},
    {"PIC18F2331", Family::PIC18F, 0x08E0, 8192, 256, 8},
    {"PIC18F23K22", Family::PIC18F, 0x5740, 8192, 256, 32},
    {"PIC18F2410", Family::PIC18F, 0x1160, 16384, 0, 32},
    {"PIC18F242", Family::PIC18F, 0x0480, 16384, 256, 8},
    {"PIC18F2420", Family::PIC18F, 0x1140, 16384, 256, 32},
    {"PIC18F2423", Family::PIC18F, 0x1150, 16384, 256, 32},
    {"PIC18F2431", Family::PIC18F, 0x08C0, 16384, 256, 8},
    {"PIC18F2439", Family::PIC18F, 0x0480, 16384, 256, 8},
    {"PIC18F2450", Family::PIC18F, 0x2420, 16384, 0, 16},
    {"PIC18F2455", Family::PIC18F, 0x1260, 24576, 256, 32},
    {"PIC18F2458", Family::PIC18F, 0x2A60, 24576, 256, 32},
    {"PIC18F248", Family::PIC18F, 0x0800, 16384, 256, 8},
    {"PIC18F2480", Family::PIC18F, 0x1AE0, 16384, 256, 32},
    {"PIC18F24K22", Family::PIC18F, 0x5640, 16384, 256, 32},
    {"PIC18F2510", Family::PIC18F, 0x1120, 32768, 0, 32},
    {"PIC18F2515", Family::PIC18F, 0x0CE0, 49152, 0, 64},
    {"PIC18F252", Family::PIC18F, 0x0400, 32768, 256, 8},
    {"PIC18F2520", Family::PIC18F, 0x1100, 32768, 256, 32},
    {"PIC18F2523", Family::PIC18F, 0x1110, 32768, 256, 32},
    {"PIC18F2525", Family::PIC18F, 0x0CC0, 49152, 1024, 64},
    {"PIC18F2539", Family::PIC18F, 0x0400, 24576, 256, 8},
    {"PIC18F2550", Family::PIC18F, 0x1240, 32768, 256, 32},
    {"PIC18F2553", Family::PIC18F, 0x2A40, 32768, 256, 32},
    {"PIC18F258", Family::PIC18F, 0x0840, 32768, 256, 8},
    {"PIC18F2580", Family::PIC18F, 0x1AC0, 32768, 256, 32},
    {"PIC18F2585", Family::PIC18F, 0x0EE0, 49152, 1024, 64},
    {"PIC18F25K22", Family::PIC18F, 0x5540, 32768, 256, 32},
    {"PIC18F2610", Family::PIC18F, 0x0CA0, 65536, 0, 64},
    {"PIC18F2620", Family::PIC18F, 0x0C80, 65536, 1024, 64},
    {"PIC18F2680", Family::PIC18F, 0x0EC0, 65536, 1024, 64},
    {"PIC18F2682", Family::PIC18F, 0x2700, 81920, 1024, 64},
    {"PIC18F2685", Family::PIC18F, 0x2720, 98304, 1024, 64},
    {"PIC18F26K22", Family::PIC18F, 0x5440, 65536, 256, 32},
    {"PIC18F4220", Family::PIC18F, 0x05A0, 4096, 256, 8},
    {"PIC18F4221", Family::PIC18F, 0x2140, 4096, 256, 8},
    {"PIC18F4320", Family::PIC18F, 0x0520, 8192, 256, 8},
    {"PIC18F4321", Family::PIC18F, 0x2100, 8192, 256, 8},
    {"PIC18F4331", Family::PIC18F, 0x08A0, 8192, 256, 8},
    {"PIC18F43K22", Family::PIC18F, 0x5700, 8192, 256, 32},
    {"PIC18F4410", Family::PIC18F, 0x10E0, 16384, 0, 32},
    {"PIC18F442", Family::PIC18F, 0x04A0, 16384, 256, 8},
    {"PIC18F4420", Family::PIC18F, 0x10C0, 16384, 256, 32},
    {"PIC18F4423", Family::PIC18F, 0x10D0, 16384, 256, 32},
    {"PIC18F4431", Family::PIC18F, 0x0880, 16384, 256, 8},
    {"PIC18F4439", Family::PIC18F, 0x04A0, 16384, 256, 8},
    {"PIC18F4450", Family::PIC18F, 0x2400, 16384, 0, 16},
    {"PIC18F4455", Family::PIC18F, 0x1220, 24576, 256, 32},
    {"PIC18F4458", Family::PIC18F, 0x2A20, 24576, 256, 32},
    {"PIC18F448", Family::PIC18F, 0x0820, 16384, 256, 8},
    {"PIC18F4480", Family::PIC18F, 0x1AA0, 16384, 256, 32},
    {"PIC18F44K22", Family::PIC18F, 0x5600, 16384, 256, 32},
    {"PIC18F4510", Family::PIC18F, 0x10A0, 32768, 0, 32},
    {"PIC18F4515", Family::PIC18F, 0x0C60, 49152, 0, 64},
    {"PIC18F452", Family::PIC18F, 0x0420, 32768, 256, 8},
    {"PIC18F4520", Family::PIC18F, 0x1080, 32768, 256, 32},
    {"PIC18F4523", Family::PIC18F, 0x1090, 32768, 256, 32},
    {"PIC18F4525", Family::PIC18F, 0x0C40, 49152, 1024, 64},
    {"PIC18F4539", Family::PIC18F, 0x0420, 24576, 256, 8},
    {"PIC18F4550", Family::PIC18F, 0x1200, 32768, 256, 32},
    {"PIC18F4553", Family::PIC18F, 0x2A00, 32768, 256, 32},
    {"PIC18F458", Family::PIC18F, 0x0860, 32768, 256, 8},
    {"PIC18F4580", Family::PIC18F, 0x1A80, 32768, 256, 32},
    {"PIC18F4585", Family::PIC18F, 0x0EA0, 49152, 1024, 64},
    {"PIC18F45K22", Family::PIC18F, 0x5500, 32768, 256, 32},
    {"PIC18F4610", Family::PIC18F, 0x0C20, 65536, 0, 64},
    {"PIC18F4620", Family::PIC18F, 0x0C00, 65536, 1024, 64},
    {"PIC18F4680", Family::PIC18F, 0x0E80, 65536, 1024, 64},
    {"PIC18F4682", Family::PIC18F, 0x2740, 81920, 1024, 64},
    {"PIC18F4685", Family::PIC18F, 0x2760, 98304, 1024, 64},
    {"PIC18F46K22", Family::PIC18F, 0x5400, 65536, 256, 32},
    {"PIC18F6310", Family::PIC18F, 0x0BE0, 8192, 0, 16},
    {"PIC18F6390", Family::PIC18F, 0x0BA0, 8192, 0, 16},
    {"PIC18F6393", Family::PIC18F, 0x1A00, 8192, 0, 16},
    {"PIC18F6410", Family::PIC18F, 0x06E0, 16384, 0, 16},
    {"PIC18F6490", Family::PIC18F, 0x06A0, 16384, 0, 16},
    {"PIC18F6493", Family::PIC18F, 0x0E00, 16384, 0, 16},
    {"PIC18F6520", Family::PIC18F, 0x0B20, 32768, 1024, 8},
    {"PIC18F6525", Family::PIC18F, 0x0AE0, 49152, 1024, 8},
    {"PIC18F6527", Family::PIC18F, 0x1340, 49152, 1024, 64},
    {"PIC18F6585", Family::PIC18F, 0x0A60, 49152, 1024, 8},
    {"PIC18F65K22", Family::PIC18F, 0x5300, 32768, 1024, 0},
    {"PIC18F65K90", Family::PIC18F, 0x5240, 32768, 1024, 0},
    {"PIC18F6620", Family::PIC18F, 0x0660, 65536, 1024, 8},
    {"PIC18F6621", Family::PIC18F, 0x0AA0, 65536, 1024, 8},
    {"PIC18F6622", Family::PIC18F, 0x1380, 65536, 1024, 64},
    {"PIC18F6627", Family::PIC18F, 0x13C0, 98304, 1024, 64},
    {"PIC18F6628", Family::PIC18F, 0x49C0, 98304, 1024, 64},
    {"PIC18F6680", Family::PIC18F, 0x0A20, 65536, 1024, 8},
    {"PIC18F66K22", Family::PIC18F, 0x52C0, 65536, 1024, 0},
    {"PIC18F66K90", Family::PIC18F, 0x5200, 65536, 1024, 0},
    {"PIC18F6720", Family::PIC18F, 0x0620, 131072, 1024, 8},
    {"PIC18F6722", Family::PIC18F, 0x1400, 131072, 1024, 64},
    {"PIC18F6723", Family::PIC18F, 0x4A00, 131072, 1024, 64},
    {"PIC18F67K22", Family::PIC18F, 0x5180, 131072, 1024, 0},
    {"PIC18F67K90", Family::PIC18F, 0x5100, 131072, 1024, 0},
    {"PIC18F8310", Family::PIC18F, 0x0BC0, 8192, 0, 16},
    {"PIC18F8390", Family::PIC18F, 0x0B80, 8192, 0, 16},
    {"PIC18F8393", Family::PIC18F, 0x1A20, 8192, 0, 16},
    {"PIC18F8410", Family::PIC18F, 0x06C0, 16384, 0, 16},
    {"PIC18F8490", Family::PIC18F, 0x0680, 16384, 0, 16},
    {"PIC18F8493", Family::PIC18F, 0x0E20, 16384, 0, 16},
    {"PIC18F8520", Family::PIC18F, 0x0B00, 32768, 1024, 8},
    {"PIC18F8525", Family::PIC18F, 0x0AC0, 49152, 1024, 8},
    {"PIC18F8527", Family::PIC18F, 0x1360, 49152, 1024, 64},
    {"PIC18F8585", Family::PIC18F, 0x0A40, 49152, 1024, 8},
    {"PIC18F85K22", Family::PIC18F, 0x5360, 32768, 1024, 0},
    {"PIC18F85K90", Family::PIC18F, 0x52A0, 32768, 1024, 0},
    {"PIC18F8620", Family::PIC18F, 0x0640, 65536, 1024, 8},
    {"PIC18F8621", Family::PIC18F, 0x0A80, 65536, 1024, 8},
    {"PIC18F8622", Family::PIC18F, 0x13A0, 65536, 1024, 64},
    {"PIC18F8627", Family::PIC18F, 0x13E0, 98304, 1024, 64},
    {"PIC18F8628", Family::PIC18F, 0x49E0, 98304, 1024, 64},
    {"PIC18F8680", Family::PIC18F, 0x0A00, 65536, 1024, 8},
    {"PIC18F86K22", Family::PIC18F, 0x5320, 65536, 1024, 0},
    {"PIC18F86K90", Family::PIC18F, 0x5260, 65536, 1024, 0},
    {"PIC18F8720", Family::PIC18F, 0x0600, 131072, 1024, 8},
    {"PIC18F8722", Family::PIC18F, 0x1420, 131072, 1024, 64},
    {"PIC18F8723", Family::PIC18F, 0x4420, 131072, 1024, 64},
    {"PIC18F87K22", Family::PIC18F, 0x51C0, 131072, 1024, 0},
    {"PIC18F87K90", Family::PIC18F, 0x5140, 131072, 1024, 0},
};

// How the PIC16 families want to be programmed, as the programming facts
// (pic16-programming.tsv) give them; chips not named here take the defaults:
// either power order, no chip erase, a bulk erase that needs no extra command.
const char* const kPic16ChipErase[] = {"PIC16F873A", "PIC16F874A", "PIC16F876A", "PIC16F877A",
                                       "PIC16F87", "PIC16F88"};
// Chips named here get vppFirst, so the simulated chip answers only when Vpp rose before Vdd.
// Every other PIC16 accepts either power order.
const char* const kPic16VppFirst[] = {"PIC16F630", "PIC16F676", "PIC16F631", "PIC16F636", "PIC16F639",
                                      "PIC16F677", "PIC16F684", "PIC16F685", "PIC16F687", "PIC16F688",
                                      "PIC16F689", "PIC16F690", "PIC16F882", "PIC16F883", "PIC16F884",
                                      "PIC16F886", "PIC16F887"};
// For chips named here a bulk erase is not finished until a begin-programming command follows it.
const char* const kPic16EraseNeedsBegin[] = {"PIC16F84A"};

// N is deduced from the array's own size, so the lists above carry no separate count and adding a
// name needs no other change.
template <std::size_t N>
bool Listed(const char* const (&names)[N], const std::string& name)
{
    // The match is linear and exact. A name spelled differently from its kChips row matches
    // nothing, and the flag silently stays false.
    for (const char* listed : names)
        if (name == listed)
            return true;
    // Reached for every name not in the list, including every PIC18F name.
    return false;
}

}  // namespace

// Fills spec from the first kChips row whose name equals name and returns true. With no match it
// returns false and leaves spec as it was. spec must point to a valid object, since it is written
// without a check.
bool LookupChip(const std::string& name, ChipSpec* spec)
{
    // An empty or unknown name falls through the whole table to the false return.
    for (const ChipRow& row : kChips) {
        if (name != row.name)
            continue;
        // Every ChipSpec field is assigned on a match, so a spec reused from an earlier lookup
        // carries nothing over.
        spec->name = row.name;
        spec->family = row.family;
        spec->deviceId = row.deviceId;
        spec->flashBytes = row.flashBytes;
        spec->eepromBytes = row.eepromBytes;
        spec->writeBlock = row.writeBlock;
        // The flags are checked for PIC18F rows too, but the lists hold only PIC16 names, so a
        // PIC18F chip always gets all three false. Tracing PIC16F84A gives deviceId 0x0560, 2048
        // flash bytes, 64 EEPROM bytes and writeBlock 0, with hasChipErase and vppFirst false and
        // eraseNeedsBegin true.
        spec->hasChipErase = Listed(kPic16ChipErase, spec->name);
        spec->vppFirst = Listed(kPic16VppFirst, spec->name);
        spec->eraseNeedsBegin = Listed(kPic16EraseNeedsBegin, spec->name);
        // No row found here gets an end command, so every such chip completes a programming cycle
        // without one.
        spec->endCommand = 0;
        // Stops at the first match, so a later row with the same name would never be reached.
        return true;
    }
    // The caller must test this result before using spec, which keeps whatever it held before the
    // call.
    return false;
}

}  // namespace tolvansim
