// The controls the handlers use, declared once for every back end. Kinds
// names the class of each kind of control (in memory, on Qt widgets, or a
// test's); the maker handed to the constructor makes each control from its
// entry in the window's design.
#pragma once

#include "platform/canvas.h"
#include "platform/controls.h"
#include "shell/logic/form_controls.h"
#include "shell/logic/window_design.h"

namespace vhr {

template <typename Kinds>
class FormControlSet {
 public:
  // The maker has Slider, List, Edit, Check and Caption, each taking a
  // design::Control and returning the kind's control.
  template <typename Maker>
  explicit FormControlSet(const Maker& make)
      : TrackBar1(make.Slider(design::kTrackBar1)),
        TrackBar2(make.Slider(design::kTrackBar2)),
        ListBox1(make.List(design::kListBox1)),
        Edit1(make.Edit(design::kEdit1)),
        Edit2(make.Edit(design::kEdit2)),
        Edit3(make.Edit(design::kEdit3)),
        Edit4(make.Edit(design::kEdit4)),
        Edit5(make.Edit(design::kEdit5)),
        Edit6(make.Edit(design::kEdit6)),
        Edit7(make.Edit(design::kEdit7)),
        CheckBox1(make.Check(design::kCheckBox1)),
        CheckBox2(make.Check(design::kCheckBox2)),
        CheckBox3(make.Check(design::kCheckBox3)),
        CheckBoxNames(make.Check(design::kCheckBoxNames)),
        CheckBoxMap(make.Check(design::kCheckBoxMap)),
        Label3(make.Caption(design::kLabel3)),
        Label4(make.Caption(design::kLabel4)),
        Label5(make.Caption(design::kLabel5)),
        Label10(make.Caption(design::kLabel10)),
        Label16(make.Caption(design::kLabel16)),
        LabelZoom(make.Caption(design::kLabelZoom)) {}

  // The controls' events hold the addresses of the controls.
  FormControlSet(const FormControlSet&) = delete;
  FormControlSet& operator=(const FormControlSet&) = delete;

  // The handlers' view of these controls, with the replay view and the map
  // cache.
  FormControls Bind(ImageControl& image1, Canvas& image2) {
    return FormControls{
        .TrackBar1 = TrackBar1,
        .TrackBar2 = TrackBar2,
        .ListBox1 = ListBox1,
        .Edit1 = Edit1,
        .Edit2 = Edit2,
        .Edit3 = Edit3,
        .Edit4 = Edit4,
        .Edit5 = Edit5,
        .Edit6 = Edit6,
        .Edit7 = Edit7,
        .CheckBox1 = CheckBox1,
        .CheckBox2 = CheckBox2,
        .CheckBox3 = CheckBox3,
        .CheckBoxNames = CheckBoxNames,
        .CheckBoxMap = CheckBoxMap,
        .Label3 = Label3,
        .Label4 = Label4,
        .Label5 = Label5,
        .Label10 = Label10,
        .Label16 = Label16,
        .LabelZoom = LabelZoom,
        .Image1 = image1,
        .Image2 = image2,
    };
  }

  typename Kinds::TrackBar TrackBar1;
  typename Kinds::TrackBar TrackBar2;
  typename Kinds::ListBox ListBox1;
  typename Kinds::EditBox Edit1;
  typename Kinds::EditBox Edit2;
  typename Kinds::EditBox Edit3;
  typename Kinds::EditBox Edit4;
  typename Kinds::EditBox Edit5;
  typename Kinds::EditBox Edit6;
  typename Kinds::EditBox Edit7;
  typename Kinds::CheckBox CheckBox1;
  typename Kinds::CheckBox CheckBox2;
  typename Kinds::CheckBox CheckBox3;
  typename Kinds::CheckBox CheckBoxNames;
  typename Kinds::CheckBox CheckBoxMap;
  typename Kinds::Label Label3;
  typename Kinds::Label Label4;
  typename Kinds::Label Label5;
  typename Kinds::Label Label10;
  typename Kinds::Label Label16;
  typename Kinds::Label LabelZoom;
};

}  // namespace vhr
