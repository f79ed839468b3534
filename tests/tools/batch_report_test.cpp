// The batch report in the test's own process: it draws its PDF with no
// window and no dialog at all, and takes the saved settings' choices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/batch_report.h"

namespace {

TEST(BatchReport, WritesThePdfWithoutAnyWidget) {
  QTemporaryDir dir;
  setenv("STOCKTAKE_SETTINGS_DIR", dir.path().toUtf8().constData(), 1);
  tools::ResultTable table;
  table.titles = {"货位编号", "货位名称", "入库数量", "出库数量", "当前库存"};
  table.widths = {80, 120, 70, 70, 70};
  table.rows = {{{"HW01"}, {"一号库"}, {"265", true}, {"36", true}, {"229", true}}};
  const std::string pdf = dir.path().toStdString() + "/report.pdf";
  const platform::Status written = tools::WriteReport(table, pdf);
  ASSERT_TRUE(written.ok()) << written.error().message;
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  ASSERT_NE(qApp, nullptr);
  EXPECT_TRUE(QApplication::allWidgets().isEmpty());
}

}  // namespace
