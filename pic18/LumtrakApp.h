// The PIC18F program's application object: the shared start-up, making the
// PIC18F main window.
#pragma once

#include "pic18/LumtrakFrm.h"
#include "ProgrammerApp.h"

using LumtrakFrmApp = ProgrammerApp<LumtrakFrm>;
