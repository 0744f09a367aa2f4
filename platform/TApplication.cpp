#include "platform/TApplication.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>

#include "commands/error_box.h"
#include "model/failure.h"
#include "platform/TForm.h"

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
  QApplication::setFont(font);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv) {
  Application = this;
  title_ = QString::fromStdString(ApplicationTitle(
      QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString()));
  decimalSeparator_ = QLocale::system().decimalPoint();
}

TApplication::~TApplication() {
  mainForm_.reset();
  Application = nullptr;
}

// The program's icon is the resource "MAINICON", where the executable carries one.
void TApplication::Initialize() {
  UseTahoma();
  const QIcon icon(QStringLiteral(":/MAINICON"));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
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
  const auto* ours = dynamic_cast<const Failure*>(&failure);
  const std::string message = ours != nullptr ? ours->Message() : std::string(failure.what());
  QMessageBox box(QMessageBox::Critical, title_, QString::fromStdString(ErrorBoxText(message)),
                  QMessageBox::Ok, mainForm_.get());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
