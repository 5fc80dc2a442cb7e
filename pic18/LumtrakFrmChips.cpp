#include "LumtrakFrm.h"

bool LumtrakFrm::ReadChips() { return false; }
