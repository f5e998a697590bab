#include "shell/logic/replay_form.h"

#include <utility>

#include "platform/convert.h"

namespace vhr {

ReplayForm::ReplayForm(FormControls& controls, FormServices& services, const FormState& state,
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

void ReplayForm::FormClose() {
  state_.replay.EventList.Clear();
}

void ReplayForm::FormResize() {
  // The surface keeps its size and the origin stays put; the next pan or
  // zoom reads the new size.
}

}  // namespace vhr
