// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program.h"

#include <cstdio>
#include <optional>

#include "commands/failure_message.h"
#include "platform/TApplication.h"
#include "display/display.h"
#include "ui/Unit2.h"

void PrepareApplication() {
  Application->Initialize();
  Application->MainFormOnTaskBar = true;
  Application->ExceptionMessage = caldeor::FailureMessage;
}

int RunProgram(int argc, char* argv[], const std::function<void(TForm2*)>& beforeRun) {
  if (!DisplayFound()) {
    std::fprintf(stderr, "%s: %s\n", argc > 0 && argv[0] != nullptr ? argv[0] : "caldeor",
                 NoDisplayMessage());
    return 1;
  }
  std::optional<TApplication> application;
  {
    const DisplayOpening opening(argc > 0 && argv[0] != nullptr ? argv[0] : "caldeor");
    application.emplace(argc, argv);
  }
  PrepareApplication();
  Application->CreateForm(Form2);
  if (beforeRun) beforeRun(Form2);
  const int status = Application->Run();
  Application->DestroyMainForm();
  Form2 = nullptr;
  return status;
}
