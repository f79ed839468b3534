#include "ui/widgets/date_picker.h"

#include <QDate>
#include <QDateEdit>

namespace ui {

namespace {
QDateEdit* AsDateEdit(QWidget* w) { return qobject_cast<QDateEdit*>(w); }
}  // namespace

DatePicker::DatePicker(QWidget* parent) : Control(new QDateEdit(QDate::currentDate(), parent)) {
  QDateEdit* d = AsDateEdit(widget());
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

bool DatePicker::setDate(const Date& date) {
  QDateEdit* d = AsDateEdit(widget());
  const QDate value(date.year, date.month, date.day);
  if (!d || !value.isValid()) return false;
  d->setDate(value);
  return d->date() == value;
}

Date DatePicker::date() const {
  QDateEdit* d = AsDateEdit(widget());
  if (!d) return {};
  const QDate value = d->date();
  return {value.year(), value.month(), value.day()};
}

}  // namespace ui
