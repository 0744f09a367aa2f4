#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

#include "platform/TForm.h"

// The application object: owns the main window, runs the event loop, and shows every failure
// that reaches it from an event in the error box, after which the loop goes on.
class TApplication {
 public:
  // Reads the executable's name (for the title) and the user's decimal separator once.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();

  // Creates the main window, then runs its OnCreate before the window is first shown.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    AdoptMainForm(std::move(form));
  }

  // Shows the main window and dispatches events until it is closed.
  int Run();

  // Runs an event handler; a failure it raises is shown in the error box instead of escaping.
  void HandleEvent(const std::function<void()>& handler);
  void ShowException(const std::exception& failure);

  // The caption of error boxes, from the executable's file name: "Heat.Tool.EXE" -> "Heat".
  QString Title() const { return title_; }
  // The user's decimal separator, as the locale settings gave it at start-up.
  QString DecimalSeparator() const { return decimalSeparator_; }

  void DestroyMainForm() { mainForm_.reset(); }

  bool MainFormOnTaskBar = false;

 private:
  void AdoptMainForm(std::unique_ptr<TForm> form);

  QApplication qt_;
  QString title_;
  QString decimalSeparator_;
  std::unique_ptr<TForm> mainForm_;
};

// The one application object of the process, while it exists.
extern TApplication* Application;
