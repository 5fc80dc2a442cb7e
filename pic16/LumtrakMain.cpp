// Entry point of Lumtrak, the PIC16 programmer.
#include "pic16/LumtrakApp.h"

wxIMPLEMENT_APP(LumtrakFrmApp);
