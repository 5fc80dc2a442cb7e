#include "pic16/Pic16HexImage.h"

#include "HexWriter.h"
#include "hexrecord.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kFlashBlockBytes = hexwriter::kBlockBytes;  // 8 words a record
constexpr std::size_t kEepromBlockBytes = hexwriter::kBlockBytes / Pic16HexImage::kEepromBytesPerWord;
constexpr std::size_t kConfigWordBytes = 2;
// A program word has 14 bits: the high byte of a word holds its top 6, and
// the chip keeps nothing above them.
constexpr std::uint8_t kWordHighByteMask = 0x3F;
// The map's flash stops at the ID words, or at the image's end.
constexpr std::uint32_t kFlashMapBytes = std::min(Pic16HexImage::kFlashLimit, kFlashImageBytes);
// Each EEPROM byte takes a word of the map.
constexpr std::uint32_t kEepromMapEnd =
    Pic16HexImage::kEepromBase + Pic16HexImage::kEepromBytesPerWord * kEepromImageBytes;

}  // namespace

void Pic16ScratchImages::CopyTo(const Pic16Images& target) const
{
    std::copy(flash.begin(), flash.end(), target.flash);
    std::copy(eeprom.begin(), eeprom.end(), target.eeprom);
}

Pic16HexImage::Pic16HexImage(const Pic16Images& images) : m_images(images) {}

std::uint32_t Pic16HexImage::FlashBytes() const
{
    return std::min({m_images.flashSize, kFlashLimit, kFlashImageBytes});
}

std::uint32_t Pic16HexImage::EepromBytes() const
{
    return std::min<std::uint32_t>(m_images.eepromSize, kEepromImageBytes);
}

void Pic16HexImage::Blank()
{
    BlankFlashImage(m_images.flash, kFlashImageBytes, kPic16BlankWord);
    BlankByteImage(m_images.eeprom, kEepromImageBytes);
}

HexLoadStatus Pic16HexImage::Load(HexLineReader& reader)
{
    m_found = HexFound();
    m_extent = HexExtent();
    return hexload::ReadRecords(reader, [this](std::uint32_t address, const CHexRecord& record) {
        StoreData(address, record);
    });
}

void Pic16HexImage::StoreData(std::uint32_t address, const CHexRecord& record)
{
    // Tested in this order; a record belongs to the region of its first
    // address. The regions of the map do not overlap.
    if (address < kFlashMapBytes) {
        StoreFlash(address, record);
    } else if (address >= kEepromBase && address < kEepromMapEnd) {
        StoreEeprom(address - kEepromBase, record);
    } else if (address == kConfigWordAddress && record.m_byteCount >= kConfigWordBytes) {
        // A configuration record without both bytes of the word is not taken.
        m_found.config = true;
        m_configWord = static_cast<std::uint16_t>(record.m_data[0] | (record.m_data[1] << 8));
    }
}

void Pic16HexImage::StoreFlash(std::uint32_t address, const CHexRecord& record)
{
    // The extent counts the whole map; only the chip's part is stored.
    hexload::ExtendDataEnd(&m_extent.flashEnd, address, record.m_byteCount, kFlashMapBytes);
    if (address >= FlashBytes())
        return;
    m_found.flash = true;
    const std::uint32_t count = std::min<std::uint32_t>(record.m_byteCount, FlashBytes() - address);
    std::memcpy(m_images.flash + address, record.m_data, count);
    // Bits above a word's 14 would show in the grid and in saved files,
    // and fail the verify of a write, though the chip cannot hold them.
    for (std::uint32_t a = address; a < address + count; ++a)
        if (a % 2 == 1)
            m_images.flash[a] &= kWordHighByteMask;
}

void Pic16HexImage::StoreEeprom(std::uint32_t offset, const CHexRecord& record)
{
    // The EEPROM byte is a word's low byte, at an even offset; the high bytes
    // are not kept. The extent counts the EEPROM bytes of the whole map.
    const std::uint32_t first = (offset + 1) / kEepromBytesPerWord;
    const std::uint32_t end = (offset + record.m_byteCount + 1) / kEepromBytesPerWord;
    hexload::ExtendDataEnd(&m_extent.eepromEnd, first, end - first, kEepromImageBytes);
    if (offset >= kEepromBytesPerWord * EepromBytes())
        return;
    m_found.eeprom = true;
    for (std::uint32_t i = 0; i < record.m_byteCount; ++i) {
        const std::uint32_t byteOffset = offset + i;
        if (byteOffset % kEepromBytesPerWord == 0 && byteOffset / kEepromBytesPerWord < EepromBytes())
            m_images.eeprom[byteOffset / kEepromBytesPerWord] = record.m_data[i];
    }
}

void Pic16HexImage::Write(HexOutput& output, const HexSaveChoice& choice, const std::uint16_t* configWord) const
{
    if (choice.flash) {
        for (std::uint32_t a = 0; a < FlashBytes(); a += kFlashBlockBytes)
            if (!IsBlankFlashBlock(m_images.flash + a, kFlashBlockBytes, kPic16BlankWord))
                output.WriteLine(hexwriter::FormatDataRecord(static_cast<std::uint16_t>(a), m_images.flash + a,
                                                             kFlashBlockBytes));
    }
    if (choice.eeprom) {
        for (std::uint32_t e = 0; e < EepromBytes(); e += kEepromBlockBytes) {
            const std::uint8_t* block = m_images.eeprom + e;
            if (std::all_of(block, block + kEepromBlockBytes, [](std::uint8_t b) { return b == kBlankByte; }))
                continue;
            // Each EEPROM byte as the low byte of a word whose high byte is 0.
            std::uint8_t words[hexwriter::kBlockBytes] = {};
            for (std::size_t i = 0; i < kEepromBlockBytes; ++i)
                words[kEepromBytesPerWord * i] = block[i];
            output.WriteLine(hexwriter::FormatDataRecord(
                static_cast<std::uint16_t>(kEepromBase + kEepromBytesPerWord * e), words, sizeof words));
        }
    }
    if (choice.config && configWord != nullptr) {
        const std::uint8_t bytes[kConfigWordBytes] = {static_cast<std::uint8_t>(*configWord & 0xFF),
                                                      static_cast<std::uint8_t>(*configWord >> 8)};
        output.WriteLine(
            hexwriter::FormatDataRecord(static_cast<std::uint16_t>(kConfigWordAddress), bytes, kConfigWordBytes));
    }
    output.WriteLine(hexwriter::FormatEndRecord());
}

std::string Pic16HexImage::Save(const HexSaveChoice& choice, const std::uint16_t* configWord) const
{
    HexTextWriter text;
    Write(text, choice, configWord);
    return text.Text();
}

bool Pic16HexImage::SaveFile(const wxString& path, const HexSaveChoice& choice,
                             const std::uint16_t* configWord) const
{
    HexFileWriter file;
    if (!file.Open(path))
        return false;
    Write(file, choice, configWord);
    return file.Close();
}
