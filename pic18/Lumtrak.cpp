#include "Lumtrak.h"

CLumtrak::CLumtrak() : m_handle(nullptr), m_product{}, m_connected(0) {}
CLumtrak::~CLumtrak() {}
int CLumtrak::Open() { return 0; }
int CLumtrak::TestConnection() { return 0; }
void CLumtrak::Close() {}
int CLumtrak::Start(int) { return 0; }
int CLumtrak::End() { return 0; }
std::uint8_t CLumtrak::Read(std::uint8_t) { return 0; }
int CLumtrak::Write(std::uint8_t, std::uint16_t) { return 0; }
std::uint8_t CLumtrak::ReadMemory(std::uint32_t) { return 0; }
unsigned CLumtrak::ReadSignature() { return 0; }
int CLumtrak::SetBufferSize(int) { return 0; }
int CLumtrak::WriteBuffer(const std::uint8_t*, int) { return 0; }
int CLumtrak::ReadBuffer(std::uint8_t*) { return 0; }
int CLumtrak::ResetBuffer() { return 0; }
int CLumtrak::WriteFlash(int) { return 0; }
int CLumtrak::ChipErase() { return 0; }
int CLumtrak::ReadFlash(unsigned) { return 0; }
int CLumtrak::WriteEEPROM(unsigned, int) { return 0; }
int CLumtrak::ReadEEPROM(unsigned, int) { return 0; }
int CLumtrak::WriteConfig() { return 0; }
int CLumtrak::EraseConfig() { return 0; }
