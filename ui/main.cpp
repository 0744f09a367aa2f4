// Caldeor: the surface temperature of a heated floor, and where a light beam above it ends.
#include "platform/TApplication.h"
#include "ui/Unit2.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  Application->Initialize();
  Application->MainFormOnTaskBar = true;
  Application->CreateForm(Form2);
  const int status = Application->Run();
  Application->DestroyMainForm();
  Form2 = nullptr;
  return status;
}
