#include "Pic18HexImage.h"

#include "HexWriter.h"
#include "LumtrakFrm.h"
#include "hexrecord.h"

#include <wx/file.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr std::uint32_t kSegmentShift = 16;
constexpr std::uint16_t kEepromUpper = Pic18HexImage::kEepromBase >> kSegmentShift;
constexpr std::uint16_t kConfigUpper = Pic18HexImage::kConfigBase >> kSegmentShift;

void AppendLine(std::string& text, const std::string& line)
{
    text += line;
    text += kLineEnd;
}

}  // namespace

Pic18HexImage::Pic18HexImage(const Pic18Images& images) : m_images(images) {}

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
    std::memset(m_images.flash, kBlankByte, FlashBytes());
    std::memset(m_images.eeprom, kBlankByte, EepromBytes());
    std::memset(m_images.config, kBlankByte, kConfigBytes);
    std::memset(m_images.configWrite, 0, kConfigBytes);
}

HexLoadStatus Pic18HexImage::Load(HexLineReader& reader)
{
    m_found = HexFound();
    return hexload::ReadRecords(reader, [this](std::uint32_t address, const CHexRecord& record) {
        StoreData(address, record);
    });
}

void Pic18HexImage::StoreData(std::uint32_t address, const CHexRecord& record)
{
    struct Region
    {
        std::uint32_t base;
        std::uint32_t bytes;
        std::uint8_t* image;
        std::uint8_t* writeFlags;
        bool* found;
    };
    // Tested in this order; a record belongs to the region of its first
    // address, and bytes past that region's end are dropped.
    const Region regions[] = {
        {0, FlashBytes(), m_images.flash, nullptr, &m_found.flash},
        {kEepromBase, EepromBytes(), m_images.eeprom, nullptr, &m_found.eeprom},
        {kConfigBase, kConfigBytes, m_images.config, m_images.configWrite, &m_found.config},
    };
    for (const Region& region : regions) {
        if (address < region.base || address - region.base >= region.bytes)
            continue;
        const std::uint32_t offset = address - region.base;
        const std::uint32_t count = std::min<std::uint32_t>(record.m_byteCount, region.bytes - offset);
        *region.found = true;
        std::memcpy(region.image + offset, record.m_data, count);
        if (region.writeFlags != nullptr)
            std::memset(region.writeFlags + offset, 1, count);
        return;
    }
}

bool Pic18HexImage::IsBlankBlock(const std::uint8_t* block)
{
    return std::all_of(block, block + kBlockBytes, [](std::uint8_t b) { return b == kBlankByte; });
}

void Pic18HexImage::AppendBlocks(std::string& text, const std::uint8_t* image, std::uint32_t bytes,
                                 bool withUpperAddress) const
{
    std::uint32_t upper = 0;
    for (std::uint32_t a = 0; a < bytes; a += kBlockBytes) {
        const std::uint8_t* block = image + a;
        if (IsBlankBlock(block))
            continue;
        if (withUpperAddress && (a >> kSegmentShift) != upper) {
            upper = a >> kSegmentShift;
            AppendLine(text, hexwriter::FormatExtendedLinearAddress(static_cast<std::uint16_t>(upper)));
        }
        AppendLine(text, hexwriter::FormatDataRecord(static_cast<std::uint16_t>(a & 0xFFFF), block,
                                                     kBlockBytes));
    }
}

std::string Pic18HexImage::Save(const HexSaveChoice& choice) const
{
    std::string text;
    if (choice.flash)
        AppendBlocks(text, m_images.flash, FlashBytes(), true);
    if (choice.eeprom) {
        AppendLine(text, hexwriter::FormatExtendedLinearAddress(kEepromUpper));
        AppendBlocks(text, m_images.eeprom, EepromBytes(), false);
    }
    if (choice.config) {
        AppendLine(text, hexwriter::FormatExtendedLinearAddress(kConfigUpper));
        for (unsigned i = 0; i < kConfigBytes; ++i)
            if (m_images.configWrite[i])
                AppendLine(text, hexwriter::FormatDataRecord(static_cast<std::uint16_t>(i),
                                                             &m_images.config[i], 1));
    }
    AppendLine(text, hexwriter::FormatEndRecord());
    return text;
}

bool Pic18HexImage::SaveFile(const wxString& path, const HexSaveChoice& choice) const
{
    const std::string text = Save(choice);
    wxLogNull quiet;  // the caller reports a failure in its own words
    wxFile file;
    if (!file.Open(path, wxFile::write))
        return false;
    const bool written = file.Write(text.data(), text.size()) == text.size();
    return file.Close() && written;
}
