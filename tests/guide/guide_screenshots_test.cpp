// The pictures of the user guide (docs/user-guide.zh.md, docs/user-guide.md),
// taken from the real window on the sample database as a clerk sees it: a
// host loads libstocktake.so by file and routine name and calls the entry
// routine, and the steps below use the window as a person would (the three
// categories, the pickers, 查找, the print settings, the preview, 盘点表).
//
// GUIDE_IMAGES_DIR names the folder the pictures go to (scripts/guide-
// screenshots sets docs/images); without it they go to a temporary folder,
// so every test run makes them all and a window that changed shape fails
// here rather than in the guide.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSet>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTableWidget>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/stocktake/statistics_fixture.h"
#include "tests/support/module_entry.h"
#include "tests/support/shown_window.h"
#include "tests/support/test_database.h"
#include "tests/tools/run_program.h"
#include "ui/report/report_preview.h"
#include "ui/translations.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace {

using testsupport::WhenShown;

struct Picture {
  std::string name;
  QImage image;
};

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename W>
W* Child(QWidget* window, const char* name) {
  W* w = window->findChild<W*>(Q(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

void Click(QWidget* window, const char* name) {
  if (auto* b = Child<QAbstractButton>(window, name)) b->click();
}

// A picture of what is on screen now, once everything is painted.
QImage Grab(QWidget* w) {
  QApplication::processEvents();
  return w->grab().toImage();
}

// Ticks the rows of the stand-in picker, as a person would, and closes it
// with OK (the host's own picker looks otherwise, so it has no picture).
void PickRows(const std::vector<int>& rows) {
  setenv("HOSTKIT_INTERACTIVE", "1", 1);
  WhenShown("hostkitPickDialog", [=](QWidget* dialog) {
    auto* list = dialog->findChild<QTreeWidget*>("pickList");
    ASSERT_NE(list, nullptr);
    for (int row : rows)
      if (row < list->topLevelItemCount()) list->topLevelItem(row)->setCheckState(0, Qt::Checked);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// A double-click on a row of a list, as a person makes it: a click, then
// the second press.
void DoubleClick(QTreeWidget* list, int row) {
  const QRect rect = list->visualItemRect(list->topLevelItem(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  QApplication::processEvents();
}

// The shown window that the control `childName` is in, within a few
// seconds: windows of their own beside StocktakeWindow open without a modal
// loop.
QWidget* Awaited(const char* childName) {
  for (int i = 0; i < 300; ++i) {
    if (QWidget* w = testsupport::TopLevelWith(childName)) return w;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  ADD_FAILURE() << "no window with " << childName << " appeared";
  return nullptr;
}

QWidget* PreviewWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && qobject_cast<QPrintPreviewDialog*>(w) &&
        w->windowTitle() == Q(ui::kPreviewCaption))
      return w;
  return nullptr;
}

// Answers every message box with its default button, as a clerk who reads
// it and presses Enter, and keeps its text.
void AnswerMessageBoxes(QTimer& watch, std::vector<std::string>& texts) {
  QObject::connect(&watch, &QTimer::timeout, [&texts] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      texts.push_back(box->text().toStdString());
      QAbstractButton* answer = box->defaultButton();
      if (!answer && !box->buttons().isEmpty()) answer = box->buttons().first();
      if (answer) answer->click();
    }
  });
  watch.start(100);
}

// Colours in a picture: a blank or half-painted window has only a few.
int Colours(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
  return seen.size();
}

TEST(GuideScreenshots, TheWindowOnTheSample) {
  testsupport::TestDatabase db;
  ASSERT_TRUE(stocktake_test::LoadSampleDatabase(db));
  // Qt's own texts (the preview's tool bar, the file dialog) in Chinese, as
  // when the module starts Qt itself under the host.
  ui::InstallChineseTranslations();

  QTemporaryDir temporary;
  const char* wanted = std::getenv("GUIDE_IMAGES_DIR");
  const QString folder = wanted && *wanted ? QString::fromLocal8Bit(wanted) : temporary.path();
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::string countSheet = temporary.filePath("count-sheet.pdf").toStdString();
  // 盘点录入 keeps each count in a file of its own in this folder, which its
  // window names; the guide's pictures name the same one every time.
  const QString counts = wanted && *wanted ? QDir::tempPath() + Q("/stocktake-guide/盘点录入")
                                           : temporary.filePath(Q("盘点录入"));
  QDir(counts).removeRecursively();
  setenv("STOCKTAKE_COUNTS_DIR", counts.toLocal8Bit().constData(), 1);

  const platform::Result<ModuleEntryRoutine> loaded = testsupport::LoadModuleEntry();
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  const ModuleEntryRoutine entry = *loaded;

  std::vector<Picture> pictures;
  std::vector<std::string> boxes;
  QTimer watch;
  AnswerMessageBoxes(watch, boxes);
  int byTimeRows = -1, foundRows = -1, byLocationRows = -1;
  WhenShown(kRunButton, [&](QWidget* window) {
    auto* list = Child<QTreeWidget>(window, kResultList);
    auto* category = Child<QComboBox>(window, kCategoryBox);
    if (!list || !category) return window->close(), void();

    // 按时间类别显示: the sample's half year.
    Child<QLineEdit>(window, kFromDateBox)->setText("2024-01-01");
    Child<QLineEdit>(window, kToDateBox)->setText("2024-06-30");
    Click(window, kRunButton);
    byTimeRows = list->topLevelItemCount();
    pictures.push_back({"window-by-time", Grab(window)});

    // 查找 keeps the rows whose number or name holds the text.
    auto* find = Child<QLineEdit>(window, kFindBox);
    if (find) {
      // Typed through the input method, as Chinese is typed.
      find->setFocus();
      QInputMethodEvent typed;
      typed.setCommitString(Q("螺"));
      QApplication::sendEvent(find, &typed);
      foundRows = list->topLevelItemCount();
      pictures.push_back({"window-find", Grab(window)});
      find->selectAll();
      QTest::keyClick(find, Qt::Key_Backspace);
    }

    // 规格 and 单位 from the goods table, after the name.
    Click(window, kSpecificationBox);
    Click(window, kUnitBox);
    pictures.push_back({"window-goods-details", Grab(window)});
    Click(window, kSpecificationBox);
    Click(window, kUnitBox);

    // 明细账: a double-click on a row opens its goods item's stock card.
    DoubleClick(list, 0);
    if (QWidget* card = Awaited("超级列表框_明细账")) {
      pictures.push_back({"stock-card", Grab(card)});
      card->close();
    }

    // 打印: the print settings, each tab, then 打印预览.
    WhenShown("选择夹1", [&](QWidget* dialog) {
      Child<QLineEdit>(dialog, "标题")->setText(Q("库存盘点表"));
      Child<QLineEdit>(dialog, "页眉")->setText(Q("样例数据库||2024-01-01 至 2024-06-30"));
      Child<QLineEdit>(dialog, "页脚")->setText(Q("制表人：||审核人："));
      Child<QComboBox>(dialog, "页号位置")->setCurrentIndex(5);  // 下中
      QWidget* tabControl = Child<QWidget>(dialog, "选择夹1");
      auto* tabs = tabControl ? tabControl->findChild<QTabBar*>() : nullptr;
      EXPECT_NE(tabs, nullptr);
      for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Every column of the list goes on paper.
        if (tab == 1) Click(dialog, "打印列全选");
        pictures.push_back({"print-settings-" + std::to_string(tab + 1), Grab(dialog)});
      }
      if (tabs) tabs->setCurrentIndex(0);
      Click(dialog, "打印预览");
    });
    Click(window, kPrintButton);
    // The preview is a window of its own beside the stocktaking window.
    QWidget* preview = nullptr;
    for (int i = 0; i < 600 && !(preview = PreviewWindow()); ++i) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(30);
    }
    EXPECT_NE(preview, nullptr) << "打印预览 showed no preview";
    if (preview) {
      pictures.push_back({"print-preview", Grab(preview)});
      preview->close();
    }

    // 按货位显示: every location of the sample picked, counted up to the
    // end of June (按日期), then 盘点表 as of that day.
    // As the user chooses it: a choice made in code is silent.
    category->setCurrentIndex(1);
    emit category->activated(1);
    if (auto* asOf = Child<QCheckBox>(window, kAsOfBox)) asOf->click();
    if (auto* day = Child<QLineEdit>(window, kAsOfDateBox)) day->setText("2024-06-30");
    PickRows({0, 1, 2, 3, 4, 5, 6, 7});
    Click(window, kSelectButton);
    Click(window, kRunButton);
    byLocationRows = list->topLevelItemCount();
    pictures.push_back({"window-by-location", Grab(window)});
    WhenShown("fileNameEdit", [&](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      ASSERT_NE(files, nullptr);
      auto* name = files->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setText(QString::fromStdString(countSheet));
      QMetaObject::invokeMethod(files, "accept");
    });
    Click(window, kCountSheetButton);

    // 盘点录入: the same rows to type the counts into, then 盘盈盘亏表.
    Click(window, kCountEntryButton);
    if (QWidget* entry = Awaited("列表_录入")) {
      auto* table = Child<QTableWidget>(entry, "列表_录入");
      for (const char* counted : {"24", "-11", "0", "30"}) {
        QLineEdit* editor = nullptr;
        for (QLineEdit* l : table->findChildren<QLineEdit*>())
          if (l->isVisible()) editor = l;
        if (!editor) break;
        QTest::keyClicks(editor, Q(counted));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
      }
      pictures.push_back({"count-entry", Grab(entry)});
      Click(entry, "按钮_盘盈盘亏");
      if (QWidget* variance = Awaited("列表_盘盈盘亏")) {
        pictures.push_back({"variance", Grab(variance)});
        variance->close();
      }
      entry->close();
    }

    // 按商品编号显示: a few materials picked in the picker.
    category->setCurrentIndex(2);
    emit category->activated(2);
    PickRows({0, 1, 2, 3, 4, 5});
    Click(window, kSelectButton);
    Click(window, kRunButton);
    pictures.push_back({"window-by-goods", Grab(window)});
    unsetenv("HOSTKIT_INTERACTIVE");
    window->close();
  });

  EXPECT_EQ(testsupport::OpenOnMaterialTables(entry, db.handle()), 1);
  watch.stop();
  unsetenv("STOCKTAKE_COUNTS_DIR");
  QDir(counts).removeRecursively();
  // The only message: where 盘点表 went.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(countSheet), std::string::npos) << boxes[0];
  EXPECT_EQ(byTimeRows, 20) << "page 1 of the half year's materials";
  EXPECT_GT(foundRows, 0);
  EXPECT_LT(foundRows, byTimeRows);
  EXPECT_EQ(byLocationRows, 8);

  // The count sheet's first page, as printed.
  ASSERT_TRUE(std::filesystem::exists(countSheet)) << "盘点表 wrote no PDF";
  const std::string page = temporary.filePath("count-sheet").toStdString();
  const auto rendered =
      tools_test::RunProgram("/usr/bin/pdftoppm", {"-r", "60", "-png", "-f", "1", "-l", "1",
                                                    "-singlefile", countSheet, page});
  ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
  pictures.push_back({"count-sheet", QImage(QString::fromStdString(page + ".png"))});

  const std::vector<std::string> expected = {
      "window-by-time",   "window-find",        "window-goods-details", "stock-card",
      "print-settings-1", "print-settings-2",   "print-settings-3",     "print-preview",
      "window-by-location", "count-entry",      "variance",             "window-by-goods",
      "count-sheet"};
  ASSERT_EQ(pictures.size(), expected.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    EXPECT_EQ(p.name, expected[i]);
    EXPECT_GE(p.image.width(), 300) << p.name;
    EXPECT_GE(p.image.height(), 200) << p.name;
    EXPECT_GE(Colours(p.image), 8) << p.name << " looks blank";
    // Few colours in a window: 256 of them lose nothing a reader sees and
    // keep the files small.
    const QImage small = p.image.convertToFormat(QImage::Format_Indexed8,
                                                 Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = folder + "/" + QString::fromStdString(p.name) + ".png";
    EXPECT_TRUE(small.save(path, "PNG", 0)) << path.toStdString();
  }
}

}  // namespace
