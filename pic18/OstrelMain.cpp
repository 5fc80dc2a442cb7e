// Entry point of Ostrel, the PIC18F programmer.
#include "pic18/LumtrakApp.h"

wxIMPLEMENT_APP(LumtrakFrmApp);
