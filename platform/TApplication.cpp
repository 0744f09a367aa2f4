// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TApplication.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <clocale>

#include "platform/TForm.h"
#include "platform/error_box.h"

TApplication* Application = nullptr;

namespace {

// A free font with Tahoma's metrics, which Debian ships with its Windows fonts.
constexpr const char* kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

// The window is laid out for Tahoma 8 pt, 11 pixels high at 96 dots per inch.
void UseTahoma() {
  if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")) && QFile::exists(kTahomaFile)) {
    QFontDatabase::addApplicationFont(kTahomaFile);
  }
  QFont font(QStringLiteral("Tahoma"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  // Latin text drawn glyph by glyph, without kerning, as the classic controls draw it; and a
  // changed box is laid out in a fraction of the time. Scripts that need shaping still get it.
  font.setStyleStrategy(QFont::PreferNoShaping);
  QApplication::setFont(font);
}

// The separator every other program of the user's shows: the C library's, which honours a
// locale built with localedef, where Qt's own tables would not.
QString UserDecimalSeparator() {
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  QString separator = QString::fromLocal8Bit(point != nullptr ? point : ".");
  if (separator.isEmpty()) separator = QStringLiteral(".");
  // The program's own conversions name their separator; nothing else may follow the locale's.
  std::setlocale(LC_NUMERIC, "C");
  return separator;
}

QString StartedAs(int argc, char** argv) {
  if (argc < 1 || argv == nullptr || argv[0] == nullptr) return {};
  return QFile::decodeName(argv[0]);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv) {
  Application = this;
  title_ = ApplicationTitle(StartedAs(argc, argv));
  decimalSeparator_ = UserDecimalSeparator();
}

TApplication::~TApplication() {
  mainForm_.reset();
  Application = nullptr;
}

// The program's icon is the resource "MAINICON", where the executable carries one. It is a
// small PNG, read as one without probing every image format Qt knows.
void TApplication::Initialize() {
  UseTahoma();
  QImageReader reader(QStringLiteral(":/MAINICON"), "png");
  const QImage image = reader.read();
  if (!image.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

void TApplication::AdoptMainForm(std::unique_ptr<TForm> form) {
  mainForm_ = std::move(form);
  if (mainForm_->OnCreate) HandleEvent(mainForm_->OnCreate);
}

int TApplication::Run() {
  if (mainForm_ == nullptr) return 0;
  mainForm_->show();
  return QApplication::exec();
}

void TApplication::HandleEvent(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ShowException(failure);
  }
}

void TApplication::ShowException(const std::exception& failure) {
  const std::string message =
      ExceptionMessage ? ExceptionMessage(failure) : std::string(failure.what());
  QMessageBox box(QMessageBox::Critical, title_, ErrorBoxText(message), QMessageBox::Ok,
                  mainForm_.get());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
