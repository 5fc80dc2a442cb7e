/*
 * Maps HEX records onto the flash, EEPROM and configuration images by address, and writes those
 * images back out as HEX lines. A load first blanks the images; Load then sends each data record
 * through StoreData to the region holding its first address, recording what was found and how far
 * the data reaches. Write emits flash blocks, then EEPROM and configuration, each after its own
 * extended linear address record, and finally the end record. Pic18ScratchImages gives a load
 * separate images, which CopyTo copies over the window's only after the load succeeds.
 */
#include "pic18/Pic18HexImage.h"

#include "HexWriter.h"
#include "hexrecord.h"

#include <algorithm>
#include <cstring>

namespace {

// These are the upper address parts written in the extended linear address record that comes
// before the EEPROM and configuration data.
constexpr std::uint16_t kEepromUpper = Pic18HexImage::kEepromBase >> hexrecord::kSegmentShift;
constexpr std::uint16_t kConfigUpper = Pic18HexImage::kConfigBase >> hexrecord::kSegmentShift;
// The writer reads whole blocks: a chip size that is no multiple of a block
// still stays inside the images.
static_assert(kFlashImageBytes % hexwriter::kBlockBytes == 0 &&
                  kEepromImageBytes % hexwriter::kBlockBytes == 0,
              "images hold whole blocks");

}  // namespace

// The view points into this object's vectors, so it is usable only while the object lives.
Pic18Images Pic18ScratchImages::View(unsigned flashSize, unsigned eepromSize)
{
    return {flash.data(), eeprom.data(), config.data(), configWrite.data(), flashSize, eepromSize};
}

// Copies the whole images, not just the chip's part, so the blank tail left by Blank also replaces
// what the window held. Each target must hold at least as many bytes as its vector.
void Pic18ScratchImages::CopyTo(const Pic18Images& target) const
{
    std::copy(flash.begin(), flash.end(), target.flash);
    std::copy(eeprom.begin(), eeprom.end(), target.eeprom);
    std::copy(config.begin(), config.end(), target.config);
    std::copy(configWrite.begin(), configWrite.end(), target.configWrite);
}

Pic18HexImage::Pic18HexImage(const Pic18Images& images) : m_images(images) {}

// This caps the chip's size at the image. A chip record larger than kFlashImageBytes yields
// kFlashImageBytes, and a smaller one yields its own size.
std::uint32_t Pic18HexImage::FlashBytes() const
{
    return std::min<std::uint32_t>(m_images.flashSize, kFlashImageBytes);
}

std::uint32_t Pic18HexImage::EepromBytes() const
{
    return std::min<std::uint32_t>(m_images.eepromSize, kEepromImageBytes);
}

void Pic18HexImage::Blank()
{
    BlankFlashImage(m_images.flash, kFlashImageBytes, kPic18BlankWord);
    BlankByteImage(m_images.eeprom, kEepromImageBytes);
    BlankByteImage(m_images.config, kConfigBytes);
    std::memset(m_images.configWrite, 0, kConfigBytes);
}

HexLoadStatus Pic18HexImage::Load(HexLineReader& reader)
{
    // Clearing the found flags and the extent first means a second load on the same object reports
    // only its own records.
    m_found = HexFound();
    m_extent = HexExtent();
    return hexload::ReadRecords(reader, [this](std::uint32_t address, const CHexRecord& record) {
        StoreData(address, record);
    });
}

void Pic18HexImage::StoreData(std::uint32_t address, const CHexRecord& record)
{
    struct Region
    {
        std::uint32_t base;
        std::uint32_t bytes;       // the chip's part
        std::uint32_t imageBytes;  // the whole image
        std::uint8_t* image;
        std::uint8_t* writeFlags;
        bool* found;
        std::uint32_t* extentEnd;  // null for the configuration bytes, which every chip has
    };
    // Tested in this order; a record belongs to the region of its first
    // address, and bytes past that region's end are dropped. The extent
    // counts what the map places in the whole image, whatever the chip.
    const Region regions[] = {
        {0, FlashBytes(), kFlashImageBytes, m_images.flash, nullptr, &m_found.flash, &m_extent.flashEnd},
        {kEepromBase, EepromBytes(), kEepromImageBytes, m_images.eeprom, nullptr, &m_found.eeprom,
         &m_extent.eepromEnd},
        {kConfigBase, kConfigBytes, kConfigBytes, m_images.config, m_images.configWrite, &m_found.config, nullptr},
    };
    for (const Region& region : regions) {
        // Checking address >= base first keeps the subtraction from wrapping. Example: address
        // 0xF00010 misses flash, then falls in EEPROM at offset 0x10.
        if (address < region.base || address - region.base >= region.imageBytes)
            continue;
        const std::uint32_t offset = address - region.base;
        // The extent grows before the chip bound is checked, so data past the chip's size still
        // counts in it.
        if (region.extentEnd != nullptr)
            hexload::ExtendDataEnd(region.extentEnd, offset, record.m_byteCount, region.imageBytes);
        // A record starting beyond the chip's part stores nothing, and the search ends at the
        // first matching region.
        if (offset >= region.bytes)
            return;
        // Example: with 0x8000 bytes, a 16-byte record at offset 0x7FF8 copies only 8 bytes.
        const std::uint32_t count = std::min<std::uint32_t>(record.m_byteCount, region.bytes - offset);
        *region.found = true;
        std::memcpy(region.image + offset, record.m_data, count);
        // Only the configuration region has write flags. Each stored byte is flagged so that a
        // save or Write Config includes it.
        if (region.writeFlags != nullptr)
            std::memset(region.writeFlags + offset, 1, count);
        return;
    }
}

void Pic18HexImage::Write(HexOutput& output, const HexSaveChoice& choice) const
{
    // No extended address record precedes flash, so its lines rely on the upper address being 0 at
    // the start of a HEX file.
    if (choice.flash)
        hexwriter::WriteBlocks(output, m_images.flash, FlashBytes());
    if (choice.eeprom) {
        output.WriteLine(hexwriter::FormatExtendedLinearAddress(kEepromUpper));
        hexwriter::WriteBlocks(output, m_images.eeprom, EepromBytes());
    }
    if (choice.config) {
        output.WriteLine(hexwriter::FormatExtendedLinearAddress(kConfigUpper));
        // Each flagged configuration byte becomes a one-byte data record at offset i within the
        // configuration segment.
        for (unsigned i = 0; i < kConfigBytes; ++i)
            if (m_images.configWrite[i])
                output.WriteLine(hexwriter::FormatDataRecord(static_cast<std::uint16_t>(i),
                                                             &m_images.config[i], 1));
    }
    // The end record is written even when nothing was chosen.
    output.WriteLine(hexwriter::FormatEndRecord());
}

std::string Pic18HexImage::Save(const HexSaveChoice& choice) const
{
    HexTextWriter text;
    Write(text, choice);
    return text.Text();
}

bool Pic18HexImage::SaveFile(const wxString& path, const HexSaveChoice& choice) const
{
    HexFileWriter file;
    if (!file.Open(path))
        return false;
    Write(file, choice);
    // Close's result tells whether every line reached the file.
    return file.Close();
}
