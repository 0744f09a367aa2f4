// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's files as a user picks them in its dialogs: exports and sets refused where the
// target is no regular file, a file size limit that fails a save without ending the window, the
// permissions a saved file keeps, and measurements read only from regular files. Qt's offscreen
// platform, the real window.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "explorer/comparison_panel.h"
#include "explorer/explorer_window.h"
#include "explorer/fit_dialog.h"
#include "explorer_test_support.h"

using namespace caldeor;
using namespace caldeor::explorer;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name in a folder, hidden ones (a temporary file's) and FIFOs too.
QStringList FolderEntries(const QString& folder) {
  QStringList names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString())) {
    names << QString::fromStdString(entry.path().filename().string());
  }
  names.sort();
  return names;
}

mode_t ModeOf(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

bool IsFifo(const QString& path) {
  struct stat status {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

bool IsCharacterDevice(const char* path) {
  struct stat status {};
  return ::stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

bool FileSizeSignalIsIgnored() {
  struct sigaction action {};
  return ::sigaction(SIGXFSZ, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

// Answers the dialogs a user would meet: the next file dialog with a name typed into it and
// accepted, every message box with Yes where it has one ("already exists. Do you want to replace
// it?"), else OK; the boxes' texts are kept.
class DialogAnswers : public QObject {
 public:
  DialogAnswers() {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
          boxes_ << box->text();
          QAbstractButton* yes = box->button(QMessageBox::Yes);
          QAbstractButton* ok = box->button(QMessageBox::Ok);
          if (yes || ok) {
            (yes ? yes : ok)->click();
          } else {
            box->done(0);
          }
        } else if (auto* dialog = qobject_cast<QFileDialog*>(widget);
                   dialog && dialog->isVisible() && dialog != answered_ && !names_.isEmpty()) {
          answered_ = dialog;
          // Once the dialog has shown its own start name, the whole path is typed over it, and
          // its Save or Open button is clicked.
          QTimer::singleShot(100, dialog, [dialog, name = names_.takeFirst()] {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTimer::singleShot(50, dialog, [dialog] {
              auto* buttons = dialog->findChild<QDialogButtonBox*>();
              for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
              }
            });
          });
        }
      }
    });
    timer_.start();
  }
  void PickFile(const QString& path) { names_ << path; }
  QStringList boxes_;

 private:
  QTimer timer_;
  QStringList names_;
  QPointer<QFileDialog> answered_;
};

}  // namespace

class FileWritesTest : public QObject, public ExplorerFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void exportCsvRefusesWhatIsNoRegularFile_data();
  void exportCsvRefusesWhatIsNoRegularFile();
  void aFileSizeLimitFailsTheSaveAndKeepsTheWork_data();
  void aFileSizeLimitFailsTheSaveAndKeepsTheWork();
  void aSavedFileKeepsItsPermissions();
  void measurementsAreReadOnlyFromRegularFiles_data();
  void measurementsAreReadOnlyFromRegularFiles();

 private:
  void ExportKeptCases(const QString& path);
  void SaveSetAs(const QString& path);
  std::unique_ptr<DialogAnswers> answers_;
};

void FileWritesTest::initTestCase() {
  StartTests(QStringLiteral("Caldeor Explorer file tests"));
  QVERIFY(!FileSizeSignalIsIgnored());
}

void FileWritesTest::init() {
  answers_ = std::make_unique<DialogAnswers>();
  OpenWindow();
  QString error;
  QVERIFY2(window_->Comparison()->Keep(&error), qPrintable(error));
}

void FileWritesTest::cleanup() {
  window_.reset();
  answers_.reset();
  QSettings().clear();
  for (const QString& name : FolderEntries(files_.path())) {
    std::filesystem::remove_all(files_.filePath(name).toStdString());
  }
}

// Comparison > Export CSV…, the name typed into its dialog.
void FileWritesTest::ExportKeptCases(const QString& path) {
  answers_->PickFile(path);
  QTest::mouseClick(Find<QAbstractButton>("export_kept"), Qt::LeftButton);
}

// File > Save set as…, the name typed into its dialog.
void FileWritesTest::SaveSetAs(const QString& path) {
  answers_->PickFile(path);
  for (QAction* action : window_->findChildren<QAction*>()) {
    if (action->text() == QStringLiteral("Save set &as…")) action->trigger();
  }
}

void FileWritesTest::exportCsvRefusesWhatIsNoRegularFile_data() {
  QTest::addColumn<QString>("name");  // in the test folder, or absolute
  QTest::newRow("/dev/full") << "/dev/full";
  QTest::newRow("a FIFO") << "kept.csv";
  QTest::newRow("a link to /dev/full") << "full.csv";
}

// Each exists, so the dialog asks to replace it and is told Yes; the export is then refused
// without writing or replacing anything, and without waiting on the FIFO for a reader.
void FileWritesTest::exportCsvRefusesWhatIsNoRegularFile() {
  QFETCH(QString, name);
  QVERIFY(::mkfifo(QFile::encodeName(files_.filePath("kept.csv")).constData(), 0644) == 0);
  QVERIFY(::symlink("/dev/full", QFile::encodeName(files_.filePath("full.csv")).constData()) == 0);
  const QString path = name.startsWith('/') ? name : files_.filePath(name);
  // Should the export wait for the FIFO's reader, one comes after 10 s, and the test fails.
  std::atomic<bool> done{false};
  std::thread rescue([&] {
    for (int i = 0; i < 1000 && !done; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const int reader =
        ::open(QFile::encodeName(files_.filePath("kept.csv")).constData(), O_RDONLY | O_NONBLOCK);
    if (reader >= 0) ::close(reader);
  });
  ExportKeptCases(path);
  done = true;
  rescue.join();
  auto* message = Find<QLabel>("comparison_message");
  QVERIFY(!message->isHidden());
  QCOMPARE(message->text(), QStringLiteral("Cannot write %1: it is not a regular file").arg(path));
  QCOMPARE(answers_->boxes_.size(), 1);
  QVERIFY2(answers_->boxes_.first().contains("already exists"), qPrintable(answers_->boxes_[0]));
  QVERIFY(IsCharacterDevice("/dev/full"));
  QVERIFY(IsFifo(files_.filePath("kept.csv")));
  QVERIFY(QFileInfo(files_.filePath("full.csv")).isSymLink());
  QCOMPARE(FolderEntries(files_.path()), (QStringList{"full.csv", "kept.csv"}));
}

void FileWritesTest::aFileSizeLimitFailsTheSaveAndKeepsTheWork_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<bool>("replacing");  // over a file that exists, else a new one
  QTest::newRow("Export CSV…, a new file") << "export" << false;
  QTest::newRow("Export CSV…, over a file") << "export" << true;
  QTest::newRow("Save set as…, a new file") << "set" << false;
  QTest::newRow("Save set as…, over a file") << "set" << true;
}

// Both write more than 64 bytes. The window reports "File too large" and goes on, its set still
// unsaved; the old file is as it was, and no temporary file is left.
void FileWritesTest::aFileSizeLimitFailsTheSaveAndKeepsTheWork() {
  QFETCH(QString, what);
  QFETCH(bool, replacing);
  const QString path = files_.filePath(what == "set" ? "work.caldeor" : "kept.csv");
  const QByteArray old = "flux = 250\n";
  if (replacing) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(old), old.size());
  }
  Type("flux", "321");
  QVERIFY(window_->isWindowModified());
  const int steps = window_->UndoStack()->index();
  {
    const FileSizeLimit limit(64);
    if (what == "set") {
      SaveSetAs(path);
    } else {
      ExportKeptCases(path);
    }
  }
  const QString reason = QStringLiteral("Cannot write %1: File too large").arg(path);
  if (what == "set") {
    QCOMPARE(answers_->boxes_.size(), replacing ? 2 : 1);
    QCOMPARE(answers_->boxes_.last(), reason);
  } else {
    QCOMPARE(Find<QLabel>("comparison_message")->text(), reason);
  }
  QVERIFY(FileSizeSignalIsIgnored());
  QVERIFY(window_->isVisible());
  QVERIFY(window_->isWindowModified());
  QCOMPARE(window_->UndoStack()->index(), steps);
  QCOMPARE(window_->SetPath(), QString());
  QCOMPARE(FolderEntries(files_.path()),
           replacing ? QStringList{QFileInfo(path).fileName()} : QStringList{});
  if (replacing) QCOMPARE(ReadAll(path), old);

  // Without the limit the same save goes through.
  if (what == "set") {
    SaveSetAs(path);
    QVERIFY(!window_->isWindowModified());
    QVERIFY(ReadAll(path).contains("flux = 321\n"));
    QCOMPARE(window_->SetPath(), path);
  } else {
    ExportKeptCases(path);
    QVERIFY(ReadAll(path).startsWith("flux,"));
  }
  QCOMPARE(FolderEntries(files_.path()), QStringList{QFileInfo(path).fileName()});
}

// A set kept private stays so when saved over; a new export gets what the umask leaves of 0666.
void FileWritesTest::aSavedFileKeepsItsPermissions() {
  const QString set = files_.filePath("private.caldeor");
  QString error;
  QVERIFY2(window_->SaveSet(set, &error), qPrintable(error));
  QVERIFY(::chmod(QFile::encodeName(set).constData(), 0600) == 0);
  Type("flux", "654");
  QVERIFY2(window_->SaveSet(set, &error), qPrintable(error));
  QCOMPARE(ModeOf(set), mode_t{0600});
  QVERIFY(ReadAll(set).contains("flux = 654\n"));

  const mode_t before = ::umask(027);
  const QString table = files_.filePath("new.csv");
  ExportKeptCases(table);
  ::umask(before);
  QCOMPARE(ModeOf(table), mode_t{0640});
}

void FileWritesTest::measurementsAreReadOnlyFromRegularFiles_data() {
  QTest::addColumn<QString>("name");  // in the test folder, or absolute
  QTest::addColumn<QString>("reason");
  QTest::newRow("a FIFO") << "angles.csv"
                          << "it is not a regular file";
  QTest::newRow("/dev/zero") << "/dev/zero"
                             << "it is not a regular file";
  // One byte more than the 16 MiB a fit takes (a file with a hole: nothing is written).
  QTest::newRow("too large") << "large.csv"
                             << "it holds 16777217 bytes; a fit takes at most 16777216";
}

// Fit > Open measurements… on a FIFO answers at once, as for a set, instead of waiting for a
// writer that never comes. Should it wait, a writer comes after 10 s and the test fails on the
// message.
void FileWritesTest::measurementsAreReadOnlyFromRegularFiles() {
  QFETCH(QString, name);
  QFETCH(QString, reason);
  const QByteArray fifo = QFile::encodeName(files_.filePath("angles.csv"));
  QVERIFY(::mkfifo(fifo.constData(), 0644) == 0);
  {
    QFile large(files_.filePath("large.csv"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize((qint64{16} << 20) + 1));
  }
  std::atomic<bool> done{false};
  std::thread rescue([&] {
    for (int i = 0; i < 1000 && !done; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A reader waiting on the FIFO lets this writer in; it then reads an empty file.
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
  });
  FitDialog* dialog = window_->ShowFitDialog();
  const QString path = name.startsWith('/') ? name : files_.filePath(name);
  answers_->PickFile(path);
  QTest::mouseClick(dialog->findChild<QAbstractButton*>("open_measurements"), Qt::LeftButton);
  done = true;
  rescue.join();
  QCOMPARE(dialog->findChild<QLabel*>("fit_status")->text(),
           QStringLiteral("Cannot read %1: %2").arg(path, reason));
  QVERIFY(!dialog->findChild<QAbstractButton*>("start_fit")->isEnabled());
  QVERIFY(IsFifo(files_.filePath("angles.csv")));
}

QTEST_MAIN(FileWritesTest)
#include "file_writes_test.moc"
