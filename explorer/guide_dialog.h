// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// Help > Guide (F1): a short guide to the explorer in one scrolling page, what each plot shows,
// the model in words and what the readouts mean. It does not block the window, so the guide can
// stay open beside the plots it describes.
class QTextBrowser;

namespace caldeor::explorer {

class GuideDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GuideDialog(QWidget* parent = nullptr);

  // The guide's text, HTML.
  static QString GuideHtml();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  QTextBrowser* text_ = nullptr;
};

}  // namespace caldeor::explorer
