// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's menus and their actions, the language chooser among them.
#include <QActionGroup>
#include <QMenuBar>
#include <QStringList>
#include <QUndoStack>
#include <QVariant>

#include "explorer/about_box.h"
#include "explorer/explorer_window.h"
#include "explorer/guide_dialog.h"
#include "explorer/language.h"
#include "explorer/set_files.h"
#include "explorer/set_history.h"
#include "study/calibration.h"

namespace caldeor::explorer {

namespace {

// An undo or redo action's text: "Undo Change JQ", or the bare word without a step. The
// words come in pairs, since a language may put the step first ("%1 rückgängig machen").
QString UndoText(const QVariant& words, const QString& step) {
  // Entry 0 has the place for the step, entry 1 is the bare word. With "Undo %1" and "Undo", the
  // step "Change JQ" gives "Undo Change JQ" and an empty step gives "Undo". value() returns an
  // empty string for a missing entry, so an unset property does no harm.
  const QStringList pair = words.toStringList();
  return step.isEmpty() ? pair.value(1) : pair.value(0).arg(step);
}

}  // namespace

void ExplorerWindow::CreateMenus() {
  // Menus and actions start with empty texts; the functions given to texts_ set the words, so a
  // change of language can set them again without rebuilding the menus. files_ and history_ are
  // used directly below and must exist by now.
  QMenu* file = menuBar()->addMenu(QString());
  texts_.Add([=, this] { file->setTitle(tr("&File")); });
  files_->AddActions(file);
  file->addSeparator();
  // Each plot's own menu: the picture, and the data where it has some to give.
  QMenu* exports = file->addMenu(QString());
  texts_.Add([=, this] { exports->setTitle(tr("&Export")); });
  // QT_TR_NOOP only marks the names for the translation tools; tr(name) below looks them up
  // whenever the titles are set.
  const struct {
    Plot plot;
    const char* name;
  } plots[] = {{Plot::Beam, QT_TR_NOOP("&Beam plot")},
               {Plot::Profile, QT_TR_NOOP("&Profile plot")},
               {Plot::Map, QT_TR_NOOP("&Map")}};
  for (const auto& entry : plots) {
    QMenu* plot = exports->addMenu(QString());
    // Captures the pointer to the literal, which outlives the local plots array.
    texts_.Add([=, name = entry.name] { plot->setTitle(tr(name)); });
    for (const char* format : {"PNG", "SVG"}) {
      const QString name = QLatin1String(format);
      // The plot and format are captured by value, since the action is triggered long after this
      // loop has ended.
      QAction* action = plot->addAction(
          {}, this, [this, which = entry.plot, name] { ExportWithDialog(which, name); });
      texts_.Add([=, this] { action->setText(tr("As &%1…").arg(name)); });
    }
    if (entry.plot == Plot::Map) {
      // The flag tells the two CSV entries apart: true for the map, false for the beam's path.
      QAction* csv = plot->addAction({}, this, [this] { SaveCsvWithDialog(true); });
      texts_.Add([=, this] { csv->setText(tr("As &CSV…")); });
    } else if (entry.plot == Plot::Beam) {
      QAction* csv = plot->addAction({}, this, [this] { SaveCsvWithDialog(false); });
      texts_.Add([=, this] { csv->setText(tr("Its path as &CSV…")); });
    }
  }
  file->addSeparator();
  QAction* quit = file->addAction({}, QKeySequence::Quit, this, &QWidget::close);
  texts_.Add([=, this] { quit->setText(tr("&Quit")); });

  QMenu* edit = menuBar()->addMenu(QString());
  texts_.Add([=, this] { edit->setTitle(tr("&Edit")); });
  QAction* undo = history_->Stack()->createUndoAction(this);
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = history_->Stack()->createRedoAction(this);
  // The stack's own actions name the step after words they take once: they are given again
  // in each language, and the step, itself named again (SetHistory::Retranslate), with them.
  texts_.Add([=, this] {
    // The words are stored before setText reads them, and stay on the action for the
    // undoTextChanged and redoTextChanged handlers below.
    undo->setProperty("words", QStringList{tr("Undo %1"), tr("Undo")});
    redo->setProperty("words", QStringList{tr("Redo %1"), tr("Redo")});
    undo->setText(UndoText(undo->property("words"), history_->Stack()->undoText()));
    redo->setText(UndoText(redo->property("words"), history_->Stack()->redoText()));
  });
  // createUndoAction has already connected the stack's own text update to this signal. Slots run
  // in the order they were connected, so this one comes later and its translated text is the one
  // that stays.
  connect(history_->Stack(), &QUndoStack::undoTextChanged, undo,
          [=](const QString& step) { undo->setText(UndoText(undo->property("words"), step)); });
  connect(history_->Stack(), &QUndoStack::redoTextChanged, redo,
          [=](const QString& step) { redo->setText(UndoText(redo->property("words"), step)); });
  // Ctrl+Shift+Z everywhere, and the platform's own (Ctrl+Y) where it has another.
  QList<QKeySequence> redoKeys{QKeySequence(QStringLiteral("Ctrl+Shift+Z"))};
  // Skips a binding already in the list, so a platform whose own redo is Ctrl+Shift+Z does not get
  // it twice. The first key in the list is the action's primary shortcut.
  for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
    if (!redoKeys.contains(key)) redoKeys << key;
  }
  redo->setShortcuts(redoKeys);
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  QAction* copy = edit->addAction({}, QKeySequence(QStringLiteral("Ctrl+Shift+C")), this,
                                  &ExplorerWindow::CopyReadouts);
  texts_.Add([=, this] { copy->setText(tr("&Copy readouts")); });
  QAction* defaults = edit->addAction({}, this, [this] { SetParameters(DefaultParameters()); });
  texts_.Add([=, this] { defaults->setText(tr("Restore &default parameters")); });

  QMenu* settings = menuBar()->addMenu(QString());
  texts_.Add([=, this] { settings->setTitle(tr("&Settings")); });
  CreateLanguageMenu(settings);

  QMenu* tools = menuBar()->addMenu(QString());
  texts_.Add([=, this] { tools->setTitle(tr("Too&ls")); });
  // Also builds the overlays over the beam, profile and map charts and connects to comparison_, so
  // all four must exist before the menus are made.
  CreateLabTools(tools);

  QMenu* help = menuBar()->addMenu(QString());
  texts_.Add([=, this] { help->setTitle(tr("&Help")); });
  QAction* guide = help->addAction({}, QKeySequence::HelpContents, this, [this] {
    // Made at the first request and then kept, with the window as its parent; later requests bring
    // the same dialog to the front.
    if (guide_ == nullptr) guide_ = new GuideDialog(this);
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
  });
  texts_.Add([=, this] { guide->setText(tr("&Guide")); });
  QAction* about = help->addAction({}, this, [this] { ShowAbout(this); });
  texts_.Add([=, this] { about->setText(tr("&About Caldeor Explorer")); });
}

// System first, then each language named in itself, as language choosers do.
void ExplorerWindow::CreateLanguageMenu(QMenu* settings) {
  QMenu* menu = settings->addMenu(QString());
  menu->setObjectName(QStringLiteral("language_menu"));
  texts_.Add([=, this] { menu->setTitle(tr("&Language")); });
  // An action group is exclusive by default: checking one language unchecks the one before.
  auto* group = new QActionGroup(this);
  const Language chosen = SavedLanguage();
  for (Language language :
       {Language::System, Language::English, Language::German, Language::French}) {
    QAction* action = menu->addAction(QString());
    // ChooseLanguage finds the action by this name, so the prefix and code must be built the same
    // way in both places.
    action->setObjectName(QStringLiteral("language_") + LanguageCode(language));
    action->setCheckable(true);
    action->setChecked(language == chosen);
    group->addAction(action);
    switch (language) {
      case Language::System:
        // The one entry whose name is translated, so it goes through texts_; the language names
        // below are fixed and set once.
        texts_.Add([=, this] { action->setText(tr("&System")); });
        break;
      case Language::English:
        action->setText(QStringLiteral("&English"));
        break;
      case Language::German:
        action->setText(QStringLiteral("&Deutsch"));
        break;
      case Language::French:
        action->setText(QStringLiteral("&Français"));
        break;
    }
    // triggered, unlike toggled, is not emitted by setChecked, so the setChecked in ChooseLanguage
    // does not call it again.
    connect(action, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
  }
}

void ExplorerWindow::ChooseLanguage(Language language) {
  SaveLanguage(language);
  ApplyLanguage(language);
  // Moves the check mark even when the language was not chosen through the menu; the group clears
  // the old mark.
  for (QAction* action :
       findChildren<QAction*>(QStringLiteral("language_") + LanguageCode(language))) {
    action->setChecked(true);
  }
}

}  // namespace caldeor::explorer
