// GroupBox1, the side panel: every control at its fixed place, with its
// default, range and tab order. Nothing is wired here.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSlider>
#include <QToolButton>

namespace vhr {

constexpr int kSidePanelWidth = 273;

struct SidePanel {
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;  // "Map Adjust"
  QGroupBox* GroupBox3;  // "Replay Log / Events"
  QListView* ListBox1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QLineEdit* Edit7;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBoxNames;
  QCheckBox* CheckBoxMap;
  QSlider* TrackBar2;  // range and position are set by its QtTrackBar
  QToolButton* SpeedButtonZoomIn;
  QToolButton* SpeedButtonZoomOut;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label10;
  QLabel* Label16;
  QLabel* LabelZoom;
};

SidePanel BuildSidePanel(QWidget* parent);

// The tab order from first (the control before the panel) through the panel.
void SetSidePanelTabOrder(const SidePanel& panel, QWidget* first);

// The slider's look: horizontal, ticks below, as the platform draws them.
void StyleTrackBar(QSlider& slider);

}  // namespace vhr
