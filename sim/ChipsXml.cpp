// Finds a chip in a program's chips.xml, so that an interactive run can put
// any chip of the program's list into the simulated socket. A few lines of
// plain text scanning: the simulator does not depend on the toolkit.
#include "TolvanSim.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tolvansim {
namespace {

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

// The text of the first <tag>...</tag> or <tag attributes>...</tag> inside
// the element (the PIC16 list gives FLASH and EEPROM an erasemode); false
// when absent.
bool ElementText(const std::string& element, const std::string& tag, std::string* text)
{
    const std::string open = "<" + tag;
    std::size_t start = element.find(open);
    while (start != std::string::npos && element.find_first_of("> \t\r\n", start + open.size()) !=
                                             start + open.size())
        start = element.find(open, start + 1);  // a longer name that begins with the tag
    if (start == std::string::npos)
        return false;
    const std::size_t close = element.find('>', start + open.size());
    if (close == std::string::npos)
        return false;
    const std::size_t from = close + 1;
    const std::size_t end = element.find("</" + tag + ">", from);
    if (end == std::string::npos)
        return false;
    *text = element.substr(from, end - from);
    return true;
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
    current.family = Family::PIC18F;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t start = xml.find("<CHIP>", pos);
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
            current.deviceId = static_cast<std::uint16_t>(Number(text, 16) << 5);
        if (current.name == name) {
            *spec = current;
            return true;
        }
    }
}

}  // namespace tolvansim
