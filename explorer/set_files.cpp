// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/set_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QThreadPool>
#include <QUndoStack>
#include <QUrl>

#include "explorer/set_history.h"

namespace caldeor::explorer {

namespace {

constexpr int kRecentSets = 8;
const QString kRecentKey = QStringLiteral("recentSets");

}  // namespace

SetFiles::SetFiles(QMainWindow* window, SetHistory* history, FileJob load, FileJob save)
    : QObject(window),
      window_(window),
      history_(history),
      load_(std::move(load)),
      save_(std::move(save)),
      settingsWriter_(new QThreadPool(this)) {
  // One thread, so the list is written in the order it changed.
  settingsWriter_->setMaxThreadCount(1);
  connect(history_->Stack(), &QUndoStack::cleanChanged, window_,
          [this](bool clean) { window_->setWindowModified(!clean); });
  SetPath({});
}

QString SetFiles::Filters() {
  return tr("Caldeor sets (*.caldeor);;Parameter sets (*.params *.txt);;All files (*)");
}

void SetFiles::AddActions(QMenu* file) {
  QAction* open = file->addAction({}, QKeySequence::Open, this, [this] {
    const QString path =
        QFileDialog::getOpenFileName(window_, tr("Open a set"), QFileInfo(path_).path(), Filters());
    QString error;
    if (!path.isEmpty() && !Open(path, &error)) ShowError(error);
  });
  recentMenu_ = file->addMenu(QString());
  recentMenu_->setObjectName(QStringLiteral("recent_sets"));
  connect(recentMenu_, &QMenu::aboutToShow, this, &SetFiles::FillRecentMenu);
  FillRecentMenu();
  QAction* save = file->addAction({}, QKeySequence::Save, this, [this] { Save(); });
  QAction* saveAs = file->addAction({}, QKeySequence::SaveAs, this, [this] { SaveAs(); });
  texts_.Add([=, this] {
    open->setText(tr("&Open set…"));
    recentMenu_->setTitle(tr("Open &recent"));
    save->setText(tr("&Save set"));
    saveAs->setText(tr("Save set &as…"));
  });
}

bool SetFiles::Open(const QString& path, QString* error) {
  if (!load_(path, error)) return false;
  history_->MarkClean();
  SetPath(path);
  AddRecent(path);
  return true;
}

bool SetFiles::SaveTo(const QString& path, QString* error) {
  if (!save_(path, error)) return false;
  history_->MarkClean();
  SetPath(path);
  AddRecent(path);
  return true;
}

bool SetFiles::Save() {
  if (path_.isEmpty()) return SaveAs();
  QString error;
  if (SaveTo(path_, &error)) return true;
  ShowError(error);
  return false;
}

bool SetFiles::SaveAs() {
  const QString start =
      path_.isEmpty() ? QDir::home().filePath(QStringLiteral("untitled.") + kSuffix) : path_;
  QFileDialog dialog(window_, tr("Save the set"), start, Filters());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QLatin1String(kSuffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  QString error;
  if (SaveTo(dialog.selectedFiles().first(), &error)) return true;
  ShowError(error);
  return false;
}

bool SetFiles::MayClose(bool* discarded) {
  *discarded = false;
  if (history_->Stack()->isClean()) return true;
  const QString name = path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
  QMessageBox box(QMessageBox::Warning, window_->windowTitle().remove(QStringLiteral("[*]")),
                  name.isEmpty() ? tr("Save the changes to the set before closing?")
                                 : tr("Save the changes to %1 before closing?").arg(name),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_);
  box.setObjectName(QStringLiteral("unsaved_changes"));
  box.setInformativeText(tr("Changes not saved are lost."));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      return Save();
    case QMessageBox::Discard:
      *discarded = true;
      return true;
    default:
      return false;
  }
}

QStringList SetFiles::RecentSets() const {
  settingsWriter_->waitForDone();
  return QSettings().value(kRecentKey).toStringList();
}

QString SetFiles::DroppedSet(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
  const QString path = urls.first().toLocalFile();
  return QFileInfo(path).isFile() ? path : QString();
}

// "bent.caldeor[*] — Caldeor Explorer": the set's name first, as desktops expect; the
// window's own file path lets the desktop show the document's icon and location.
void SetFiles::SetPath(const QString& path) {
  path_ = path;
  window_->setWindowFilePath(path);
  const QString name = path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
  window_->setWindowTitle(tr("%1[*] — Caldeor Explorer").arg(name));
  window_->setWindowModified(!history_->Stack()->isClean());
  emit PathChanged(path);
}

// Writing the settings waits for the disk (a lock file and a synced copy, a millisecond or
// more): the list is written on a thread of its own, and the window draws the set meanwhile.
void SetFiles::ChangeRecent(std::function<void(QStringList& recent)> change) {
  settingsWriter_->start([change = std::move(change)] {
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    change(recent);
    if (recent.isEmpty()) {
      settings.remove(kRecentKey);
    } else {
      settings.setValue(kRecentKey, recent);
    }
  });
}

void SetFiles::AddRecent(const QString& path) {
  ChangeRecent([absolute = QFileInfo(path).absoluteFilePath()](QStringList& recent) {
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentSets) recent.removeLast();
  });
}

void SetFiles::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = RecentSets();
  for (int i = 0; i < recent.size(); ++i) {
    // "&1 bent.caldeor": a number to type, the name to read, the folder in the tooltip.
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
        QFileInfo(recent[i]).fileName().replace('&', "&&")));
    action->setToolTip(recent[i]);
    action->setData(recent[i]);
    connect(action, &QAction::triggered, this, [this, path = recent[i]] {
      QString error;
      if (Open(path, &error)) return;
      // A set that is gone leaves the list.
      if (!QFileInfo::exists(path)) {
        ChangeRecent([path](QStringList& list) { list.removeAll(path); });
      }
      ShowError(error);
    });
  }
  recentMenu_->setEnabled(!recent.isEmpty());
  if (!recent.isEmpty()) {
    recentMenu_->addSeparator();
    recentMenu_->addAction(tr("&Clear the list"), this, [this] {
      ChangeRecent([](QStringList& list) { list.clear(); });
      FillRecentMenu();
    });
  }
}

void SetFiles::ShowError(const QString& error) {
  QMessageBox::warning(window_, tr("Caldeor Explorer"), error);
}

void SetFiles::Retranslate() {
  texts_.Apply();
  SetPath(path_);
  FillRecentMenu();
}

}  // namespace caldeor::explorer
