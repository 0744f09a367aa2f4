// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's last state: kept in QSettings at quit, brought back at start.
#include <QCloseEvent>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <cstdio>

#include "explorer/explorer_window.h"
#include "explorer/inputs_panel.h"
#include "explorer/readouts_panel.h"
#include "explorer/set_files.h"
#include "explorer/set_history.h"

namespace caldeor::explorer {

bool ExplorerWindow::SaveState(bool discarded) const {
  QSettings settings;
  // Discarded changes do not come back at the next start: the set as last opened or saved does.
  const std::string set = discarded ? history_->CleanText() : SetText();
  settings.setValue(QStringLiteral("set"), QString::fromStdString(set));
  settings.setValue(QStringLiteral("path"), files_->Path());
  settings.setValue(QStringLiteral("units/angle"), inputs_->AngleUnit());
  settings.setValue(QStringLiteral("units/pressure"), inputs_->PressureUnit());
  settings.setValue(QStringLiteral("units/celsius"),
                    readoutsPanel_->Temperatures() == TemperatureUnit::Celsius);
  settings.setValue(QStringLiteral("geometry"), saveGeometry());
  settings.setValue(QStringLiteral("plots"), plots_->saveState());
  settings.setValue(QStringLiteral("lowerPlots"), lowerPlots_->saveState());
  settings.sync();
  return settings.status() == QSettings::NoError;
}

void ExplorerWindow::RestoreState() {
  QSettings settings;
  files_->Adopt(settings.value(QStringLiteral("path")).toString());
  inputs_->SetAngleUnit(settings.value(QStringLiteral("units/angle"), 0).toInt());
  inputs_->SetPressureUnit(settings.value(QStringLiteral("units/pressure"), 0).toInt());
  readoutsPanel_->SetTemperatures(settings.value(QStringLiteral("units/celsius"), false).toBool()
                                      ? TemperatureUnit::Celsius
                                      : TemperatureUnit::Kelvin);
  if (restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray())) FitToScreen();
  plots_->restoreState(settings.value(QStringLiteral("plots")).toByteArray());
  lowerPlots_->restoreState(settings.value(QStringLiteral("lowerPlots")).toByteArray());
  QStringList notes;
  const std::string text = settings.value(QStringLiteral("set")).toString().toStdString();
  QString error;
  if (text.empty() || !ApplySetText(text, &error)) {
    if (!text.empty()) {
      notes << tr("The last state could not be restored (%1); the window starts "
                  "from the defaults.")
                   .arg(error);
    }
    SetParameters(session_.Parameters());
    files_->Adopt({});
  }
  // Written back at once: a state that could not be restored is replaced, and settings that
  // cannot be written are found now, not at quit.
  if (!SaveState()) {
    notes << SettingsUnwritable(settings.fileName());
    settingsUnwritableSaid_ = true;
  }
  ShowNote(notes.join(' '));
}

QString ExplorerWindow::SettingsUnwritable(const QString& file) {
  return tr("The settings cannot be written to %1: the window's state will not be "
            "kept at quit.")
      .arg(file);
}

void ExplorerWindow::ShowNote(const QString& note) {
  note_ = note;
  if (note.isEmpty()) return;
  statusBar()->showMessage(note);
  std::fprintf(stderr, "caldeor-explorer: %s\n", note.toLocal8Bit().constData());
}

// A restored window as large as the screen at most, and on it.
void ExplorerWindow::FitToScreen() {
  const QScreen* shown = screen();
  if (shown == nullptr) return;
  const QRect available = shown->availableGeometry();
  const QRect frame = frameGeometry();
  const QSize extra = frame.size() - size();  // the window manager's frame
  const QSize fitting = size().boundedTo(available.size() - extra);
  if (fitting != size()) resize(fitting);
  const QRect now = frameGeometry();
  QPoint at = now.topLeft();
  at.setX(std::clamp(at.x(), available.left(),
                     std::max(available.left(), available.right() - now.width() + 1)));
  at.setY(std::clamp(at.y(), available.top(),
                     std::max(available.top(), available.bottom() - now.height() + 1)));
  if (at != now.topLeft()) move(at);
}

void ExplorerWindow::closeEvent(QCloseEvent* event) {
  bool discarded = false;
  if (!files_->MayClose(&discarded)) {
    event->ignore();
    return;
  }
  if (!SaveState(discarded) && !settingsUnwritableSaid_) {
    settingsUnwritableSaid_ = true;
    const QString message = SettingsUnwritable(QSettings().fileName());
    std::fprintf(stderr, "caldeor-explorer: %s\n", message.toLocal8Bit().constData());
    QMessageBox::warning(this, windowTitle(), message);
  }
  event->accept();
}

}  // namespace caldeor::explorer
