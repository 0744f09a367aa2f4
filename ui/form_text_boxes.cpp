#include "ui/form_text_boxes.h"

#include <stdexcept>
#include <string>

#include "platform/TEdit.h"
#include "platform/TLabel.h"

QWidget* FormTextBoxes::Find(std::string_view control) const {
  const QString name = QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
  auto* widget = form_->findChild<QWidget*>(name);
  if (qobject_cast<TEdit*>(widget) == nullptr && qobject_cast<TLabel*>(widget) == nullptr) {
    throw std::logic_error("the window has no text box " + std::string(control));
  }
  return widget;
}

std::string FormTextBoxes::Text(std::string_view control) const {
  QWidget* widget = Find(control);
  if (auto* edit = qobject_cast<TEdit*>(widget)) return edit->Text().toStdString();
  return static_cast<TLabel*>(widget)->Caption().toStdString();
}

void FormTextBoxes::SetText(std::string_view control, std::string_view text) {
  QWidget* widget = Find(control);
  const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (auto* edit = qobject_cast<TEdit*>(widget)) {
    edit->SetText(value);
  } else {
    static_cast<TLabel*>(widget)->SetCaption(value);
  }
}
