#include "ui/widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

#include "ui/widgets/qt_support.h"

namespace ui {

namespace {

MessageBoxResponder& Responder() {
  static MessageBoxResponder responder;
  return responder;
}

int SafeAnswer(int32_t flags) {
  switch (flags & 0x0F) {
    case kMbOk: return kIdOk;
    case kMbYesNo: return kIdNo;
    default: return kIdCancel;
  }
}

}  // namespace

void SetMessageBoxResponder(MessageBoxResponder responder) { Responder() = std::move(responder); }

int ShowMessageBox(const std::string& text, const std::string& caption, int32_t flags) {
  if (Responder()) return Responder()(MessageBoxRecord{text, caption, flags});
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return SafeAnswer(flags);
  }

  QMessageBox box;
  box.setWindowTitle(detail::Q(caption));
  box.setText(detail::Q(text));
  switch (flags & 0xF0) {
    case kMbIconError: box.setIcon(QMessageBox::Critical); break;
    case kMbIconQuestion: box.setIcon(QMessageBox::Question); break;
    case kMbIconExclamation: box.setIcon(QMessageBox::Warning); break;
    case kMbIconInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  QAbstractButton* ok = nullptr;
  QAbstractButton* cancel = nullptr;
  QAbstractButton* yes = nullptr;
  QAbstractButton* no = nullptr;
  switch (flags & 0x0F) {
    case kMbOkCancel:
      ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
      cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
      break;
    case kMbYesNoCancel:
      yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
      no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
      cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
      break;
    case kMbYesNo:
      yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
      no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
      break;
    default:
      ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
      break;
  }
  if (cancel) box.setEscapeButton(cancel);
  else if (no) box.setEscapeButton(no);
  else box.setEscapeButton(ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  QAbstractButton* pressed = box.clickedButton();
  if (pressed && pressed == ok) return kIdOk;
  if (pressed && pressed == yes) return kIdYes;
  if (pressed && pressed == no) return kIdNo;
  if (pressed && pressed == cancel) return kIdCancel;
  return SafeAnswer(flags);
}

}  // namespace ui
