// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program.h"

#include <cstdio>

#include "model/failure.h"
#include "platform/TApplication.h"
#include "platform/display.h"
#include "ui/Unit2.h"

namespace {

// The core's failures keep every byte of their message, a NUL the user typed included, where
// what() stops at the first NUL.
std::string FailureMessage(const std::exception& failure) {
  if (const auto* ours = dynamic_cast<const Failure*>(&failure)) return ours->Message();
  return failure.what();
}

}  // namespace

void PrepareApplication() {
  Application->Initialize();
  Application->MainFormOnTaskBar = true;
  Application->ExceptionMessage = FailureMessage;
}

int RunProgram(int argc, char* argv[], const std::function<void(TForm2*)>& beforeRun) {
  if (!DisplayFound()) {
    std::fprintf(stderr, "%s: %s\n", argc > 0 && argv[0] != nullptr ? argv[0] : "caldeor",
                 NoDisplayMessage());
    return 1;
  }
  TApplication application(argc, argv);
  PrepareApplication();
  Application->CreateForm(Form2);
  if (beforeRun) beforeRun(Form2);
  const int status = Application->Run();
  Application->DestroyMainForm();
  Form2 = nullptr;
  return status;
}
