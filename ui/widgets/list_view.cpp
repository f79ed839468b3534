#include "ui/widgets/list_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QtMath>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

#include "ui/number_alignment.h"
#include "ui/widgets/qt_support.h"

namespace ui {

namespace {

constexpr int kFormatRole = Qt::UserRole + 1;
// The width the program gave a column; what is shown may be wider.
constexpr int kWidthRole = Qt::UserRole + 2;

// The most digits after the point among a column's numbers.
constexpr int kFractionRole = Qt::UserRole + 3;

QTreeWidget* AsTree(QWidget* w) { return qobject_cast<QTreeWidget*>(w); }

// Numbers in right-aligned columns: on their decimal points
// (ui/number_alignment.h), with thousands separators when asked. Only the
// drawing changes; the cells keep their texts for print and export.
class NumberCellDelegate : public QStyledItemDelegate {
 public:
  NumberCellDelegate(QTreeWidget* tree, const bool* grouped)
      : QStyledItemDelegate(tree), tree_(tree), grouped_(grouped) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int digits = FractionDigits(opt.text);
    if (!(opt.displayAlignment & Qt::AlignRight) || digits < 0) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const QString text = *grouped_ ? WithThousandsSeparators(opt.text) : opt.text;
    const int columnDigits = tree_->headerItem()->data(index.column(), kFractionRole).toInt();
    QStyle* style = opt.widget ? opt.widget->style() : tree_->style();
    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QFontMetricsF metrics(opt.font);
    area.adjust(margin, 0, -margin - qRound(DecimalShift(metrics, digits, columnDigits)), 0);
    opt.text.clear();  // the background, selection and focus as usual
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    painter->save();
    painter->setFont(opt.font);
    const bool selected = opt.state & QStyle::State_Selected;
    style->drawItemText(painter, area, Qt::AlignRight | Qt::AlignVCenter, opt.palette,
                        opt.state & QStyle::State_Enabled,
                        metrics.elidedText(text, opt.textElideMode, area.width()),
                        selected ? QPalette::HighlightedText : QPalette::Text);
    painter->restore();
  }

  // Room for the number as paint draws it: grouped, moved left for the
  // column's longest fraction, inside the margins paint keeps.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int digits = FractionDigits(opt.text);
    if (!(opt.displayAlignment & Qt::AlignRight) || digits < 0) return hint;
    const QString text = *grouped_ ? WithThousandsSeparators(opt.text) : opt.text;
    const int columnDigits = tree_->headerItem()->data(index.column(), kFractionRole).toInt();
    const QStyle* style = opt.widget ? opt.widget->style() : tree_->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QFontMetricsF metrics(opt.font);
    const double extra = metrics.horizontalAdvance(text) - metrics.horizontalAdvance(opt.text) +
                         DecimalShift(metrics, digits, columnDigits) + 2 * margin;
    hint.setWidth(hint.width() + qCeil(extra));
    return hint;
  }

 private:
  QTreeWidget* tree_;
  const bool* grouped_;
};

Qt::Alignment AlignmentOf(int format) {
  switch (format) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The width a column needs to show its heading (with room for the sort
// arrow) and its cells whole, measured when the columns or cells change (not
// at every resize); the first kMeasuredRows rows stand for a longer list.
constexpr int kNeedRole = Qt::UserRole + 4;
constexpr int kMeasuredRows = 1000;

void MeasureNeeds(QTreeWidget* t) {
  QTreeWidgetItem* header = t->headerItem();
  // Public on the item view, protected on the tree: the tree's answer.
  const QAbstractItemView* view = t;
  const QAbstractItemModel* model = t->model();
  const int rows = std::min(model->rowCount(), kMeasuredRows);
  for (int c = 0; c < t->columnCount(); ++c) {
    int need = t->header()->sectionSizeHint(c);
    for (int r = 0; r < rows; ++r) need = std::max(need, view->sizeHintForIndex(model->index(r, c)).width());
    header->setData(c, kNeedRole, need);
  }
}

// Each column wants its given width, or its need where that is more (a
// number too long for the width it was given). Columns keep what they want
// while it all fits; in a wider list they share the room in proportion to
// it, the last one taking what rounding leaves, so the list has no empty
// strip at its right. In a narrower list each gives up room in proportion
// to what it wants beyond its need, so the list needs no horizontal scroll
// bar while their needs fit; when even those do not fit, each keeps its
// need and the list scrolls.
void FillWidth(QTreeWidget* t) {
  QTreeWidgetItem* header = t->headerItem();
  const int n = t->columnCount();
  std::vector<int> want(n), need(n);
  long long wanted = 0, needed = 0;
  for (int i = 0; i < n; ++i) {
    need[i] = header->data(i, kNeedRole).toInt();
    want[i] = std::max(header->data(i, kWidthRole).toInt(), need[i]);
    wanted += want[i];
    needed += need[i];
  }
  const int room = t->viewport()->width();
  const bool narrower = wanted > room;
  int used = 0;
  for (int i = 0; i < n; ++i) {
    int width = want[i];
    if (!narrower && wanted > 0 && room > wanted)
      width = i == n - 1 ? room - used : static_cast<int>(want[i] * static_cast<long long>(room) / wanted);
    else if (narrower && needed < room)
      // Rounded up, so the last column keeps at least its need.
      width = i == n - 1 ? room - used
                         : want[i] - static_cast<int>(((want[i] - need[i]) * (wanted - room) + wanted - needed - 1) /
                                                      (wanted - needed));
    else if (narrower)
      width = need[i];
    t->setColumnWidth(i, width);
    used += width;
  }
}

// Refits the columns whenever the visible area changes size, a vertical
// scroll bar coming or going included.
class FillOnResize : public QObject {
 public:
  explicit FillOnResize(QTreeWidget* tree) : QObject(tree), tree_(tree) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) FillWidth(tree_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QTreeWidget* tree_;
};

// QTreeWidget keeps the header's titles, widths and data per logical column
// but cannot insert a column in the middle; so the header state is rebuilt
// from this list of columns whenever the set changes.
struct ColumnInfo {
  QString title;
  int width;
  int format;
};

std::vector<ColumnInfo> ReadColumns(QTreeWidget* t) {
  std::vector<ColumnInfo> columns;
  QTreeWidgetItem* header = t->headerItem();
  for (int i = 0; i < t->columnCount(); ++i) {
    columns.push_back({header->text(i), header->data(i, kWidthRole).toInt(),
                       header->data(i, kFormatRole).toInt()});
  }
  return columns;
}

void WriteColumns(QTreeWidget* t, const std::vector<ColumnInfo>& columns) {
  t->setColumnCount(static_cast<int>(columns.size()));
  QTreeWidgetItem* header = t->headerItem();
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    header->setText(i, columns[i].title);
    header->setData(i, kFormatRole, columns[i].format);
    header->setData(i, kWidthRole, columns[i].width);
    header->setTextAlignment(i, AlignmentOf(columns[i].format));
    // Counted again from the cells set next (the lists set them after their columns).
    header->setData(i, kFractionRole, 0);
  }
  MeasureNeeds(t);
  FillWidth(t);
}

// Moves the cells of every row when a column is inserted or removed.
void ShiftCells(QTreeWidget* t, int at, bool insert, int oldCount) {
  for (int r = 0; r < t->topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = t->topLevelItem(r);
    QStringList texts;
    for (int c = 0; c < oldCount; ++c) texts << item->text(c);
    if (insert) texts.insert(at, QString());
    else texts.removeAt(at);
    for (int c = 0; c < texts.size(); ++c) item->setText(c, texts[c]);
  }
}

// Whether the header's style draws QStyleOptionHeader::SortUp as an arrow
// pointing up. Styles disagree (Fusion on Linux follows GNOME, whose arrow
// points down for ascending; the Windows styles point up), and QHeaderView
// hands the style SortDown for Qt::AscendingOrder; the arrow a clerk knows
// from the host's lists points up for ascending, so the style is asked once
// how it draws.
bool SortUpPointsUp(QHeaderView* header) {
  constexpr int kSide = 24;
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QStyleOptionHeader option;
  option.initFrom(header);
  option.rect = QRect(0, 0, kSide, kSide);
  option.sortIndicator = QStyleOptionHeader::SortUp;
  {
    QPainter painter(&image);
    header->style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, &painter, header);
  }
  // An arrow pointing up is narrowest in its first inked row.
  int first = -1, firstWidth = 0, lastWidth = 0;
  for (int y = 0; y < kSide; ++y) {
    int width = 0;
    for (int x = 0; x < kSide; ++x) width += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
    if (width == 0) continue;
    if (first < 0) {
      first = y;
      firstWidth = width;
    }
    lastWidth = width;
  }
  return first < 0 || firstWidth <= lastWidth;
}

}  // namespace

ListView::ListView(QWidget* parent) : Control(new QTreeWidget(parent)) {
  QTreeWidget* t = AsTree(widget());
  t->setRootIsDecorated(false);
  t->setItemsExpandable(false);
  t->setUniformRowHeights(true);
  t->setAllColumnsShowFocus(true);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setColumnCount(0);
  t->header()->setStretchLastSection(false);
  t->header()->setSectionsMovable(false);
  t->viewport()->installEventFilter(new FillOnResize(t));
  // New cells may need other widths; refitted once the list has them all.
  auto* refit = new QTimer(t);
  refit->setSingleShot(true);
  refit->setInterval(0);
  QObject::connect(refit, &QTimer::timeout, t, [t] {
    MeasureNeeds(t);
    FillWidth(t);
  });
  QAbstractItemModel* model = t->model();
  QObject::connect(model, &QAbstractItemModel::dataChanged, refit, qOverload<>(&QTimer::start));
  QObject::connect(model, &QAbstractItemModel::rowsInserted, refit, qOverload<>(&QTimer::start));
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, refit, qOverload<>(&QTimer::start));
  QObject::connect(model, &QAbstractItemModel::modelReset, refit, qOverload<>(&QTimer::start));
  t->setItemDelegate(new NumberCellDelegate(t, &groupedThousands_));
}

void ListView::setThousandsSeparators(bool on) {
  groupedThousands_ = on;
  if (QTreeWidget* t = AsTree(widget())) {
    // The separators widen the numbers.
    MeasureNeeds(t);
    FillWidth(t);
    t->viewport()->update();
  }
}

int ListView::insertColumn(int index, const std::string& title, int widthPx, int format) {
  QTreeWidget* t = AsTree(widget());
  if (!t) return -1;
  std::vector<ColumnInfo> columns = ReadColumns(t);
  const int oldCount = static_cast<int>(columns.size());
  const int at = std::clamp(index, 0, oldCount);
  columns.insert(columns.begin() + at, ColumnInfo{detail::Q(title), std::max(0, widthPx), format});
  WriteColumns(t, columns);
  ShiftCells(t, at, true, oldCount);
  for (int r = 0; r < t->topLevelItemCount(); ++r) {
    t->topLevelItem(r)->setTextAlignment(at, AlignmentOf(format));
  }
  return at;
}

void ListView::deleteColumn(int index) {
  QTreeWidget* t = AsTree(widget());
  if (!t || index < 0 || index >= t->columnCount()) return;
  std::vector<ColumnInfo> columns = ReadColumns(t);
  const int oldCount = static_cast<int>(columns.size());
  ShiftCells(t, index, false, oldCount);
  columns.erase(columns.begin() + index);
  WriteColumns(t, columns);
  for (int r = 0; r < t->topLevelItemCount(); ++r) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
      t->topLevelItem(r)->setTextAlignment(c, AlignmentOf(columns[c].format));
  }
}

int ListView::columnCount() const {
  QTreeWidget* t = AsTree(widget());
  return t ? t->columnCount() : 0;
}

std::string ListView::columnTitle(int index) const {
  QTreeWidget* t = AsTree(widget());
  if (!t || index < 0 || index >= t->columnCount()) return {};
  return detail::S(t->headerItem()->text(index));
}

int ListView::columnWidth(int index) const {
  QTreeWidget* t = AsTree(widget());
  if (!t || index < 0 || index >= t->columnCount()) return 0;
  return t->headerItem()->data(index, kWidthRole).toInt();
}

int ListView::columnFormat(int index) const {
  QTreeWidget* t = AsTree(widget());
  if (!t || index < 0 || index >= t->columnCount()) return 0;
  return t->headerItem()->data(index, kFormatRole).toInt();
}

int ListView::appendRow() {
  QTreeWidget* t = AsTree(widget());
  if (!t) return -1;
  auto* item = new QTreeWidgetItem();
  for (int c = 0; c < t->columnCount(); ++c) item->setTextAlignment(c, AlignmentOf(columnFormat(c)));
  t->addTopLevelItem(item);
  return t->topLevelItemCount() - 1;
}

void ListView::setCellText(int row, int column, const std::string& text) {
  QTreeWidget* t = AsTree(widget());
  if (!t || row < 0 || row >= t->topLevelItemCount() || column < 0 || column >= t->columnCount())
    return;
  const QString shown = detail::Q(text);
  t->topLevelItem(row)->setText(column, shown);
  QTreeWidgetItem* header = t->headerItem();
  if (FractionDigits(shown) > header->data(column, kFractionRole).toInt())
    header->setData(column, kFractionRole, FractionDigits(shown));
}

std::string ListView::cellText(int row, int column) const {
  QTreeWidget* t = AsTree(widget());
  if (!t || row < 0 || row >= t->topLevelItemCount() || column < 0 || column >= t->columnCount())
    return {};
  return detail::S(t->topLevelItem(row)->text(column));
}

int ListView::rowCount() const {
  QTreeWidget* t = AsTree(widget());
  return t ? t->topLevelItemCount() : 0;
}

void ListView::deleteAllRows() {
  QTreeWidget* t = AsTree(widget());
  if (!t) return;
  t->clear();
  for (int c = 0; c < t->columnCount(); ++c) t->headerItem()->setData(c, kFractionRole, 0);
}

void ListView::onHeadingClicked(std::function<void(int)> handler) {
  QTreeWidget* t = AsTree(widget());
  if (!t) return;
  const bool first = !headingClicked_;
  headingClicked_ = std::move(handler);
  t->header()->setSectionsClickable(true);
  if (first)
    QObject::connect(t->header(), &QHeaderView::sectionClicked, t, [this](int column) {
      if (headingClicked_) headingClicked_(column);
    });
}

void ListView::onRowActivated(std::function<void(int)> handler) {
  QTreeWidget* t = AsTree(widget());
  if (!t) return;
  const bool first = !rowActivated_;
  rowActivated_ = std::move(handler);
  if (first)
    QObject::connect(t, &QTreeWidget::itemActivated, t, [this, t](QTreeWidgetItem* item, int) {
      const int row = t->indexOfTopLevelItem(item);
      if (rowActivated_ && row >= 0) rowActivated_(row);
    });
}

int ListView::currentRow() const {
  QTreeWidget* t = AsTree(widget());
  return t && t->currentItem() ? t->indexOfTopLevelItem(t->currentItem()) : -1;
}

void ListView::setCurrentRow(int row) {
  QTreeWidget* t = AsTree(widget());
  if (t && row >= 0 && row < t->topLevelItemCount()) t->setCurrentItem(t->topLevelItem(row));
}

void ListView::setSortIndicator(int column, bool descending) {
  QTreeWidget* t = AsTree(widget());
  if (!t) return;
  QHeaderView* h = t->header();
  h->setSortIndicatorShown(column >= 0);
  // Qt paints AscendingOrder with SortDown; ascending is to point up.
  static const bool sortUpPointsUp = SortUpPointsUp(h);
  const bool pointUp = !descending;
  const bool giveSortUp = pointUp == sortUpPointsUp;
  h->setSortIndicator(column >= 0 ? column : -1, giveSortUp ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int ListView::sortIndicatorColumn() const {
  QTreeWidget* t = AsTree(widget());
  if (!t || !t->header()->isSortIndicatorShown()) return -1;
  return t->header()->sortIndicatorSection();
}

}  // namespace ui
