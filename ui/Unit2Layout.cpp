// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, placed in pixels at 96 dots per inch; Qt scales them on other screens.
#include <utility>

#include "commands/run_inputs.h"
#include "platform/tab_order.h"
#include "ui/Unit2.h"

using caldeor::kStartAngle;
using caldeor::kStartFlux;
using caldeor::kStartHeight;
using caldeor::kStartPressure;
using caldeor::StartValue;

namespace {

constexpr int kClientWidth = 558;
constexpr int kClientHeight = 335;

QString StartText(const StartValue& start) {
  return QString::fromUtf8(start.text.data(), static_cast<qsizetype>(start.text.size()));
}

}  // namespace

TForm2::TForm2() : TForm("Form2", "Caldeor", kClientWidth, kClientHeight) {
  CreateControls();
  OnCreate = [this] { FormCreate(); };
}

void TForm2::CreateControls() {
  pagec = new TPageControl(this, "pagec", 0, alClient);
  page1 = new TTabSheet(pagec, "page1", "Parameters");
  control = new TTabSheet(pagec, "control", "control");
  control->SetTabVisible(false);

  // The "Parameters" page.
  GroupBox2 = new TGroupBox(page1, "GroupBox2", {0, 0, 550, 217}, 0, "Inputs", alTop);
  Label4 = new TLabel(GroupBox2, "Label4", 30, 28, "0<= JQ(W/m^2)=");
  Edit4 = new TEdit(GroupBox2, "Edit4", {126, 25, 58, 21}, 0, StartText(kStartFlux));
  Label12 = new TLabel(GroupBox2, "Label12", 199, 28, "<=1000");
  Label13 = new TLabel(GroupBox2, "Label13", 30, 64, "0< h(m)=");
  Edit12 = new TEdit(GroupBox2, "Edit12", {126, 61, 58, 21}, 2, StartText(kStartHeight));
  Label14 = new TLabel(GroupBox2, "Label14", 199, 64, "<=2  (resolution 1 mm)");
  Label22 = new TLabel(GroupBox2, "Label22", 30, 104);
  Label21 = new TLabel(GroupBox2, "Label21", 54, 104, "<= P(atm)=");
  Edit16 = new TEdit(GroupBox2, "Edit16", {126, 101, 58, 21}, 3, StartText(kStartPressure));
  // The spaces leave room for Label23, the upper pressure bound.
  Label20 =
      new TLabel(GroupBox2, "Label20", 199, 104, "<=" + QString(24, ' ') + "(resolution 0.01 atm)");
  Label23 = new TLabel(GroupBox2, "Label23", 221, 104);
  Label25 = new TLabel(GroupBox2, "Label25", 30, 148, "0<= Teta(rad)=");
  Edit17 = new TEdit(GroupBox2, "Edit17", {126, 145, 58, 21}, 4, StartText(kStartAngle));
  Label24 = new TLabel(GroupBox2, "Label24", 199, 148, "<=0.05  (resolution1E-5)");
  BitBtn1 = new TBitBtn(GroupBox2, "BitBtn1", {464, 185, 75, 25}, 1, "Run", bkOK);

  GroupBox3 = new TGroupBox(page1, "GroupBox3", {0, 216, 550, 91}, 1, "Outputs", alBottom);
  Label5 = new TLabel(GroupBox3, "Label5", 24, 32, "Ts(K)=");
  Edit5 = new TEdit(GroupBox3, "Edit5", {63, 29, 121, 21}, 0);
  Edit5->SetReadOnly(true);
  Label26 = new TLabel(GroupBox3, "Label26", 240, 32);

  // The calibration page.
  GroupBox1 = new TGroupBox(control, "GroupBox1", {0, 0, 550, 121}, 0, "Temp", alTop);
  Label1 = new TLabel(GroupBox1, "Label1", 16, 24, "T0(K)=");
  Edit1 = new TEdit(GroupBox1, "Edit1", {50, 21, 79, 21}, 0);
  Label3 = new TLabel(GroupBox1, "Label3", 135, 24, "alpha(w/m2K)=");
  Edit3 = new TEdit(GroupBox1, "Edit3", {215, 21, 74, 21}, 2);
  Label2 = new TLabel(GroupBox1, "Label2", 16, 59, "hDa(m)=");
  Edit2 = new TEdit(GroupBox1, "Edit2", {63, 56, 66, 21}, 1);
  Label8 = new TLabel(GroupBox1, "Label8", 152, 59, "hDb(m)=");
  Edit8 = new TEdit(GroupBox1, "Edit8", {199, 56, 66, 21}, 5);
  Label6 = new TLabel(GroupBox1, "Label6", 16, 88, "hAa(K)=");
  Edit6 = new TEdit(GroupBox1, "Edit6", {63, 85, 66, 21}, 3);
  Label7 = new TLabel(GroupBox1, "Label7", 152, 88, "hAb(K)=");
  Edit7 = new TEdit(GroupBox1, "Edit7", {199, 85, 66, 21}, 4);
  BitBtn3 = new TBitBtn(GroupBox1, "BitBtn3", {457, 19, 75, 25}, 6, "Change", bkRetry);

  GroupBox5 =
      new TGroupBox(control, "GroupBox5", {0, 121, 550, 80}, 2, "Air refractive index", alTop);
  Label15 = new TLabel(GroupBox5, "Label15", 16, 24, "n=1+(a p+b p2)/T");
  Label16 = new TLabel(GroupBox5, "Label16", 119, 24, "a(K/atm)=");
  Edit13 = new TEdit(GroupBox5, "Edit13", {175, 21, 79, 21}, 0);
  Label27 = new TLabel(GroupBox5, "Label27", 271, 24, "b(K/atm2)=");
  Edit18 = new TEdit(GroupBox5, "Edit18", {333, 21, 79, 21}, 3);
  Label18 = new TLabel(GroupBox5, "Label18", 24, 59, "Pmin(atm)=");
  Edit14 = new TEdit(GroupBox5, "Edit14", {85, 56, 79, 21}, 1);
  Label19 = new TLabel(GroupBox5, "Label19", 186, 59, "PMax(atm)=");
  Edit15 = new TEdit(GroupBox5, "Edit15", {252, 56, 79, 21}, 2);
  Label17 = new TLabel(GroupBox5, "Label17", 354, 52, "a(Air)=0.09 K/atm");

  GroupBox4 = new TGroupBox(control, "GroupBox4", {3, 240, 529, 65}, 1, "test");
  Label9 = new TLabel(GroupBox4, "Label9", 27, 16, "jq=");
  Edit9 = new TEdit(GroupBox4, "Edit9", {53, 13, 92, 21}, 0, "0");
  Label10 = new TLabel(GroupBox4, "Label10", 27, 38, "h=");
  Edit10 = new TEdit(GroupBox4, "Edit10", {53, 35, 92, 21}, 1, "0");
  BitBtn2 = new TBitBtn(GroupBox4, "BitBtn2", {187, 24, 75, 25}, 2, "Tets", bkIgnore);
  Label11 = new TLabel(GroupBox4, "Label11", 307, 32, "Temp=");
  Edit11 = new TEdit(GroupBox4, "Edit11", {347, 29, 92, 21}, 3);

  // Each box is named, for assistive technology, by the label in front of it.
  const std::pair<TLabel*, TEdit*> names[] = {
      {Label4, Edit4}, {Label13, Edit12}, {Label21, Edit16}, {Label25, Edit17}, {Label5, Edit5},
      {Label1, Edit1}, {Label3, Edit3},   {Label2, Edit2},   {Label8, Edit8},   {Label6, Edit6},
      {Label7, Edit7}, {Label16, Edit13}, {Label27, Edit18}, {Label18, Edit14}, {Label19, Edit15},
      {Label9, Edit9}, {Label10, Edit10}, {Label11, Edit11}};
  for (const auto& [label, edit] : names) label->SetFocusControl(edit);
  Label26->SetAnnounceChanges(true);

  pagec->SetActivePage(page1);
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  ApplyTabOrder(this);
  ArrangeAlignedChildren(this);
}
