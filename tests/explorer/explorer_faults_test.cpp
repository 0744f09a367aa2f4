// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer against what goes wrong around it: bad and odd set files, sets the command
// line reads as well, files that cannot be written, names that are not UTF-8, a last state that
// cannot come back, settings that cannot be written. Qt's offscreen platform, the real window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <memory>

#include "explorer/explorer_window.h"
#include "explorer_test_support.h"

using namespace caldeor;
using namespace caldeor::explorer;

namespace {

bool SameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

void WriteAll(const QByteArray& path, const QByteArray& text) {
  QFile file(QFile::decodeName(path));
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  QVERIFY(fd >= 0);
  QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
  QCOMPARE(file.write(text), text.size());
}

QByteArray ReadAll(const QByteArray& path) {
  QFile file;
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return {};
  return file.readAll();
}

bool Exists(const QByteArray& path) {
  struct stat status {};
  return ::lstat(path.constData(), &status) == 0;
}

}  // namespace

class ExplorerFaultsTest : public QObject, public ExplorerFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void cleanup();

  void setFilesMeanTheSameToBothCompanions_data();
  void setFilesMeanTheSameToBothCompanions();
  void aRangeIsTheCommandLinesAndRefusedByTheExplorer();
  void aSetThatFailsWhileLoadingChangesNothing();
  void aStateThatCannotBeRestoredGivesTheDefaultsAndANote();
  void loadedValuesAreKeptExactly_data();
  void loadedValuesAreKeptExactly();
  void aValueNoBoxCanHoldIsRefusedWithItsLine();
  void aLoadedParameterSurvivesAnUnrelatedEditBitForBit();
  void onlySmallRegularFilesAreRead_data();
  void onlySmallRegularFilesAreRead();
  void aSetOfExactlyTheLimitIsRead();
  void aLongLineIsShortenedInTheMessage();
  void aFailedExportNamesItsReasonAndLeavesNoFile_data();
  void aFailedExportNamesItsReasonAndLeavesNoFile();
  void aFailedExportLeavesTheOldFileAsItWas();
  void aSetSavedThroughALinkReplacesTheLinkedFile();
  void namesThatAreNotUtf8AreOpenedAndWrittenAsGiven();
  void theProgramOpensASetNamedInBytesThatAreNotUtf8();
  void aSavedWallUsesAPointUnderACommaLocale();
  void readoutsGiveTheirOtherUnits();
  void zeroIsNoNegativeParameter_data();
  void zeroIsNoNegativeParameter();
  void aRestoredGeometryFitsTheScreen();
  void unwritableSettingsAreNamedOnce();

 private:
  QByteArray Path(const QByteArray& name) const {
    return QFile::encodeName(files_.path()) + '/' + name;
  }
  bool Load(const QByteArray& text, QString* error) {
    const QByteArray path = Path("set.params");
    WriteAll(path, text);
    return window_->LoadSet(path, error);
  }
};

void ExplorerFaultsTest::initTestCase() {
  StartTests(QStringLiteral("Caldeor Explorer fault tests"));
}

void ExplorerFaultsTest::cleanupTestCase() { QFile::remove(QSettings().fileName()); }

void ExplorerFaultsTest::init() {
  boxes_ = std::make_unique<UnexpectedBoxCloser>();
  OpenWindow();
}

void ExplorerFaultsTest::cleanup() { CloseWindowExpectingNoBoxes(); }

// The same set file through caldeor-cli --params and through File > Open: the same row of
// values, or the same message for a bad file.
void ExplorerFaultsTest::setFilesMeanTheSameToBothCompanions_data() {
  QTest::addColumn<QByteArray>("set");
  QTest::addColumn<QString>("message");     // for a refused file, what both say; else empty
  QTest::addColumn<QString>("wallHeight");  // the beam's height at the wall, m, when known
  const QByteArray beam = "flux = 500\nheight = 0.005\nangle = 0.002\n";
  // A wall at the source meets the beam where it starts, at its height.
  QTest::newRow("wall at 0 m") << beam + "wall = 0\n" << QString() << "0.005";
  QTest::newRow("wall far beyond the turning point") << beam + "wall = 250000\n" << QString() << "";
  QTest::newRow("wall closer than a millimetre") << beam + "wall = 0.0004\n" << QString() << "";
  QTest::newRow("wall below 0") << beam + "wall = -1\n"
                                << "line 4: wall: the wall distance must be 0 m or more"
                                << "";
  QTest::newRow("wall as a range") << QByteArray("wall = 0:10:1\n")
                                   << "line 1: wall: '0:10:1' is not a valid floating point value"
                                   << "";
  QTest::newRow("input that is not a number")
      << QByteArray("a = 0.08\nflux = lots\n")
      << "line 2: flux: 'lots' is not a valid floating point value"
      << "";
  QTest::newRow("input beyond the double range")
      << QByteArray("T0 = 300\n\nheight = 1e400\n") << "line 3: height: Floating point overflow"
      << "";
  QTest::newRow("range with a part that is not a number")
      << QByteArray("angle = 0:x:1\n") << "line 1: angle: 'x' is not a valid floating point value"
      << "";
  QTest::newRow("range of two parts")
      << QByteArray("flux = 0:1000\n") << "line 1: flux: '0:1000' is not a range START:STOP:STEP"
      << "";
  QTest::newRow("unknown name") << QByteArray("T1 = 300\n") << "line 1: unknown name 'T1'"
                                << "";
  // Pressures this large fail in the Run's rounding to 0.01 atm, in either program.
  QTest::newRow("pressure bounds beyond the rounding")
      << QByteArray("Pmin = 1e17\nPmax = 1e17\n") << "Invalid floating point operation"
      << "";
}

void ExplorerFaultsTest::setFilesMeanTheSameToBothCompanions() {
  QFETCH(QByteArray, set);
  QFETCH(QString, message);
  QFETCH(QString, wallHeight);
  const QByteArray path = Path("shared.params");
  WriteAll(path, set);
  const std::string before = window_->SetText();
  QString error;
  const bool loaded = window_->LoadSet(path, &error);
  QCOMPARE(loaded, message.isEmpty());
  if (!loaded) {
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(window_->SetText(), before);
  } else if (!wallHeight.isEmpty()) {
    QCOMPARE(Readout("wall_height"), wallHeight + " m");
  }
#ifdef CALDEOR_CLI
  QProcess cli;
  cli.start(QStringLiteral(CALDEOR_CLI), {"--format", "csv", "--params", QFile::decodeName(path)});
  QVERIFY(cli.waitForFinished(30000));
  const QString errors = QString::fromUtf8(cli.readAllStandardError());
  const QStringList lines =
      QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  if (!message.isEmpty()) {
    QVERIFY2(cli.exitCode() != 0, qPrintable(errors));
    QVERIFY2(errors.contains(message), qPrintable(errors));
    return;
  }
  QCOMPARE(cli.exitCode(), 0);
  QCOMPARE(lines.size(), 2);
  const QStringList header = lines[0].split(','), row = lines[1].split(',');
  QCOMPARE(Readout("ts"), row[header.indexOf("Ts")] + " K");
  QCOMPARE(Readout("turning_distance"), row[header.indexOf("turning_distance")] + " m");
  const QString atWall = row[header.indexOf("wall_height")];
  QCOMPARE(Readout("wall_height"),
           atWall == "floor" ? QStringLiteral("reaches the floor first") : atWall + " m");
#endif
}

// A range is a sweep for the command line; the explorer, which shows one case, refuses it
// with its line rather than taking one of its values.
void ExplorerFaultsTest::aRangeIsTheCommandLinesAndRefusedByTheExplorer() {
  const QByteArray path = Path("range.params");
  WriteAll(path, "height = 0.005\nflux = 0:1000:500\n");
  QString error;
  QVERIFY(!window_->LoadSet(path, &error));
  QCOMPARE(error, QStringLiteral("range.params: line 2: flux: '0:1000:500' is a range; one case "
                                 "takes one value"));
#ifdef CALDEOR_CLI
  QProcess cli;
  cli.start(QStringLiteral(CALDEOR_CLI), {"--format", "csv", "--params", QFile::decodeName(path)});
  QVERIFY(cli.waitForFinished(30000));
  QCOMPARE(cli.exitCode(), 0);
  const QStringList lines =
      QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 1 + 3);
  QVERIFY(lines[3].startsWith("1000,0.005,"));
#endif
}

void ExplorerFaultsTest::aSetThatFailsWhileLoadingChangesNothing() {
  TypeParameter("hAb", "47");
  const std::string before = window_->SetText();
  QString error;
  QVERIFY(!Load("Pmin = 1e17\nPmax = 1e17\n", &error));
  QCOMPARE(error, QStringLiteral("set.params: pressure: Invalid floating point operation"));
  QCOMPARE(window_->SetText(), before);
  QCOMPARE(Find<QLineEdit>("parameter_Pmin")->text(), QStringLiteral("0.3"));
  // With a pressure of its own the failure names its line.
  QVERIFY(!Load("Pmin = 1e17\nPmax = 1e17\npressure = 1\n", &error));
  QCOMPARE(error, QStringLiteral("set.params: line 3: pressure: Invalid floating point operation"));
}

void ExplorerFaultsTest::aStateThatCannotBeRestoredGivesTheDefaultsAndANote() {
  // Parameters the panel takes, and shows as a failure, but a Run cannot take a pressure with.
  TypeParameter("Pmax", "1e17");
  TypeParameter("Pmin", "1e17");
  QVERIFY(Find<QLabel>("failure")->isVisible());
  QVERIFY(window_->SaveState());
  window_.reset();
  const QVariant kept = QSettings().value("set");
  QVERIFY(kept.toString().contains("Pmin = 1e+17\n"));
  QSettings().clear();
  const std::string defaults = ExplorerWindow().SetText();
  QSettings().setValue("set", kept);

  window_ = std::make_unique<ExplorerWindow>();
  const QString note = window_->StartNote();
  QVERIFY2(note.startsWith("The last state could not be restored (line "), qPrintable(note));
  QVERIFY2(note.contains(": pressure: Invalid floating point operation); the window starts from "
                         "the defaults."),
           qPrintable(note));
  QCOMPARE(window_->SetText(), defaults);
  // The state kept is replaced at once, so the next start is a plain one.
  window_ = std::make_unique<ExplorerWindow>();
  QCOMPARE(window_->StartNote(), QString());
  QCOMPARE(window_->SetText(), defaults);
}

void ExplorerFaultsTest::loadedValuesAreKeptExactly_data() {
  QTest::addColumn<QByteArray>("set");
  QTest::addColumn<QString>("saved");  // the line the saved set holds
  QTest::addColumn<QString>("box");
  QTest::addColumn<double>("value");
  QTest::newRow("wall beyond 100 km") << QByteArray("wall = 250000\n") << "wall = 250000"
                                      << "wall" << 250000.0;
  QTest::newRow("wall under a millimetre") << QByteArray("wall = 0.0004\n") << "wall = 0.0004"
                                           << "wall" << 0.0004;
  QTest::newRow("wall with seventeen digits")
      << QByteArray("wall = 0.30000000000000004\n") << "wall = 0.30000000000000004"
      << "wall" << 0x1.3333333333334p-2;
  QTest::newRow("flux with seventeen digits")
      << QByteArray("flux = 0.30000000000000004\n") << "flux = 0.30000000000000004"
      << "flux" << 0x1.3333333333334p-2;
}

void ExplorerFaultsTest::loadedValuesAreKeptExactly() {
  QFETCH(QByteArray, set);
  QFETCH(QString, saved);
  QFETCH(QString, box);
  QFETCH(double, value);
  QString error;
  QVERIFY2(Load(set, &error), qPrintable(error));
  QVERIFY(SameBits(Find<QDoubleSpinBox>(box)->value(), value));
  const QString text = QString::fromStdString(window_->SetText());
  QVERIFY2(text.contains('\n' + saved + '\n'), qPrintable(text));
  QVERIFY(window_->Study().has_value());
  if (box == "flux") QVERIFY(SameBits(window_->Study()->conditions.JQ, value));
  if (box == "wall") QVERIFY(SameBits(window_->Study()->wallDistance.value(), value));
}

void ExplorerFaultsTest::aValueNoBoxCanHoldIsRefusedWithItsLine() {
  const std::string before = window_->SetText();
  QString error;
  // The smallest double, 4.9E-324 m, lies below the last of the box's 323 decimals.
  QVERIFY(!Load("a = 0.1\nwall = 5e-324\n", &error));
  QCOMPARE(error,
           QStringLiteral("set.params: line 2: wall: '5e-324' has more digits than its box can "
                          "hold"));
  QCOMPARE(window_->SetText(), before);
}

void ExplorerFaultsTest::aSetOfExactlyTheLimitIsRead() {
  // 1 MiB, the study's limit for parameter sets: a value, then comment bytes up to the limit.
  QByteArray text("a = 0.0725\n#");
  text.append(QByteArray((1 << 20) - text.size() - 1, '#'));
  text.append('\n');
  QCOMPARE(text.size(), 1 << 20);
  WriteAll(Path("full.params"), text);
  QString error;
  QVERIFY2(window_->LoadSet(Path("full.params"), &error), qPrintable(error));
  QCOMPARE(window_->Parameters().a, 0.0725);
}

void ExplorerFaultsTest::aLoadedParameterSurvivesAnUnrelatedEditBitForBit() {
  QString error;
  QVERIFY2(Load("hDa = 0.30000000000000004\nflux = 123.45678901234567\n", &error),
           qPrintable(error));
  TypeParameter("b", "0.03");
  QVERIFY(SameBits(window_->Parameters().b, 0.03));
  QVERIFY(SameBits(window_->Parameters().hDa, 0x1.3333333333334p-2));
  QVERIFY(SameBits(Find<QDoubleSpinBox>("flux")->value(), 123.45678901234567));
}

void ExplorerFaultsTest::onlySmallRegularFilesAreRead_data() {
  QTest::addColumn<QByteArray>("path");  // relative to the test folder unless absolute
  QTest::addColumn<QString>("reason");
  QTest::newRow("endless device") << QByteArray("/dev/zero") << "it is not a regular file";
  QTest::newRow("FIFO") << QByteArray("fifo") << "it is not a regular file";
  QTest::newRow("folder") << QByteArray("folder") << "it is not a regular file";
  // One byte above the study's limit for parameter sets, 1 MiB.
  QTest::newRow("a byte too many")
      << QByteArray("big.params")
      << "it holds 1048577 bytes; a parameter set holds at most 1048576";
  QTest::newRow("missing") << QByteArray("none.params") << "No such file or directory";
}

void ExplorerFaultsTest::onlySmallRegularFilesAreRead() {
  QFETCH(QByteArray, path);
  QFETCH(QString, reason);
  if (!path.startsWith('/')) path = Path(path);
  ::mkfifo(Path("fifo").constData(), 0600);
  ::mkdir(Path("folder").constData(), 0700);
  WriteAll(Path("big.params"), QByteArray((1 << 20) + 1, '#'));
  const std::string before = window_->SetText();
  QString error;
  QVERIFY(!window_->LoadSet(path, &error));
  QCOMPARE(error, QStringLiteral("Cannot read %1: %2").arg(QFile::decodeName(path), reason));
  QCOMPARE(window_->SetText(), before);
}

void ExplorerFaultsTest::aLongLineIsShortenedInTheMessage() {
  const QByteArray line(60000, 'x');
  QString error;
  QVERIFY(!Load("T0 = 300\n" + line + '\n', &error));
  QVERIFY2(error.startsWith("set.params: line 2: expected name = value, found '" +
                            QString(60, 'x') + QChar(0x2026) + QString(60, 'x') + "'"),
           qPrintable(error.left(300)));
  QVERIFY(error.contains("60000 characters; 59880 are left out"));
  QVERIFY(error.size() < 400);
}

void ExplorerFaultsTest::aFailedExportNamesItsReasonAndLeavesNoFile_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<QByteArray>("path");  // relative to the test folder unless absolute
  QTest::addColumn<bool>("limited");     // under a file size limit of 64 bytes
  QTest::addColumn<QString>("reason");
  const struct {
    const char* what;
    const char* name;
  } exports[] = {{"png", "out.png"},
                 {"svg", "out.svg"},
                 {"map", "map.csv"},
                 {"path", "path.csv"},
                 {"set", "out.params"}};
  for (const auto& e : exports) {
    QTest::addRow("%s on a full disk", e.what)
        << e.what << QByteArray(e.name) << true << "File too large";
    QTest::addRow("%s to /dev/full", e.what)
        << e.what << QByteArray("/dev/full") << false << "it is not a regular file";
    QTest::addRow("%s in a missing folder", e.what)
        << e.what << QByteArray("missing/") + e.name << false << "No such file or directory";
  }
}

void ExplorerFaultsTest::aFailedExportNamesItsReasonAndLeavesNoFile() {
  QFETCH(QString, what);
  QFETCH(QByteArray, path);
  QFETCH(bool, limited);
  QFETCH(QString, reason);
  if (!path.startsWith('/')) path = Path(path);
  const QDir folder(files_.path());
  const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
  QString error;
  bool written = true;
  {
    std::unique_ptr<FileSizeLimit> limit;
    if (limited) limit = std::make_unique<FileSizeLimit>(64);
    if (what == "png") written = window_->ExportPlot(ExplorerWindow::Plot::Beam, path, &error);
    if (what == "svg") written = window_->ExportPlot(ExplorerWindow::Plot::Map, path, &error);
    if (what == "map") written = window_->ExportMapCsv(path, &error);
    if (what == "path") written = window_->ExportPathCsv(path, &error);
    if (what == "set") written = window_->SaveSet(path, &error);
  }
  QVERIFY(!written);
  QCOMPARE(error, QStringLiteral("Cannot write %1: %2").arg(QFile::decodeName(path), reason));
  // Neither the file nor a temporary one is left.
  QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System), filesBefore);
  if (path != "/dev/full") QVERIFY(!Exists(path));
}

void ExplorerFaultsTest::aFailedExportLeavesTheOldFileAsItWas() {
  const QByteArray path = Path("kept.png");
  QString error;
  QVERIFY2(window_->ExportPlot(ExplorerWindow::Plot::Profile, path, &error), qPrintable(error));
  const QByteArray old = ReadAll(path);
  QVERIFY(old.size() > 64);
  QVERIFY(old.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));  // PNG's last chunk
  {
    const FileSizeLimit limit(64);
    QVERIFY(!window_->ExportPlot(ExplorerWindow::Plot::Beam, path, &error));
  }
  QCOMPARE(ReadAll(path), old);
}

void ExplorerFaultsTest::aSetSavedThroughALinkReplacesTheLinkedFile() {
  const QByteArray target = Path("target.params");
  const QByteArray link = Path("link.params");
  WriteAll(target, "a = 0.08\n");
  QCOMPARE(::symlink(target.constData(), link.constData()), 0);
  QString error;
  QVERIFY2(window_->SaveSet(link, &error), qPrintable(error));
  struct stat status {};
  QVERIFY(::lstat(link.constData(), &status) == 0 && S_ISLNK(status.st_mode));
  QVERIFY(ReadAll(target).startsWith("# Caldeor parameter set\n"));
}

void ExplorerFaultsTest::namesThatAreNotUtf8AreOpenedAndWrittenAsGiven() {
  const QByteArray set = Path("caf\xe9.params");
  WriteAll(set, "flux = 321\n");
  QString error;
  QVERIFY2(window_->LoadSet(set, &error), qPrintable(error));
  QCOMPARE(Find<QDoubleSpinBox>("flux")->value(), 321.0);
  for (const QByteArray& name :
       {QByteArray("caf\xe9.png"), QByteArray("caf\xe9.svg"), QByteArray("caf\xe9-2.params")}) {
    const QByteArray path = Path(name);
    const bool written = name.endsWith(".params")
                             ? window_->SaveSet(path, &error)
                             : window_->ExportPlot(ExplorerWindow::Plot::Beam, path, &error);
    QVERIFY2(written, qPrintable(error));
    QVERIFY2(Exists(path), name.constData());
  }
  // Nothing under the name decoding would have given it.
  QVERIFY(!Exists(Path("caf\xef\xbf\xbd.png")));
  // A name as a dialog gives it, decoded, still means the file that exists under its bytes.
  const QString picked = QFile::decodeName(Path("caf\xe9.params"));
  QVERIFY(picked.contains(QChar::ReplacementCharacter));
  WriteAll(set, "flux = 654\n");
  QVERIFY2(window_->LoadSet(picked, &error), qPrintable(error));
  QCOMPARE(Find<QDoubleSpinBox>("flux")->value(), 654.0);
  QVERIFY2(window_->ExportPlot(ExplorerWindow::Plot::Map, QFile::decodeName(Path("caf\xe9.png")),
                               &error),
           qPrintable(error));
  QVERIFY(!Exists(Path("caf\xef\xbf\xbd.png")));
  QVERIFY(ReadAll(Path("caf\xe9-2.params")).contains("flux = 321\n"));
}

void ExplorerFaultsTest::theProgramOpensASetNamedInBytesThatAreNotUtf8() {
#ifdef CALDEOR_EXPLORER
  // A set the program must open to find fault with: its message shows it read the file.
  WriteAll(Path("caf\xe9.params"), "T1 = 300\n");
  QProcess explorer;
  explorer.setWorkingDirectory(files_.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", files_.filePath("config"));
  explorer.setProcessEnvironment(environment);
  // The shell hands the program the name's own bytes, which a QString argument could not.
  explorer.start("/bin/sh", {"-c", "exec \"$0\" \"$(printf 'caf\\351.params')\"",
                             QStringLiteral(CALDEOR_EXPLORER)});
  QVERIFY(explorer.waitForStarted());
  QByteArray errors;
  QTRY_VERIFY_WITH_TIMEOUT(
      (errors += explorer.readAllStandardError(),
       errors.contains("line 1: unknown name 'T1'") || explorer.state() == QProcess::NotRunning),
      30000);
  const bool running = explorer.state() == QProcess::Running;
  explorer.kill();
  explorer.waitForFinished();
  QVERIFY2(running, errors.constData());
  QVERIFY2(errors.contains("caldeor-explorer: caf\xef\xbf\xbd.params: line 1: unknown name 'T1'"),
           errors.constData());
#else
  QSKIP("caldeor-explorer is not built");
#endif
}

void ExplorerFaultsTest::aSavedWallUsesAPointUnderACommaLocale() {
  window_.reset();
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  window_ = std::make_unique<ExplorerWindow>();
  QString error;
  QVERIFY2(Load("wall = 2.5\nflux = 500\nheight = 0.005\nangle = 0.002\n", &error),
           qPrintable(error));
  QVERIFY(Find<QDoubleSpinBox>("wall")->text().startsWith("2,5"));
  const QByteArray path = Path("german.params");
  QVERIFY2(window_->SaveSet(path, &error), qPrintable(error));
  const QByteArray saved = ReadAll(path);
  QVERIFY2(saved.contains("\nwall = 2.5\n"), saved.constData());
  QVERIFY(!saved.contains(','));
}

// The other units beside the readouts, from the Kelvin and radian values caldeor-cli prints for
// 500 W/m^2, 5 mm, 1 atm and 2 mrad, converted with mpmath (273.15 K at 0 °C, pi rad = 180°).
void ExplorerFaultsTest::readoutsGiveTheirOtherUnits() {
  QString error;
  QVERIFY2(Load("flux = 500\nheight = 0.005\nangle = 0.002\n", &error), qPrintable(error));
  const struct {
    const char* key;
    const char* units;
  } expected[] = {
      {"ts", "227.485 °C"},                              // 500.634586040728 K
      {"th", "204.197 °C"},                              // 477.346871650443 K
      {"critical_angle", "5.66861 mrad = 0.324787°"},    // 0.00566860718006067 rad
      {"margin", "-3.66861 mrad = -0.210196°"},          // -0.00366860718006067 rad
      {"critical_grid_angle", "5.67 mrad = 0.324867°"},  // 0.00567 rad
      {"turning_height", "4.36203 mm"},                  // 0.00436203068699353 m
  };
  for (const auto& readout : expected) {
    QCOMPARE(Find<QLabel>(QStringLiteral("readout_%1_units").arg(readout.key))->text(),
             QString::fromUtf8(readout.units));
  }
}

void ExplorerFaultsTest::zeroIsNoNegativeParameter_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("warning");  // empty: no sentence names the parameter
  // A zero amplitude switches its term off and leaves a warm layer.
  QTest::newRow("zero second amplitude") << "hAb"
                                         << "0"
                                         << "";
  QTest::newRow("zero first amplitude") << "hAa"
                                        << "0"
                                        << "";
  // A zero decay height is no negative one; the model's failure says what is wrong.
  QTest::newRow("zero decay height") << "hDb"
                                     << "0"
                                     << "";
  QTest::newRow("the smallest negative amplitude")
      << "hAb"
      << "-1e-300"
      << "hAb = -1E-300 is a negative amplitude: the air profile is not a warm layer.";
}

void ExplorerFaultsTest::zeroIsNoNegativeParameter() {
  QFETCH(QString, name);
  QFETCH(QString, typed);
  QFETCH(QString, warning);
  QString error;
  QVERIFY2(Load("flux = 500\nheight = 0.005\n", &error), qPrintable(error));
  TypeParameter(name.toLatin1().constData(), typed);
  const QString shown = Find<QLabel>("parameter_warnings")->text();
  if (warning.isEmpty()) {
    QVERIFY2(!shown.contains(name + " = ") && !shown.contains("negative"), qPrintable(shown));
  } else {
    QVERIFY2(shown.split('\n').contains(warning), qPrintable(shown));
  }
}

void ExplorerFaultsTest::aRestoredGeometryFitsTheScreen() {
  window_->resize(100000, 100000);
  QVERIFY(window_->SaveState());
  window_ = std::make_unique<ExplorerWindow>();
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  // As large as the screen at most, unless the window's own minimum is larger.
  const QRect available = window_->screen()->availableGeometry();
  const QSize least = window_->minimumSizeHint();
  QVERIFY2(window_->width() <= std::max(available.width(), least.width()) &&
               window_->height() <= std::max(available.height(), least.height()),
           qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                          .arg(window_->width())
                          .arg(window_->height())
                          .arg(available.width())
                          .arg(available.height())));
}

void ExplorerFaultsTest::unwritableSettingsAreNamedOnce() {
  window_.reset();
  const QString configFolder =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // A folder inside a plain file cannot be made, even by root.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null/config");
  window_ = std::make_unique<ExplorerWindow>();
  const QString note = window_->StartNote();
  window_->show();
  // Quitting says it once more only when it was not said at start.
  window_->close();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder);
  QVERIFY2(note.contains("The settings cannot be written to /dev/null/config/"), qPrintable(note));
  QVERIFY(note.contains("the window's state will not be kept at quit."));
}

QTEST_MAIN(ExplorerFaultsTest)
#include "explorer_faults_test.moc"
