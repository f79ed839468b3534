// From StocktakeWindow on the sample database to the report: a by-time
// statistic, the print dialog with a title, header, footer, computed column,
// totals and page numbers, 打印预览, and the report written as a PDF.
// Set REPORT_E2E_DIR to keep the PDF for a look (pdftoppm -png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "hostkit/state/hostkit_state.h"
#include "module/module_globals.h"
#include "platform/settings_store.h"
#include "print/busy_window.h"
#include "print/print_setup_dialog.h"
#include "print/print_setup_window.h"
#include "print/preview_report_settings.h"
#include "print/print_state.h"
#include "report/report_builder.h"
#include "report/report_pagination.h"
#include "report/report_table.h"
#include "stocktake/as_of_choice.h"
#include "stocktake/result_list_tools.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "tests/support/list_report_source.h"
#include "tests/support/pdf_words.h"
#include "ui/widgets/check_box.h"
#include "ui/report/report_output.h"
#include "ui/report/report_preview.h"
#include "ui/report/report_text_width.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/push_button.h"
#include "ui/widgets/window_handles.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

class ReportEndToEnd : public SampleWindowFixture {
 protected:
  void TearDown() override {
    ClosePreviewAndDialog();
    print::CloseBusyWindow();
    QApplication::processEvents();
    SampleWindowFixture::TearDown();
  }

  static void ClosePreviewAndDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8(ui::kPreviewCaption)) w->close();
    print::ClosePrintSetup();
    QApplication::processEvents();
  }

  // 打印 on the window's result: its print dialog, or null when none opened.
  print::PrintSetupDialog* OpenPrintDialog() {
    Click(kPrintButton);
    return print::CurrentPrintSetupDialog();
  }

  // 打印预览 from the dialog, with no message on the way: the report the
  // preview shows, or null when none opened.
  const report::ReportTable* Preview(print::PrintSetupDialog& d) {
    boxes.clear();
    d.preview->click();
    for (const auto& box : boxes) ADD_FAILURE() << box.text;
    const print::BusyWindow* busy = print::CurrentBusyWindow();
    return busy ? &busy->dataSource.table() : nullptr;
  }

  // Fills FormulaWindow once it is up, from the event loop that shows it.
  static void AddComputedColumn(print::PrintSetupDialog& d, const std::string& title,
                                const std::string& formula) {
    QTimer::singleShot(0, [title, formula] {
      ui::Window* w = ui::Window::FromHandle(ui::FindTopLevelWindowByCaption("公式设置"));
      ASSERT_NE(w, nullptr);
      w->find<ui::EditBox>("新列名编辑框")->setText(title);
      w->find<ui::EditBox>("公式编辑框")->setText(formula);
      w->find<ui::PushButton>("确定")->click();
      if (w->isOpen()) w->close();
    });
    d.addComputedColumn->click();
  }
};

// The report says what the list shows under its title, on every page, the
// whole result or the page shown alike; unticked, it says nothing and the
// choice is kept.
TEST_F(ReportEndToEnd, TheLineUnderTheTitleSaysWhatTheListShows) {
  OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
  ChooseCategory(1);  // by location
  hostkit::SetAnswer("外部接口_添加人员", "1,4");
  Click(kSelectButton);
  stocktake::SetAsOfDate(window(), {2024, 3, 31});
  window().find<ui::CheckBox>(kAsOfBox)->click();
  Click(kRunButton);
  ASSERT_EQ(ListCells().size(), 2u);
  const std::string line = "按货位显示　截至 2024-03-31　货位：HW01 一号库、HW04 原料区";

  QTemporaryDir dir;
  for (const bool currentPage : {false, true}) {
    print::PrintSetupDialog* d = OpenPrintDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->subjectLine->isChecked());
    d->title->setText("库存盘点表");
    d->header->setText("仓库一|2024年一季度");
    d->rowsPerPage->setText("1");  // a page per row: the line heads each one
    d->selectAllPrintColumns->click();
    d->currentPageOnly->setChecked(currentPage);
    const report::ReportTable* previewed = Preview(*d);
    ASSERT_NE(previewed, nullptr);
    const report::ReportTable& t = *previewed;
    EXPECT_EQ(t.subtitle().text, line) << currentPage;
    EXPECT_EQ(t.text(1, 1), "库存盘点表");
    EXPECT_EQ(t.text(3, 1), "货位编号") << "the rows keep their places";

    const std::string pdf = (dir.path() + "/subject.pdf").toStdString();
    ASSERT_TRUE(ui::WriteReportPdf(t, pdf).ok());
    const testsupport::PdfWords words = testsupport::ReadPdfWords(pdf);
    ASSERT_EQ(words.pages, 2);
    for (int page = 0; page < words.pages; ++page) {
      auto find = [&](const std::string& text) {
        const auto w = std::find_if(words.words.begin(), words.words.end(), [&](const testsupport::PdfWord& x) {
          return x.page == page && x.text == text;
        });
        return w == words.words.end() ? nullptr : &*w;
      };
      const auto *title = find("库存盘点表"), *first = find("按货位显示"), *day = find("2024-03-31"),
                 *header = find("仓库一");
      ASSERT_TRUE(title && first && day && header) << page;
      EXPECT_GT(first->yMin, title->yMax) << page;
      EXPECT_LT(first->yMax, header->yMin) << page;
      EXPECT_NEAR(day->yMin, first->yMin, 0.5) << page;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8(ui::kPreviewCaption)) w->close();
    QApplication::processEvents();
  }

  print::PrintSetupDialog* d = OpenPrintDialog();
  ASSERT_NE(d, nullptr);
  d->subjectLine->click();
  d->selectAllPrintColumns->click();
  d->preview->click();
  ASSERT_NE(print::CurrentBusyWindow(), nullptr);
  EXPECT_EQ(print::CurrentBusyWindow()->dataSource.table().subtitle().text, "");
  EXPECT_EQ(platform::LoadSettings().Text("不注明统计范围"), "真");
}

TEST_F(ReportEndToEnd, StatisticToPrintedReport) {
  OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
  SetDates(2024, 1, 1, 2024, 6, 30);
  Click(kRunButton);
  const Cells shown = ListCells();
  ASSERT_GT(shown.size(), 10u);

  print::PrintSetupDialog* dialog = OpenPrintDialog();
  ASSERT_NE(dialog, nullptr);
  print::PrintSetupDialog& d = *dialog;
  d.title->setText("库存盘点表");
  d.header->setText("左|中|右");
  d.footer->setText("制表人：|审核人：");
  d.remark->setText("本表由盘点模块生成。");
  d.pageNumberPosition->setSelectedIndex(5);  // 下中
  d.rowsPerPage->setText("12");
  d.selectAllPrintColumns->click();
  d.printColumns->setChecked(0, false);  // not the date
  d.serialNumbers->setChecked(true);
  d.centred->setChecked(true);
  d.currentPageOnly->setChecked(true);  // the page the list shows
  d.builtInColours->click();
  AddComputedColumn(d, "差额", "[入库数量]-[出库数量]");
  ASSERT_EQ(d.state->customColumns.size(), 2u);
  d.statistics->click();
  d.tabs->chooseAsUser(2);
  for (const char* title : {"入库数量", "出库数量", "差额"}) {
    d.statisticColumns->setChecked(d.statisticColumns->findExact(title), true);
  }
  const report::ReportTable* previewed = Preview(d);

  ASSERT_NE(ui::FindTopLevelWindowByCaption("打印预览"), 0);
  ASSERT_NE(previewed, nullptr);
  const report::ReportTable& t = *previewed;
  const int n = static_cast<int>(shown.size());

  // Serial, goods number, name, in, out, stock, difference.
  ASSERT_EQ(t.columnCount(), 7);
  EXPECT_EQ(t.text(1, 1), "库存盘点表");
  EXPECT_EQ(t.text(3, 7), "差额");
  // Every list row in order; the difference equals the list's stock column.
  // Footers stand after every 12 data rows.
  int row = 4;
  double in = 0;
  for (int r = 0; r < n; ++r, ++row) {
    if (r > 0 && r % 12 == 0) {
      EXPECT_EQ(t.cell(row, 1).format.lineStyle, report::kLineFreeStanding) << row;
      ++row;
    }
    EXPECT_EQ(t.text(row, 1), std::to_string(r + 1));
    EXPECT_EQ(t.text(row, 2), shown[r][1]);
    EXPECT_EQ(t.text(row, 7), shown[r][5] + ".00") << row;
    in += std::stod(shown[r][3]);
  }
  if (n % 12 == 0) ++row;  // the footer before the totals row
  EXPECT_EQ(t.text(row, 1), "统计");
  EXPECT_EQ(std::stod(t.text(row, 4)), in);
  EXPECT_EQ(t.pageSettings().rowsPerPage, 13);
  EXPECT_EQ(t.pageSettings().pageNumberPosition, 5);

  QTemporaryDir dir;
  const char* keep = std::getenv("REPORT_E2E_DIR");
  const QString folder = keep ? QString::fromLocal8Bit(keep) : dir.path();
  const std::string path = (folder + "/report_end_to_end.pdf").toStdString();
  ASSERT_TRUE(ui::WriteReportPdf(t, path).ok());
  const int pages = ui::ReportPageCount(t);
  EXPECT_EQ(pages, static_cast<int>(report::PaginateReport(t).pages.size()));
  EXPECT_GE(pages, 2);
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), pages);

  if (keep) {
    QApplication::processEvents();
    ui::WidgetOfHandle(print::CurrentBusyWindow()->previewWindowHandle)->grab().save(folder + "/preview_window.png");
  }

  // The dialog has gone; closing the preview lets the watch close BusyWindow.
  QApplication::processEvents();
  EXPECT_EQ(print::CurrentPrintSetupDialog(), nullptr);
  ui::WidgetOfHandle(print::CurrentBusyWindow()->previewWindowHandle)->close();
  for (int i = 0; i < 100 && print::CurrentBusyWindow(); ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  EXPECT_EQ(print::CurrentBusyWindow(), nullptr);
}

// By default 打印 prints the whole result, not the page on screen: one
// running serial number over every row and a total over them all.
TEST_F(ReportEndToEnd, PrintsTheWholeResultWithARunningSerialAndItsTotal) {
  OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
  SetDates(2024, 1, 1, 2024, 6, 30);
  Click(kRunButton);
  const Cells page = ListCells();
  const Cells all = AllPages();
  ASSERT_GT(all.size(), page.size());

  print::PrintSetupDialog* dialog = OpenPrintDialog();
  ASSERT_NE(dialog, nullptr);
  print::PrintSetupDialog& d = *dialog;
  EXPECT_FALSE(d.currentPageOnly->isChecked());
  d.rowsPerPage->setText("15");
  d.footer->setText("制表人：");
  d.selectAllPrintColumns->click();
  d.serialNumbers->setChecked(true);
  d.statistics->click();
  d.tabs->chooseAsUser(2);
  d.statisticColumns->setChecked(d.statisticColumns->findExact("入库数量"), true);
  const report::ReportTable* previewed = Preview(d);
  ASSERT_NE(previewed, nullptr);
  const report::ReportTable& t = *previewed;

  const int in = 4;  // serial, date, goods number, name, then 入库数量
  ASSERT_EQ(t.text(3, in + 1), "入库数量");
  size_t serial = 0;
  long long sum = 0;
  for (int row = 4; row <= t.rowCount(); ++row) {
    if (t.text(row, 1) == std::to_string(serial + 1)) {
      EXPECT_EQ(t.text(row, 3), all[serial][1]) << row;
      sum += std::stoll(t.text(row, in + 1));
      ++serial;
    } else if (t.text(row, 1) == "统计") {
      EXPECT_EQ(t.text(row, in + 1), std::to_string(sum) + ".00");  // 2 places, as the dialog starts
      break;
    }
  }
  EXPECT_EQ(serial, all.size());
  long long expected = 0;
  for (const auto& r : all) expected += std::stoll(r[3]);
  EXPECT_EQ(sum, expected);
}

// Every column ticked for the statistics row, of the page and of the whole
// result: the quantities are summed, the date, number and name columns keep
// their dashes (no sum of dates read as years, no 0.00 under a code).
TEST_F(ReportEndToEnd, TheStatisticsRowSumsOnlyTheQuantityColumns) {
  OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
  SetDates(2024, 1, 1, 2024, 6, 30);
  Click(kRunButton);
  ASSERT_GT(ListCells().size(), 2u);
  for (const bool pageOnly : {true, false}) {
    SCOPED_TRACE(pageOnly ? "page" : "whole result");
    print::PrintSetupDialog* dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    print::PrintSetupDialog& d = *dialog;
    d.currentPageOnly->setChecked(pageOnly);
    d.selectAllPrintColumns->click();
    d.serialNumbers->setChecked(true);  // the date in a column of its own
    d.statistics->click();
    d.tabs->chooseAsUser(2);
    d.selectAllStatisticColumns->click();
    const report::ReportTable* previewed = Preview(d);
    ASSERT_NE(previewed, nullptr);
    const report::ReportTable& t = *previewed;
    int totals = 0;
    for (int row = 4; row <= t.rowCount(); ++row)
      if (t.text(row, 1) == "统计") totals = row;
    ASSERT_GT(totals, 0);
    ASSERT_NE(t.text(3, 2).find("日期"), std::string::npos) << t.text(3, 2);
    for (int c = 2; c <= t.columnCount(); ++c) {
      const std::string title = t.text(3, c);
      const bool quantity = title == "入库数量" || title == "出库数量" || title == "当前库存";
      if (quantity) EXPECT_NE(t.text(totals, c), "-----") << title;
      else EXPECT_EQ(t.text(totals, c), "-----") << title;
    }
    ClosePreviewAndDialog();
  }
}

// 当前页 prints the page the list was drawn from: word for word and place
// for place the PDF of the list's own cells, on a later page and sorted
// too; a cell changed in the widget alone does not reach the print.
TEST_F(ReportEndToEnd, ThePagePrintsWhatTheListWasDrawnFrom) {
  OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
  SetDates(2024, 1, 1, 2024, 6, 30);
  Click(kRunButton);
  QTemporaryDir dir;
  for (const bool sorted : {false, true}) {
    SCOPED_TRACE(sorted ? "sorted" : "collection order");
    if (sorted) stocktake::ApplySort(window(), 3, true);
    Click(kNextPageButton);
    ui::ListView& list = *window().controls.list;
    ASSERT_GT(list.rowCount(), 1);
    report::ReportSource drawn = testsupport::ReportSourceOf(&list);
    drawn.subject = stocktake::ShownSubjectLine(window());  // the line under the title, as every print has it
    const std::string name = list.cellText(0, 2);
    list.setCellText(0, 2, "改过");

    print::PrintSetupDialog* dialog = OpenPrintDialog();
    ASSERT_NE(dialog, nullptr);
    print::PrintSetupDialog& d = *dialog;
    d.currentPageOnly->setChecked(true);
    d.selectAllPrintColumns->click();
    d.serialNumbers->setChecked(true);
    d.fontSize->setText("");  // the list's font
    const report::ReportSettings settings = print::CollectReportSettings(d, drawn.fontPoints);
    const report::ReportTable* previewed = Preview(d);
    ASSERT_NE(previewed, nullptr);
    const auto expected = report::BuildReportTable(drawn, settings, ui::ReportTextWidth());
    ASSERT_TRUE(expected);

    const std::string printed = (dir.path() + "/printed.pdf").toStdString();
    const std::string listed = (dir.path() + "/listed.pdf").toStdString();
    ASSERT_TRUE(ui::WriteReportPdf(*previewed, printed).ok());
    ASSERT_TRUE(ui::WriteReportPdf(expected->table, listed).ok());
    const testsupport::PdfWords got = testsupport::ReadPdfWords(printed);
    const testsupport::PdfWords want = testsupport::ReadPdfWords(listed);
    ASSERT_GT(want.words.size(), 10u);
    EXPECT_EQ(got.pages, want.pages);
    ASSERT_EQ(got.words.size(), want.words.size());
    bool named = false;
    for (size_t i = 0; i < want.words.size(); ++i) {
      const testsupport::PdfWord &g = got.words[i], &w = want.words[i];
      EXPECT_EQ(g.text, w.text) << i;
      EXPECT_EQ(std::tie(g.page, g.xMin, g.yMin, g.xMax, g.yMax), std::tie(w.page, w.xMin, w.yMin, w.xMax, w.yMax))
          << w.text;
      EXPECT_EQ(g.text.find("改过"), std::string::npos);
      named = named || g.text == name;
    }
    EXPECT_TRUE(named) << name;

    ClosePreviewAndDialog();
  }
}

}  // namespace
}  // namespace stocktake_test
