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

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/TForm.h"
#include "platform/error_box.h"

TApplication* Application = nullptr;

namespace {

// A free font with Tahoma's metrics, taken where the system has no Tahoma. Debian ships it with
// its Windows fonts; the Windows program carries it for the rare system without Tahoma, for wine
// (whose Debian build lists none of its own fonts) and for Qt's offscreen platform, which sees
// no system fonts. Without it Qt falls back under wine on the first family listed, DejaVu Math
// TeX Gyre, a serif wider than Tahoma, in which the boxes show no text.
#ifdef _WIN32
constexpr const char* kTahomaFile = ":/fonts/tahoma.ttf";
#else
constexpr const char* kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";
#endif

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

// The separator every other program of the user's shows. On Windows, the user's regional
// settings, with their own choice of separator; elsewhere the C library's, which honours a
// locale built with localedef, where Qt's own tables would not.
QString UserDecimalSeparator() {
#ifdef _WIN32
  wchar_t point[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 8);
  QString separator = length > 1 ? QString::fromWCharArray(point, length - 1) : QString();
#else
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  QString separator = QString::fromLocal8Bit(point != nullptr ? point : ".");
#endif
  if (separator.isEmpty()) separator = QStringLiteral(".");
  // The program's own conversions name their separator; nothing else may follow the locale's.
  std::setlocale(LC_NUMERIC, "C");
  return separator;
}

// The name the program was started as. On Windows, the executable's own file name (what the
// command line's first word says may lack ".exe", or differ in case); elsewhere argv[0], the
// name of a link to the program rather than its target.
QString StartedAs(int argc, char** argv) {
#ifdef _WIN32
  static_cast<void>(argc);
  static_cast<void>(argv);
  return QCoreApplication::applicationFilePath();
#else
  if (argc < 1 || argv == nullptr || argv[0] == nullptr) return {};
  return QFile::decodeName(argv[0]);
#endif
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
