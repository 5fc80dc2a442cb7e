// Finds a chip in a program's chips.xml, so that an interactive run can put
// any chip of the program's list into the simulated socket. A few lines of
// plain text scanning: the simulator does not depend on the toolkit.
#include "TolvanSim.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tolvansim {
namespace {

// Both programs' lists give the device id without its five revision bits.
constexpr unsigned kRevisionBits = 5;

std::string WithoutComments(std::string text)
{
    for (;;) {
        const std::size_t start = text.find("<!--");
        if (start == std::string::npos)
            return text;
        const std::size_t end = text.find("-->", start + 4);
        text.erase(start, end == std::string::npos ? std::string::npos : end + 3 - start);
    }
}

// The position just past the opening tag of the first <tag> or <tag ...>
// at or after `from`; npos when there is none.
std::size_t OpeningTagEnd(const std::string& xml, const std::string& tag, std::size_t from)
{
    const std::string open = "<" + tag;
    for (std::size_t start = xml.find(open, from); start != std::string::npos;
         start = xml.find(open, start + 1)) {
        const std::size_t after = start + open.size();
        if (after >= xml.size())
            return std::string::npos;
        const char next = xml[after];
        if (next != '>' && next != ' ' && next != '\t' && next != '\r' && next != '\n')
            continue;  // a longer name that starts the same
        const std::size_t close = xml.find('>', after);
        return close == std::string::npos ? close : close + 1;
    }
    return std::string::npos;
}

// The text of the first <tag>...</tag> inside the element; false when absent.
bool ElementText(const std::string& element, const std::string& tag, std::string* text)
{
    const std::size_t from = OpeningTagEnd(element, tag, 0);
    if (from == std::string::npos)
        return false;
    const std::size_t end = element.find("</" + tag + ">", from);
    if (end == std::string::npos)
        return false;
    *text = element.substr(from, end - from);
    return true;
}

// Elements only a PIC16 chip list has.
bool IsPic16List(const std::string& xml)
{
    for (const char* tag : {"BPOCMD", "ENDPCMD", "TPROG", "VPPFIRST", "ENDPROG", "CHIPERASE", "ERASEEXTRA"})
        if (OpeningTagEnd(xml, tag, 0) != std::string::npos)
            return true;
    return false;
}

bool Flag(const std::string& text)
{
    return text == "YES";
}

unsigned long Number(const std::string& text, int base)
{
    return std::strtoul(text.c_str(), nullptr, base);
}

}  // namespace

bool LookupChipInChipsXml(const std::string& path, const std::string& name, ChipSpec* spec)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::stringstream content;
    content << file.rdbuf();
    const std::string xml = WithoutComments(content.str());

    // Like the programs' reader, a CHIP that leaves an element out keeps the
    // value of the CHIP before it.
    ChipSpec current;
    current.family = IsPic16List(xml) ? Family::PIC16 : Family::PIC18F;
    bool endProg = false;
    std::uint8_t endCommand = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t start = OpeningTagEnd(xml, "CHIP", pos);
        if (start == std::string::npos)
            return false;
        const std::size_t end = xml.find("</CHIP>", start);
        if (end == std::string::npos)
            return false;
        const std::string chip = xml.substr(start, end - start);
        pos = end;

        std::string text;
        if (ElementText(chip, "NAME", &text))
            current.name = text;
        if (ElementText(chip, "FLASH", &text))
            current.flashBytes = static_cast<std::uint32_t>(Number(text, 10));
        if (ElementText(chip, "EEPROM", &text))
            current.eepromBytes = static_cast<std::uint32_t>(Number(text, 10));
        if (ElementText(chip, "BUFFER", &text))
            current.writeBlock = static_cast<std::uint32_t>(Number(text, 10));
        if (ElementText(chip, "DEVID", &text))
            current.deviceId = static_cast<std::uint16_t>(Number(text, 16) << kRevisionBits);
        if (ElementText(chip, "VPPFIRST", &text))
            current.vppFirst = Flag(text);
        if (ElementText(chip, "CHIPERASE", &text))
            current.hasChipErase = Flag(text);
        if (ElementText(chip, "ERASEEXTRA", &text))
            current.eraseNeedsBegin = Flag(text);
        if (ElementText(chip, "ENDPROG", &text))
            endProg = Flag(text);
        if (ElementText(chip, "ENDPCMD", &text))
            endCommand = static_cast<std::uint8_t>(Number(text, 2));
        // A chip whose record sends the end-programming command needs it.
        current.endCommand = endProg ? endCommand : 0;
        if (current.name == name) {
            *spec = current;
            return true;
        }
    }
}

}  // namespace tolvansim
