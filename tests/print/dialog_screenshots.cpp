// Writes offscreen pictures of PrintSetupWindow's three tabs and of the two
// formula windows into the directory given as the only argument, for a
// person to look at. Not a test: run by hand.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "module/module_globals.h"
#include "print/formula_windows.h"
#include "print/print_setup_dialog.h"
#include "print/print_setup_window.h"
#include "print/print_state.h"
#include "tests/support/list_report_source.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/list_view_rows.h"
#include "ui/widgets/window_handles.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace {

// Pending events are handled first so that the picture shows the latest changes. A failed write is
// only reported, and the run goes on with the next picture.
void Save(QWidget* w, const std::string& path) {
  QApplication::processEvents();
  if (!w->grab().save(QString::fromStdString(path))) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// Must be called before the window is opened: the timer fires once an event loop runs, and by then
// the window has to be found by its caption. If it is not found, nothing is saved or closed. A
// null title or formula leaves that box as the window filled it. The lambda copies the path but
// only the pointers of the other texts, so those must outlive the call, as literals do.
void GrabModal(const char* caption, const std::string& path, const char* title, const char* formula) {
  QTimer::singleShot(0, [=] {
    ui::Window* w = ui::Window::FromHandle(ui::FindTopLevelWindowByCaption(caption));
    if (!w) return;
    if (title) w->find<ui::EditBox>("新列名编辑框")->setText(title);
    if (formula) w->find<ui::EditBox>("公式编辑框")->setText(formula);
    Save(w->widget(), path);
    w->close();
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  // Has to be set before QApplication is constructed, which is when Qt picks its platform. A
  // platform already chosen by the user is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Keeps the settings of this run inside the output directory, away from the user's own.
  setenv("STOCKTAKE_SETTINGS_DIR", (out + "/settings").c_str(), 1);
  QApplication app(argc, argv);
  module::EnsureInitialised();

  ui::Window owner("统计");
  owner.setClientSize(634, 448);
  auto* list = owner.add<ui::ListView>(kResultList, "", {8, 54, 618, 266});
  for (const char* title : {"商品编号", "品名", "入库数量", "出库数量", "库存数量"})
    list->insertColumn(list->columnCount(), title, 80, 0);
  owner.showModeless();

  const auto state = std::make_shared<print::PrintState>();
  print::OpenPrintSetup(state, testsupport::ReportSourceProviderOf(list), list);
  print::PrintSetupDialog* d = print::CurrentPrintSetupDialog();
  // Everything below works through this pointer, so without an open dialog the program gives up
  // with status 1.
  if (!d) return 1;
  d->title->setText("库存盘点表");
  d->header->setText("左|中|右");
  d->footer->setText("制表人:|审核:");
  d->remark->setText("备注第一行\n备注第二行");
  d->portrait->setChecked(true);
  Save(d->window->widget(), out + "/print_setup_tab0.png");

  d->tabs->chooseAsUser(1);
  for (int i : {0, 2, 3}) d->printColumns->setChecked(i, true);
  for (auto [title, formula] : {std::pair{"差额", "[入库数量]-[出库数量]"}, std::pair{"金额", "[库存数量]*12.5"}}) {
    // The list is flat, each title followed by its formula, so two computed columns make four
    // entries. The table rows are filled by hand alongside, in the same order.
    state->customColumns.push_back(title);
    state->customColumns.push_back(formula);
    int row = d->computedColumns->appendRow();
    d->computedColumns->setCellText(row, 0, title);
    d->computedColumns->setCellText(row, 1, formula);
  }
  Save(d->window->widget(), out + "/print_setup_tab1.png");

  d->statistics->click();
  d->customRows->click();
  d->rowColours[1]->setColour(0x00DDEEFF);
  d->tabs->chooseAsUser(2);
  d->statisticColumns->setChecked(1, true);
  Save(d->window->widget(), out + "/print_setup_tab2.png");

  // The font dialog, as 标题字体 opens it.
  QTimer::singleShot(0, [&] {
    // Runs while click() below is still busy with the dialog, so capturing the locals of main by
    // reference works. The dialog is found as the active modal widget, with no need for its
    // caption.
    if (QWidget* font = QApplication::activeModalWidget()) {
      Save(font, out + "/font_dialog.png");
      font->close();
    }
  });
  // Comes after the timer is queued, because nothing else here would close the dialog.
  d->titleFont->click();

  d->tabs->chooseAsUser(1);
  GrabModal("公式设置", out + "/formula_window.png", "合计", "[入库数量]*12(52+13)/(14-3)-[出库数量]");
  print::OpenFormulaWindow(*d);
  // Selects the first computed column before the edit window opens; the two nulls then leave its
  // boxes as they come up.
  ui::SelectRow(*d->computedColumns, 0);
  GrabModal("修改公式设置", out + "/formula_edit_window.png", nullptr, nullptr);
  print::OpenFormulaEditWindow(*d);

  print::ClosePrintSetup();
  // Lets events queued by the closing be handled while the application and the module are both
  // still up.
  QApplication::processEvents();
  module::Shutdown();
  return 0;
}
