// Task word bits both programs' device commands hand to the task engine;
// each program adds the bits only its own engine knows.
#pragma once

constexpr int TASK_READ_FLASH = 0x0001;
constexpr int TASK_READ_EEPROM = 0x0002;
constexpr int TASK_READ_CONFIG = 0x0004;
constexpr int TASK_WRITE_FLASH = 0x0020;
constexpr int TASK_WRITE_EEPROM = 0x0040;
constexpr int TASK_WRITE_CONFIG = 0x0080;
