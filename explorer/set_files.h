// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "explorer/retranslation.h"

class QMainWindow;
class QMenu;
class QMimeData;
class QThreadPool;

namespace caldeor::explorer {

class SetHistory;

// The set as a document, the way every document program keeps one: File > Open, Open Recent,
// Save (to the set last opened or saved) and Save As (which asks), the title with the set's
// name and a modified mark, and a question before closing over unsaved changes. The window's
// load and save functions do the reading and writing and name what went wrong.
class SetFiles : public QObject {
  Q_OBJECT

 public:
  // Reads or writes a set at a path; false, with the reason in error, when it cannot.
  using FileJob = std::function<bool(const QString& path, QString* error)>;
  SetFiles(QMainWindow* window, SetHistory* history, FileJob load, FileJob save);

  // Open, Open Recent, Save and Save As, at the top of the File menu.
  void AddActions(QMenu* file);
  // The menus' texts and the window's title in the language now installed.
  void Retranslate();

  // The set that Save writes to, empty for a set never saved.
  QString Path() const { return path_; }
  // The file the set shown came from, at start, when the last state is that file's.
  void Adopt(const QString& path) { SetPath(path); }
  // Opens a set and makes it the document: recorded as an undoable step, added to the recent
  // sets, the title showing its name. False and error when the file is refused.
  bool Open(const QString& path, QString* error);
  // Writes the set and makes that file the document.
  bool SaveTo(const QString& path, QString* error);
  // Save, or Save As for a set never saved; false when the user cancelled or writing failed.
  bool Save();
  bool SaveAs();
  // Before the window closes: true to go on (saved, discarded or nothing to save), false to
  // stay open. discarded says the changes are to be dropped.
  bool MayClose(bool* discarded);

  // The recent sets, newest first, as QSettings keeps them once the writes under way are done.
  QStringList RecentSets() const;
  // The local set file among dropped data, or empty.
  static QString DroppedSet(const QMimeData* data);
  // The file filters of the dialogs, and the suffix a saved set is given.
  static QString Filters();
  static constexpr const char* kSuffix = "caldeor";

 signals:
  void PathChanged(const QString& path);

 private:
  void SetPath(const QString& path);
  void AddRecent(const QString& path);
  void ChangeRecent(std::function<void(QStringList& recent)> change);
  void FillRecentMenu();
  void ShowError(const QString& error);

  QMainWindow* window_;
  SetHistory* history_;
  FileJob load_;
  FileJob save_;
  QString path_;
  QMenu* recentMenu_ = nullptr;
  Retranslation texts_;
  QThreadPool* settingsWriter_;
};

}  // namespace caldeor::explorer
