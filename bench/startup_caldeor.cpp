// Caldeor's start-up as the program does it, reporting when its window is first shown.
#include "first_show_report.h"
#include "platform/TApplication.h"
#include "ui/Unit2.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  Application->Initialize();
  Application->MainFormOnTaskBar = true;
  Application->CreateForm(Form2);
  ReportFirstShowThenQuit(Form2);
  const int status = Application->Run();
  Application->DestroyMainForm();
  return status;
}
