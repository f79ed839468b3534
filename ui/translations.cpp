#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace ui {

bool InstallChineseTranslations() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  QLocale::setDefault(chinese);
  // Qt's own folder first; beside the program for a build that ships its own.
  const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
  // Lives as long as the application: Qt keeps using it for every text.
  auto* translator = new QTranslator(app);
  for (const QString& folder : folders) {
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
      return true;
    }
  }
  delete translator;
  std::fputs("stocktake: Qt's Chinese translations (qtbase_zh_CN.qm) were not found; "
             "Qt's dialogs stay in English\n", stderr);
  return false;
}

}  // namespace ui
