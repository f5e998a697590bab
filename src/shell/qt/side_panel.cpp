#include "shell/qt/side_panel.h"

#include <iterator>

#include "shell/qt/glyphs.h"

namespace vhr {
namespace {

constexpr int kLabelHeight = 13;

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(left, top, label->sizeHint().width(), kLabelHeight);
  return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(place);
  return edit;
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const char* caption, QRect place,
                       bool checked) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  box->setChecked(checked);
  return box;
}

QToolButton* AddZoomButton(QWidget* parent, const char* name, ArrowDirection arrow, QRect place) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setIcon(ZoomGlyph(arrow));
  button->setIconSize(QSize(16, 16));
  // Speed buttons never take the focus.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QGroupBox* AddGroupBox(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  return box;
}

void BuildEventLog(SidePanel& p) {
  p.GroupBox3 = AddGroupBox(p.GroupBox1, "GroupBox3", "Replay Log / Events", {2, 15, 269, 114});
  p.ListBox1 = new QListView(p.GroupBox3);
  p.ListBox1->setObjectName(QStringLiteral("ListBox1"));
  p.ListBox1->setGeometry(2, 15, 265, 97);
}

void BuildMapAdjust(SidePanel& p) {
  p.GroupBox2 = AddGroupBox(p.GroupBox1, "GroupBox2", "Map Adjust", {2, 129, 269, 97});
  p.Edit3 = AddEdit(p.GroupBox2, "Edit3", "-240", {8, 20, 121, 21});
  p.Edit5 = AddEdit(p.GroupBox2, "Edit5", "80", {136, 20, 121, 21});
  p.Edit4 = AddEdit(p.GroupBox2, "Edit4", "-190.0", {8, 52, 121, 21});
  p.Edit6 = AddEdit(p.GroupBox2, "Edit6", "80", {136, 52, 121, 21});
  AddLabel(p.GroupBox2, "Label12", "Map Offset x,y", 8, 76);
  AddLabel(p.GroupBox2, "Label14", "Map Scale x,y", 136, 76);
}

void BuildPlayerFields(SidePanel& p) {
  QWidget* box = p.GroupBox1;
  AddLabel(box, "Label13", "Assign Player Name", 8, 240);
  p.Edit1 = AddEdit(box, "Edit1", "0", {8, 256, 41, 21});
  p.Edit2 = AddEdit(box, "Edit2", "Player0", {56, 256, 121, 21});
  AddLabel(box, "Label2", "PID", 8, 280);
  AddLabel(box, "Label11", "Name", 56, 280);
  p.Edit7 = AddEdit(box, "Edit7", "0", {8, 296, 41, 21});
  p.CheckBox3 = AddCheckBox(box, "CheckBox3", "Lock on Player", {56, 296, 97, 17}, false);
}

void BuildDisplayFields(SidePanel& p) {
  QWidget* box = p.GroupBox1;
  p.CheckBoxNames = AddCheckBox(box, "CheckBoxNames", "Names", {16, 448, 97, 17}, true);
  p.CheckBox1 = AddCheckBox(box, "CheckBox1", "Lines / Points", {136, 448, 97, 17}, true);
  p.CheckBoxMap = AddCheckBox(box, "CheckBoxMap", "Map", {16, 472, 97, 17}, true);
  p.CheckBox2 = AddCheckBox(box, "CheckBox2", "Show All", {136, 472, 97, 17}, false);
  AddLabel(box, "Label8", "Display (secs) :", 8, 504);
  p.Label3 = AddLabel(box, "Label3", "0", 86, 504);
  AddLabel(box, "Label9", "Total (secs):", 104, 504);
  p.Label10 = AddLabel(box, "Label10", "0", 168, 504);
  p.TrackBar2 = new QSlider(Qt::Horizontal, box);
  p.TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
  p.TrackBar2->setGeometry(8, 520, 257, 33);
  StyleTrackBar(*p.TrackBar2);
  p.TrackBar2->setSingleStep(2);
}

void BuildReadouts(SidePanel& p) {
  QWidget* box = p.GroupBox1;
  AddLabel(box, "Label6", "From (secs):", 13, 560);
  p.Label5 = AddLabel(box, "Label5", "0", 75, 560);
  AddLabel(box, "Label7", "To (secs):", 25, 576);
  p.Label4 = AddLabel(box, "Label4", "0", 75, 576);
  p.SpeedButtonZoomIn =
      AddZoomButton(box, "SpeedButtonZoomIn", ArrowDirection::kDown, {208, 563, 23, 22});
  p.SpeedButtonZoomOut =
      AddZoomButton(box, "SpeedButtonZoomOut", ArrowDirection::kUp, {232, 563, 23, 22});
  AddLabel(box, "Label1", "Zoom:", 208, 584);
  p.LabelZoom = AddLabel(box, "LabelZoom", "1.0", 208, 600);
  AddLabel(box, "Label15", "Players:", 16, 592);
  p.Label16 = AddLabel(box, "Label16", "0", 64, 592);
}

}  // namespace

void SetSidePanelTabOrder(const SidePanel& p, QWidget* first) {
  QWidget* const order[] = {first,   p.TrackBar2, p.CheckBox1,   p.CheckBox2, p.CheckBoxNames,
                            p.Edit1, p.Edit2,     p.CheckBoxMap, p.Edit3,     p.Edit5,
                            p.Edit4, p.Edit6,     p.ListBox1,    p.CheckBox3, p.Edit7};
  for (size_t i = 1; i < std::size(order); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

void StyleTrackBar(QSlider& slider) {
  slider.setOrientation(Qt::Horizontal);
  slider.setTickPosition(QSlider::TicksBelow);
  slider.setTracking(true);  // a drag reports every position it passes
}

SidePanel BuildSidePanel(QWidget* parent) {
  SidePanel p{};
  p.GroupBox1 = new QGroupBox(parent);
  p.GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  p.GroupBox1->setFixedWidth(kSidePanelWidth);
  BuildEventLog(p);
  BuildMapAdjust(p);
  BuildPlayerFields(p);
  BuildDisplayFields(p);
  BuildReadouts(p);
  return p;
}

}  // namespace vhr
