#include "shell/logic/form_copy.h"

#include <algorithm>

namespace vhr {
namespace {

// In an order the slider's range rules never refuse.
void CopySlider(const TrackBar& from, TrackBar& to) {
  to.SetMin(std::min(from.Min(), to.Min()));
  to.SetMax(from.Max());
  to.SetMin(from.Min());
  to.SetPosition(from.Position());
  to.SetFrequency(from.Frequency());
}

void CopyList(const ListBox& from, ListBox& to) {
  to.Clear();
  for (int i = 0; i < from.Count(); ++i) to.AddItem(from.Item(i));
}

// Every form's controls, made with the window's design defaults: the
// window's are copied over them before the copy's form is wired.
MemoryFormControls& WithSettingsOf(MemoryFormControls& controls, const FormControls& window) {
  FormControls& to = controls.Controls();
  CopySettings(window, to);
  controls.Image1.Resize(window.Image1.Width(), window.Image1.Height());
  return controls;
}

}  // namespace

void CopySettings(const FormControls& from, FormControls& to) {
  CopySlider(from.TrackBar1, to.TrackBar1);
  CopySlider(from.TrackBar2, to.TrackBar2);
  CopyList(from.ListBox1, to.ListBox1);
  for (auto [source, target] : {std::pair{&from.Edit1, &to.Edit1},
                                {&from.Edit2, &to.Edit2},
                                {&from.Edit3, &to.Edit3},
                                {&from.Edit4, &to.Edit4},
                                {&from.Edit5, &to.Edit5},
                                {&from.Edit6, &to.Edit6},
                                {&from.Edit7, &to.Edit7}}) {
    target->SetText(source->Text());
  }
  for (auto [source, target] : {std::pair{&from.CheckBox1, &to.CheckBox1},
                                {&from.CheckBox2, &to.CheckBox2},
                                {&from.CheckBox3, &to.CheckBox3},
                                {&from.CheckBoxNames, &to.CheckBoxNames},
                                {&from.CheckBoxMap, &to.CheckBoxMap}}) {
    target->SetChecked(source->Checked());
  }
  for (auto [source, target] : {std::pair{&from.Label3, &to.Label3},
                                {&from.Label4, &to.Label4},
                                {&from.Label5, &to.Label5},
                                {&from.Label10, &to.Label10},
                                {&from.Label16, &to.Label16},
                                {&from.LabelZoom, &to.LabelZoom}}) {
    target->SetCaption(source->Caption());
  }
}

// The form's constructor sets the origin and window length as at start-up,
// so the window's view is put back after it. The map cache is copied, not
// refreshed: after a scale typed without a zoom step the window draws from
// a cache of the old scale, and so must the copy.
FormCopy::FormCopy(const FormControls& window, const FormState& windowState,
                   const std::string& exeDir, Canvas& image1, Canvas& image2)
    : view_(windowState.view),
      controls_(image1, image2),
      form_(WithSettingsOf(controls_, window).Controls(), services_,
            FormState(windowState.replay, windowState.tables, view_), exeDir) {
  // Not in the list: the form's constructor has just changed it.
  // cppcheck-suppress useInitializationList
  view_ = windowState.view;
  const Rect whole{0, 0, image2.Width(), image2.Height()};
  image2.CopyRect(whole, window.Image2, whole);
}

}  // namespace vhr
