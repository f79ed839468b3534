// PrintSetupWindow's persisted controls and PrintSettings (print_settings.h):
// reading the record from the controls, restoring it into them (when the
// dialog opens, with the colour-scheme handlers it runs), and the saving
// routine of the preview command.
#pragma once

#include "print/print_settings.h"

namespace print {

struct PrintSetupDialog;

PrintSettings SettingsFromDialog(const PrintSetupDialog& dialog);
void RestoreSettings(PrintSetupDialog& dialog, const PrintSettings& settings);

// 保存配置 ticked: writes ID 1 and every value from the controls; unticked:
// writes only ID 0. A store that cannot be written is reported in a warning
// box; the result says whether the write went through (the preview goes on
// either way).
bool SaveDialogSettings(const PrintSetupDialog& dialog);

}  // namespace print
