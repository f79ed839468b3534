// Qt's own texts in Chinese when the module creates the application; this
// suite starts without one, as a host that is no Qt program does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "ui/application.h"

namespace {

TEST(Translations, TheApplicationTheModuleCreatesSpeaksChinese) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  ASSERT_TRUE(ui::EnsureApplication());
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QString("确定"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString("取消"));
  EXPECT_EQ(QLocale().language(), QLocale::Chinese);
}

}  // namespace
