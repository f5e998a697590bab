#include "shell/logic/replay_form.h"

#include <utility>

#include "platform/convert.h"

namespace vhr {

ReplayForm::ReplayForm(FormControls& controls, FormServices& services, ProgramState& state,
                       std::string exeDir)
    : c_(controls), services_(services), state_(state), exeDir_(std::move(exeDir)) {
  // Image1 still has its design size here, so the origin is the centre of
  // the surface rather than of what the window shows.
  state_.view.OriginX = c_.Image1.Width() / 2;
  state_.view.OriginY = c_.Image1.Height() / 2;
  c_.Label3.SetCaption(IntToStr(c_.TrackBar2.Position()));
  state_.view.TimeSpan = c_.TrackBar2.Position();
  ButtonClearClick();
  WireControls();
}

ReplayForm::~ReplayForm() {
  c_.TrackBar1.OnChange = nullptr;
  c_.TrackBar2.OnChange = nullptr;
  c_.CheckBox1.OnClick = nullptr;
  c_.CheckBox2.OnClick = nullptr;
  c_.CheckBox3.OnClick = nullptr;
  c_.CheckBoxMap.OnClick = nullptr;
  c_.CheckBoxNames.OnClick = nullptr;
}

void ReplayForm::WireControls() {
  c_.TrackBar1.OnChange = [this] { TrackBar1Change(); };
  c_.TrackBar2.OnChange = [this] { TrackBar2Change(); };
  c_.CheckBox1.OnClick = [this] { CheckBox1Click(); };
  c_.CheckBox2.OnClick = [this] { CheckBox2Click(); };
  c_.CheckBoxMap.OnClick = [this] { CheckBoxMapClick(); };
  // Names and Lock on Player have no handler of their own: they redraw.
  c_.CheckBoxNames.OnClick = [this] { ButtonDrawClick(); };
  c_.CheckBox3.OnClick = [this] { ButtonDrawClick(); };
}

DrawContext ReplayForm::MakeDrawContext() {
  return DrawContext{
      .store = state_.replay,
      .maps = state_.tables.MapTable,
      .view = state_.view,
      .index = index_,
      .Image1 = c_.Image1,
      .Image2 = c_.Image2,
      .TrackBar1 = c_.TrackBar1,
      .CheckBox1 = c_.CheckBox1,
      .CheckBox2 = c_.CheckBox2,
      .CheckBox3 = c_.CheckBox3,
      .CheckBoxNames = c_.CheckBoxNames,
      .CheckBoxMap = c_.CheckBoxMap,
      .Edit3 = c_.Edit3,
      .Edit4 = c_.Edit4,
      .Edit5 = c_.Edit5,
      .Edit6 = c_.Edit6,
      .Edit7 = c_.Edit7,
      .Label4 = c_.Label4,
      .Label5 = c_.Label5,
      .Label16 = c_.Label16,
      .LabelZoom = c_.LabelZoom,
      .ListBox1 = c_.ListBox1,
      .messages = messages_,
  };
}

void ReplayForm::ButtonDrawClick() {
  DrawContext ctx = MakeDrawContext();
  vhr::ButtonDrawClick(ctx);
}

void ReplayForm::ButtonClearClick() {
  vhr::ButtonClearClick(c_.Image1);
}

void ReplayForm::RescaleMap() {
  DrawContext ctx = MakeDrawContext();
  vhr::RescaleMap(ctx);
}

void ReplayForm::FormClose() {
  state_.replay.EventList.Clear();
}

void ReplayForm::FormResize() {
  // The surface keeps its size and the origin stays put; the next pan or
  // zoom reads the new size.
}

}  // namespace vhr
