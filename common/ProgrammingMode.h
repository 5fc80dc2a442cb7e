// How the chip is connected to the programmer: on the ICSP header or in the
// ZIF socket. Kept in the registry and handed to every task.
#pragma once

enum ProgrammingMode { MODE_ICSP = 0, MODE_ZIF = 1 };
