// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/run_command.h"
#include "platform/TBitBtn.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "platform/TPageControl.h"

// The main window: the "Parameters" page with the four inputs, the Run button and the results,
// and the "control" page, whose tab is hidden, with the calibration and its test.
class TForm2 : public TForm {
  Q_OBJECT

 public:
  TForm2();

  void FormCreate();    // shows the built-in calibration
  void BitBtn1Click();  // "Run"
  void BitBtn2Click();  // "Tets": the air temperature for a test flux and height
  void BitBtn3Click();  // "Change": the calibration boxes into the model

  TPageControl* pagec;
  TTabSheet* page1;
  TTabSheet* control;

  TGroupBox* GroupBox2;
  TLabel* Label4;
  TEdit* Edit4;
  TLabel* Label12;
  TLabel* Label13;
  TEdit* Edit12;
  TLabel* Label14;
  TLabel* Label22;
  TLabel* Label21;
  TEdit* Edit16;
  TLabel* Label20;
  TLabel* Label23;
  TLabel* Label25;
  TEdit* Edit17;
  TLabel* Label24;
  TBitBtn* BitBtn1;

  TGroupBox* GroupBox3;
  TLabel* Label5;
  TEdit* Edit5;
  TLabel* Label26;

  TGroupBox* GroupBox1;
  TLabel* Label1;
  TEdit* Edit1;
  TLabel* Label3;
  TEdit* Edit3;
  TLabel* Label2;
  TEdit* Edit2;
  TLabel* Label8;
  TEdit* Edit8;
  TLabel* Label6;
  TEdit* Edit6;
  TLabel* Label7;
  TEdit* Edit7;
  TBitBtn* BitBtn3;

  TGroupBox* GroupBox5;
  TLabel* Label15;
  TLabel* Label16;
  TEdit* Edit13;
  TLabel* Label27;
  TEdit* Edit18;
  TLabel* Label18;
  TEdit* Edit14;
  TLabel* Label19;
  TEdit* Edit15;
  TLabel* Label17;

  TGroupBox* GroupBox4;
  TLabel* Label9;
  TEdit* Edit9;
  TLabel* Label10;
  TEdit* Edit10;
  TBitBtn* BitBtn2;
  TLabel* Label11;
  TEdit* Edit11;

 private:
  void CreateControls();
};

// The unit's state, alive from start-up to exit.
extern TForm2* Form2;
extern caldeor::ModelParameters Parameters;  // the calibration in use
extern caldeor::RunState LastRun;            // the values of the most recent Run
