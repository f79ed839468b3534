// The 打印预览 button of PrintSetupWindow: check the dialog's entries, save
// or clear the saved settings, collect ReportSettings and hand them to the
// report generation. Reads the open dialog (CurrentPrintSetupDialog(),
// print_setup_window.h).
#pragma once

namespace print {

void RunPreviewCommand();

}  // namespace print
