// Entry point of Ostrel, the PIC18F programmer.
#include "LumtrakApp.h"

wxIMPLEMENT_APP(LumtrakFrmApp);
