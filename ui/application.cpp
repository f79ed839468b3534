#include "ui/application.h"

#include <QApplication>
#include <QFontInfo>

#include <cstdio>
#include <cstdlib>

#include "ui/translations.h"

namespace ui {

namespace {

bool DisplayReachable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_UNIX)
  if (std::getenv("QT_QPA_PLATFORM")) return true;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
#else
  return true;
#endif
}

}  // namespace

bool EnsureApplication() {
  if (QCoreApplication* existing = QCoreApplication::instance()) {
    if (qobject_cast<QApplication*>(existing)) return true;
    std::fputs("stocktake: the process has a Qt application object without widgets; "
               "the window cannot open\n", stderr);
    return false;
  }
  if (!DisplayReachable()) {
    std::fputs("stocktake: no display (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM); "
               "the window cannot open\n", stderr);
    return false;
  }
  // QApplication keeps argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "stocktake";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends: Qt objects of the host may still refer to it.
  new QApplication(argc, argv);
  // The application is ours, so its language is too.
  InstallChineseTranslations();
  return true;
}

void ProcessEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace ui

namespace ui {

double ListFontPointSize() {
  const QFont font = QApplication::font("QTreeWidget");
  return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

}  // namespace ui
