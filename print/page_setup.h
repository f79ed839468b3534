// ApplyPageSetup: hands paper, orientation, margins, rows per page, page
// numbers and zoom to the report's page settings. A report wider than the
// paper's printable width asks whether to print it scaled to the paper (OK)
// or to go back to the print dialog (Cancel).
#pragma once

#include <string>

#include "print/report_settings.h"

namespace ui {
class ReportTable;
}

namespace print {

inline constexpr char kTooWideQuestion[] =
    "列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！";

// W: total width of the report. True: go on to the preview. False: the
// user declined the scaling; the print dialog is shown again on its first
// tab and the busy state has ended.
bool ApplyPageSetup(ui::ReportTable& table, int totalWidth, const ReportSettings& settings);

}  // namespace print
