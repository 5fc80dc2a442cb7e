// The PIC16 program's application object: the shared start-up, making the
// PIC16 main window.
#pragma once

#include "ProgrammerApp.h"
#include "pic16/LumtrakFrm.h"

using LumtrakFrmApp = ProgrammerApp<LumtrakFrm>;
