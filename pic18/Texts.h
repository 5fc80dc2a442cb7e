// Every text the PIC18F program shows or logs, in one place, so that the code
// and the tests use the same words. The texts of the components both programs
// share are in common/CommonTexts.h.
#pragma once

namespace texts {

// --- Main window, poll and registry ---

// --- USB programmer link ---

// --- Chip list ---

// --- Memory views ---

// --- Progress dialog and task engine ---

// --- Device, mode and help commands ---

// --- HEX load and save ---

}  // namespace texts
