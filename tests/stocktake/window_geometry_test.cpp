// StocktakeWindow's arrangement judged by geometry on the sample database:
// at its smallest size and at a large one, in every category with a result
// listed, nothing is drawn over anything else, nothing leaves the window and
// no text is cut (the totals line shows its row count at least); at its
// first size the list with opening stock fits without a horizontal scroll
// bar; a size kept on a larger screen opens inside this one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "hostkit/state/hostkit_state.h"
#include "platform/calendar_date.h"
#include "stocktake/window_choices.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "ui/widgets/check_box.h"
#include "ui/number_alignment.h"
#include "ui/widgets/list_view.h"
#include "ui/windows/stocktake_control_names.h"
#include "ui/windows/stocktake_window_definition.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

std::string Name(const QWidget* w) { return w->objectName().toStdString(); }

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// What a widget draws on the window, in the window's coordinates: a label
// only its text (the window shows through the rest, or the label's colour
// is the window's), anything else its whole rectangle.
QRect Drawn(const QWidget* w, const QWidget* window) {
  QRect r = w->rect();
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->text().isEmpty()) return {};
    const QSize text(label->fontMetrics().horizontalAdvance(label->text()), label->fontMetrics().height());
    r = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text.boundedTo(label->contentsRect().size()),
                            label->contentsRect());
  }
  return r.translated(w->mapTo(window, QPoint(0, 0)));
}

// Every visible control of the window, the page bar's own ones instead of
// the page bar itself.
std::vector<const QWidget*> Controls(const QWidget* window) {
  std::vector<const QWidget*> all;
  for (const QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisibleTo(window) || w->objectName().isEmpty()) continue;
    if (qobject_cast<const QFrame*>(w) && w->objectName() == kPageBar) {
      for (const QWidget* inner : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (inner->isVisibleTo(window) && !inner->objectName().isEmpty()) all.push_back(inner);
    }
    all.push_back(w);
  }
  return all;
}

// Whether a control cuts the ink of its text (a full-width colon's empty
// right half may stand out); the totals line ends in "…" by design and holds
// the whole text in its tooltip.
bool TextCut(const QWidget* w) {
  if (w->objectName() == kTotalsLabel) return false;
  const QFontMetrics metrics = w->fontMetrics();
  if (const auto* label = qobject_cast<const QLabel*>(w))
    return metrics.boundingRect(label->text()).width() > label->contentsRect().width();
  if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return text.left() + metrics.boundingRect(box->text()).width() > box->width();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(w))
    return metrics.boundingRect(button->text()).width() + 4 > button->width();
  return false;
}

// Whether the totals line, cut, still shows 合计 and the row count: "合计 35 行：…".
bool TotalsCountHidden(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  if (!label || w->objectName() != kTotalsLabel || label->text().isEmpty()) return false;
  const QString text = label->text();
  const qsizetype colon = text.indexOf(QString::fromUtf8("："));
  const QString shown = colon < 0 ? text : text.left(colon + 1) + QString::fromUtf8("…");
  return label->fontMetrics().horizontalAdvance(shown) > label->contentsRect().width();
}

// Each fault of the arrangement on a line; "" when there is none.
std::string Faults(const QWidget* window) {
  std::string faults;
  const QRect inside = window->rect();
  const std::vector<const QWidget*> controls = Controls(window);
  for (size_t i = 0; i < controls.size(); ++i) {
    const QWidget* a = controls[i];
    const QRect drawnA = Drawn(a, window);
    const QRect whole = a->rect().translated(a->mapTo(window, QPoint(0, 0)));
    if (!inside.contains(whole)) faults += Name(a) + " " + Text(whole) + " leaves the window\n";
    if (TextCut(a)) faults += Name(a) + " " + Text(whole) + " cuts its text\n";
    if (TotalsCountHidden(a)) faults += Name(a) + " " + Text(whole) + " hides the row count\n";
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const QWidget* b = controls[j];
      // The page bar holds its own controls.
      if (b == a->parentWidget() || a == b->parentWidget()) continue;
      const QRect drawnB = Drawn(b, window);
      if (drawnA.intersects(drawnB))
        faults += Name(a) + " " + Text(drawnA) + " over " + Name(b) + " " + Text(drawnB) + "\n";
    }
  }
  return faults;
}

class WindowGeometry : public SampleWindowFixture {
 protected:
  void SetUp() override {
    SampleWindowFixture::SetUp();
    OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
  }

  void Tick(const char* box) {
    auto* b = window().find<ui::CheckBox>(box);
    if (!b->isChecked()) b->click();
  }
  // Opens the window again as kept with this client size.
  void OpenWithKeptSize(int width, int height) {
    CloseWindow();  // closing keeps the window's own size
    stocktake::WindowChoices kept = stocktake::LoadWindowChoices(platform::Today());
    kept.width = width;
    kept.height = height;
    ASSERT_TRUE(stocktake::SaveWindowChoices(kept).ok());
    OpenWindow();
    QApplication::processEvents();
  }
  void SavePicture(const std::string& name) {
    if (const char* folder = std::getenv("STOCKTAKE_SCREENSHOT_DIR"))
      window().widget()->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
  }

  // The arrangements a clerk meets: each category, by time with 含期初期末
  // and 含无发生额商品 ticked, the picks with 按日期 ticked.
  struct Arrangement {
    const char* name;
    int category;
    const char* picker;  // by location and by goods: the pick answered
    const char* pick;
    bool ticked;
  };
  // Sets `a` up and lists its result.
  void Arrange(const Arrangement& a) {
    ReopenWindow();
    if (a.category == 0) {
      SetDates(2024, 4, 1, 2024, 6, 30);
      if (a.ticked) Tick(kWithOpeningBox), Tick(kAllGoodsBox);
    } else {
      ChooseCategory(a.category);
      hostkit::SetAnswer(a.picker, a.pick);
      Click(kSelectButton);
      if (a.ticked) Tick(kAsOfBox);
    }
    Click(kRunButton);
  }
  static constexpr Arrangement kArrangements[] = {
      {"by-time", 0, nullptr, nullptr, false},
      {"by-time-opening", 0, nullptr, nullptr, true},
      {"by-location", 1, "外部接口_添加人员", "4,1", false},
      {"by-location-as-of", 1, "外部接口_添加人员", "4,1", true},
      {"by-goods", 2, "外部接口_材料选段", "CL0001,CL0040", false},
      {"by-goods-as-of", 2, "外部接口_材料选段", "CL0001,CL0040", true},
  };
};

TEST_F(WindowGeometry, NothingOverlapsOrLeavesTheWindowSmallOrLarge) {
  for (const Arrangement& a : kArrangements) {
    SCOPED_TRACE(a.name);
    Arrange(a);
    ASSERT_GT(ListCells().size(), 0u);
    ASSERT_TRUE(boxes.empty()) << boxes.front().text;
    const struct {
      const char* name;
      int width, height;
    } sizes[] = {{"smallest", 1, 1}, {"design", ui::kStocktakeClientWidth, ui::kStocktakeClientHeight},
                 {"large", 1600, 1000}};
    for (const auto& s : sizes) {
      ResizeClient(s.width, s.height);
      if (s.width == 1) {
        EXPECT_EQ(window().clientWidth(), ui::kStocktakeMinClientWidth) << "held at the smallest size";
        EXPECT_EQ(window().clientHeight(), ui::kStocktakeMinClientHeight);
      }
      SavePicture(std::string(a.name) + "-" + s.name);
      const std::string faults = Faults(window().widget());
      if (!faults.empty())
        ADD_FAILURE() << s.name << " " << window().clientWidth() << "x" << window().clientHeight() << ":\n" << faults;
    }
  }
}

// At its first size, with 含期初期末's two more columns, the columns give up
// their spare room so the list needs no horizontal scroll bar, and each
// still shows its heading and its cells whole.
TEST_F(WindowGeometry, OpeningStockColumnsFitTheFirstWidth) {
  Arrange({"by-time-opening", 0, nullptr, nullptr, true});
  auto* list = window().find<ui::ListView>(kResultList);
  ASSERT_EQ(list->columnCount(), 8);
  QApplication::processEvents();
  ASSERT_EQ(window().clientWidth(), ui::kStocktakeClientWidth);
  auto* tree = qobject_cast<QTreeWidget*>(list->widget());
  int given = 0, shown = 0;
  for (int c = 0; c < list->columnCount(); ++c) {
    given += list->columnWidth(c);
    shown += tree->columnWidth(c);
    EXPECT_GE(tree->columnWidth(c), tree->header()->sectionSizeHint(c)) << c << " heading cut";
    const QFontMetrics metrics = tree->fontMetrics();
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
      EXPECT_LE(metrics.horizontalAdvance(tree->topLevelItem(r)->text(c)), tree->columnWidth(c)) << r << "," << c;
  }
  EXPECT_GT(given, tree->viewport()->width()) << "the given widths alone would scroll";
  EXPECT_EQ(shown, tree->viewport()->width());
  EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
  EXPECT_EQ(list->columnWidth(0), 120) << "print keeps the given widths";
  SavePicture("opening-first-width");
}

// A quantity longer than its column's given width stays whole, with or
// without 千分位: the column takes its need from the others' spare room
// (the list scrolls once even the needs do not fit) instead of cutting the
// number to "1,234,595…", and ticking 千分位 measures the separators too.
TEST_F(WindowGeometry, ALongQuantityStaysWholeGroupedOrNot) {
  ASSERT_TRUE(db.Exec("update cl_rkmx set 数量 = 1234567.25 where 单据号 = 'CLRK0001' and 商品编号 = 'CL0013'"));
  Arrange({"by-time-opening", 0, nullptr, nullptr, true});
  Tick(kExactQuantitiesBox);
  SetDates(2024, 1, 1, 2024, 6, 30);
  Click(kRunButton);
  auto* list = window().find<ui::ListView>(kResultList);
  auto* tree = qobject_cast<QTreeWidget*>(list->widget());
  for (const bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "千分位" : "plain");
    if (grouped) Tick(kThousandsBox);
    QApplication::processEvents();
    const QFontMetricsF metrics(tree->font());
    bool long_ = false;
    for (int c = 0; c < list->columnCount(); ++c) {
      int columnDigits = 0;
      for (int r = 0; r < tree->topLevelItemCount(); ++r)
        columnDigits = std::max(columnDigits, ui::FractionDigits(tree->topLevelItem(r)->text(c)));
      for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        const QString text = tree->topLevelItem(r)->text(c);
        const int digits = ui::FractionDigits(text);
        if (digits < 0 || !(tree->topLevelItem(r)->textAlignment(c) & Qt::AlignRight)) continue;
        const QString drawn = grouped ? ui::WithThousandsSeparators(text) : text;
        long_ = long_ || text.size() > 9;
        EXPECT_LE(metrics.horizontalAdvance(drawn) + ui::DecimalShift(metrics, digits, columnDigits),
                  tree->columnWidth(c))
            << drawn.toStdString() << " cut in " << list->columnTitle(c);
      }
    }
    EXPECT_TRUE(long_) << "the long quantity is on the page";
  }
  SavePicture("long-quantity-grouped");
}

// A size kept from before the window had its smallest (a clerk's 420 × 300)
// opens as wide as the smallest, laid out clean.
TEST_F(WindowGeometry, ARememberedSizeNarrowerThanTheSmallestOpensAtTheSmallestWidth) {
  OpenWithKeptSize(420, 300);
  EXPECT_EQ(window().clientWidth(), ui::kStocktakeMinClientWidth);
  EXPECT_EQ(window().clientHeight(), 300);
  EXPECT_EQ(Faults(window().widget()), "");
}

// A size kept on a larger screen (a clerk's 1600 × 1000 on this smaller
// one) opens inside this screen's work area, frame and all, so 打印 and
// 关闭 are within reach, laid out clean.
TEST_F(WindowGeometry, ASizeKeptOnALargerScreenOpensWithinThisOne) {
  const QRect area = window().widget()->screen()->availableGeometry();
  ASSERT_LT(area.width(), 1600);
  OpenWithKeptSize(1600, 1000);
  const QWidget* w = window().widget();
  EXPECT_TRUE(area.contains(w->frameGeometry())) << Text(w->frameGeometry()) << " outside " << Text(area);
  for (const char* button : {kPrintButton, kCloseButton}) {
    const QWidget* b = w->findChild<QWidget*>(button);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << button;
  }
  EXPECT_GE(window().clientWidth(), ui::kStocktakeMinClientWidth);
  EXPECT_EQ(Faults(w), "");
}

}  // namespace
}  // namespace stocktake_test
