#include "ProgressDlg.h"

void ProgressDlg::WxTimer1Timer(wxTimerEvent&) {}
