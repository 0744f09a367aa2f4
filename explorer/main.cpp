// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer: the beam, the air above the floor and where the beam flips, at a glance.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>

#include "caldeor_version.h"
#include "display/display.h"
#include "explorer/explorer_window.h"
#include "explorer/file_access.h"
#include "explorer/language.h"

namespace {

constexpr const char* kProgram = "caldeor-explorer";

void NameApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("Caldeor"));
  QCoreApplication::setApplicationName(QStringLiteral("Caldeor Explorer"));
  QCoreApplication::setApplicationVersion(QStringLiteral(CALDEOR_VERSION));
}

void DescribeOptions(QCommandLineParser& options) {
  options.setApplicationDescription(
      QStringLiteral("The beam, the air above the floor and where the beam flips."));
  options.addHelpOption();
  options.addVersionOption();
  options.addPositionalArgument(QStringLiteral("set"),
                                QStringLiteral("A parameter set to open, as caldeor-cli --params "
                                               "reads it (optional)."),
                                QStringLiteral("[set]"));
}

// --help and --version answer with text alone, so they need no display.
bool AsksForTextOnly(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

// The argument as the file system has it: arguments() decodes it, and a name that is not UTF-8
// does not come back from that with QFile::encodeName.
QByteArray NativeArgument(int argc, char* argv[], const QString& argument) {
  for (int i = 1; i < argc; ++i) {
    if (QFile::decodeName(QByteArray(argv[i])) == argument) return QByteArray(argv[i]);
  }
  return QFile::encodeName(argument);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (AsksForTextOnly(argc, argv)) {
    QCoreApplication application(argc, argv);
    NameApplication();
    QCommandLineParser options;
    DescribeOptions(options);
    options.process(application);  // prints the text and ends the program
    return 0;
  }
  if (!DisplayFound()) {
    std::fprintf(stderr, "%s: %s\n", kProgram, NoDisplayMessage());
    return 1;
  }
  std::optional<QApplication> application;
  {
    const DisplayOpening opening(kProgram);
    application.emplace(argc, argv);
  }
  NameApplication();
  QApplication::setDesktopFileName(QStringLiteral("org.caldeor.Caldeor.Explorer"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/caldeor-explorer.png")));
  QCommandLineParser options;
  DescribeOptions(options);
  options.process(*application);
  // The language chosen in Settings > Language, or the system's; --help stays English, as the
  // manual page is.
  caldeor::explorer::ApplyLanguage(caldeor::explorer::SavedLanguage());

  caldeor::explorer::ExplorerWindow window;
  window.show();
  const QStringList sets = options.positionalArguments();
  if (!sets.isEmpty()) {
    QString error;
    const QByteArray path = NativeArgument(argc, argv, sets.first());
    // A name that is not UTF-8 has no QString that gives it back; the document's QString finds
    // the file again by NativePath, unless another name decodes the same: then it is opened by
    // its bytes and becomes no document that Save would write to.
    const bool opened = caldeor::explorer::NativePath(sets.first()) == path
                            ? window.OpenSet(sets.first(), &error)
                            : window.LoadSet(path, &error);
    if (!opened) {
      std::fprintf(stderr, "%s: %s\n", kProgram, error.toLocal8Bit().constData());
      QTimer::singleShot(0, &window, [&window, error] {
        QMessageBox::warning(&window, window.windowTitle(), error);
      });
    }
  }
  return QApplication::exec();
}
