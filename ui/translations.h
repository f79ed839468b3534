// Chinese for Qt's own texts (OK/Cancel, the file, print and preview dialogs,
// the calendar's tips). Installed only on the application object the module
// created itself; a host that brought its own keeps its language.
#pragma once

namespace ui {

// Loads Qt's zh_CN translations into the running application and makes
// Chinese the default locale. False (with a line on standard error) when the
// translation files are not found; the dialogs then stay in English.
bool InstallChineseTranslations();

}  // namespace ui
