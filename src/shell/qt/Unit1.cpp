/*
 * Builds the main window and connects each widget signal to a ReplayForm handler. Every handler
 * goes through Run, which catches what it throws and shows it, repaints the image, and completes a
 * close that was put off during a load. The construction order matters: first the widgets, then
 * the control wrappers, error boxes, load pump and services, then the form while Image1 still has
 * its stored size, then the layout and the wiring, and last playback and sharing, which depend on
 * the form. Closing during a load cancels the load and sets closeAfterLoad_, so the window closes
 * later from Run.
 */
#include "shell/qt/Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/executable_dir.h"
#include "shell/qt/AboutUnit.h"
#include "shell/qt/fitting_caption.h"
#include "shell/qt/glyphs.h"
#include "shell/qt/pausing_dialogs.h"
#include "shell/qt/qt_controls.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/startup_log.h"
#include "shell/qt/window_font.h"

namespace vhr {

TForm1* Form1 = nullptr;

namespace {

QRect ToQRect(const design::Bounds& b) {
  return {b.left, b.top, b.width, b.height};
}

}  // namespace

// Whatever dialogs are passed in are wrapped so that each one pauses playback first; PauseForModal
// checks watching_, so a dialog shown before watching_ exists pauses nothing.
TForm1::TForm1(ProgramState& state, std::unique_ptr<WindowDialogs> dialogs, std::string exeDir,
               LoadPump::Timing pumpTiming, const PlaybackClock* clock)
    : dialogs_(std::make_unique<PausingDialogs>(
          dialogs ? std::move(dialogs) : std::make_unique<WindowDialogs>(),
          [this] { PauseForModal(); }, [this] { return closeAfterLoad_; })),
      outerSize_({design::kOuterBounds.width, design::kOuterBounds.height}) {
  BuildWindow();
  controls_ = std::make_unique<WindowControls>(*this, *image1_);
  errorBoxes_ = std::make_unique<ErrorBoxes>(*this, *dialogs_);
  pump_ = std::make_unique<LoadPump>(
      *this, [this] { image1_->update(); }, pumpTiming);
  services_ = std::make_unique<WindowServices>(*this, *dialogs_, *pump_);
  // The handlers' constructor reads Image1 at its stored size, so the
  // origin is the surface's centre; only then does the image fill the rest
  // of the window.
  form_ = std::make_unique<ReplayForm>(controls_->Controls(), *services_, state,
                                       exeDir.empty() ? MapDirectory() : std::move(exeDir));
  PlaceImage();
  WireControls();
  WireKeys();
  // With no clock passed, steadyClock_ is used; it is declared before watching_, so it is built
  // first.
  watching_ = std::make_unique<ReplayWatching>(
      ReplayWatching::Window{*this, *trackBar1_, *image1_, *services_, *pump_,
                             [this](const std::function<void()>& handler) { Run(handler); }},
      *form_, controls_->Controls(), state, clock != nullptr ? *clock : steadyClock_);
  sharing_ = std::make_unique<SharingCommands>(
      SharingCommands::Window{*this, *image1_, *dialogs_, controls_->Controls(), state,
                              form_->ExeDir(), [this] { return watching_->SpeedFactor(); }},
      *findChild<QMenu*>(QStringLiteral("Replay1")));
}

TForm1::~TForm1() = default;

void TForm1::BuildWindow() {
  setWindowTitle(DesignText(design::kCaption));
  // The program gives every window its icon; a window made without it (as
  // the tests make them) draws its own.
  if (QGuiApplication::windowIcon().isNull()) setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  auto* client = new QWidget(this);
  setCentralWidget(client);
  sidePanel_ = BuildSidePanel(client);
  FitReadoutCaptions(*this);
  // The cast relies on kTrackBar1 building a QSlider.
  trackBar1_ = static_cast<QSlider*>(BuildDesignedControl(client, design::kTrackBar1));
  image1_ = new ReplayImage(client);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setGeometry(ToQRect(design::kImage1Stored));
  ApplyTabOrder(*this);
  BuildMenu();
  move(design::kOuterBounds.left, design::kOuterBounds.top);
  resize(design::kOuterBounds.width, design::kOuterBounds.height);
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  // Keeps the bar inside the window even where the platform would move it to a global menu.
  bar->setNativeMenuBar(false);
  // "&Open" is a command on the bar itself, with no menu under it.
  QAction* open = bar->addAction(QStringLiteral("&Open"));
  open->setObjectName(QStringLiteral("File1"));
  connect(open, &QAction::triggered, this, [this] { Run([this] { form_->File1Click(); }); });
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  QAction* about = help->addAction(QStringLiteral("&About"));
  about->setObjectName(QStringLiteral("About1"));
  connect(about, &QAction::triggered, this, [this] { Run([this] { About1Click(); }); });
}

void TForm1::PlaceImage() {
  // Zero margins and spacing; the image's stretch of 1 takes all spare width beside the side
  // panel, and the row's stretch of 1 takes all spare height above the time slider.
  auto* rows = new QVBoxLayout(centralWidget());
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  auto* top = new QHBoxLayout;
  top->setSpacing(0);
  top->addWidget(sidePanel_);
  top->addWidget(image1_, 1);
  rows->addLayout(top, 1);
  rows->addWidget(trackBar1_);
}

void TForm1::WireControls() {
  // Each slider position goes to its wrapper's SetPosition inside Run, so anything a handler
  // throws is reported.
  for (QtTrackBar* slider : {&controls_->TrackBar1, &controls_->TrackBar2}) {
    connect(&slider->Widget(), &QSlider::valueChanged, this, [this, slider](int position) {
      Run([slider, position] { slider->SetPosition(position); });
    });
  }
  for (QtCheckBox* box : {&controls_->CheckBox1, &controls_->CheckBox2, &controls_->CheckBox3,
                          &controls_->CheckBoxNames, &controls_->CheckBoxMap}) {
    connect(&box->Widget(), &QCheckBox::toggled, this, [this, box] {
      Run([box] {
        // OnClick may be unset, so it is checked first.
        if (box->OnClick) box->OnClick();
      });
    });
  }
  connect(&DesignedWidget<QToolButton>(*this, design::kSpeedButtonZoomIn), &QToolButton::clicked,
          this, [this] { Run([this] { form_->SpeedButtonZoomInClick(); }); });
  connect(&DesignedWidget<QToolButton>(*this, design::kSpeedButtonZoomOut), &QToolButton::clicked,
          this, [this] { Run([this] { form_->SpeedButtonZoomOutClick(); }); });
  image1_->OnMouseUp = [this](int x, int y) { Run([this, x, y] { form_->Image1MouseUp(x, y); }); };
}

void TForm1::WireKeys() {
  auto* keys = new KeyPressForwarder(this);
  WindowControls& c = *controls_;
  keys->Watch(c.Edit1.Widget(),
              [this](char key) { Run([this, key] { form_->Edit1KeyPress(key); }); });
  keys->Watch(c.Edit2.Widget(),
              [this](char key) { Run([this, key] { form_->Edit2KeyPress(key); }); });
  // Edit3 through Edit7 all share Edit3KeyPress.
  for (QtEditBox* edit : {&c.Edit3, &c.Edit4, &c.Edit5, &c.Edit6, &c.Edit7}) {
    keys->Watch(edit->Widget(),
                [this](char key) { Run([this, key] { form_->Edit3KeyPress(key); }); });
  }
}

void TForm1::PauseForModal() {
  if (watching_) watching_->Pause();
}

// A std::exception is reported with its message, anything else with empty text; in both cases the
// image repaints, and a close put off during a load is retried once loading has ended.
void TForm1::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportFailure(MessageToQString(failure.what()));
  } catch (...) {
    ReportFailure(QString());
  }
  image1_->update();
  // close() enters closeEvent again, and since no load is running it now proceeds.
  if (closeAfterLoad_ && !pump_->Loading()) close();
}

// Play stops at once rather than when the box shows, so that no further
// tick fails the same way meanwhile.
void TForm1::ReportFailure(const QString& text) {
  PauseForModal();
  errorBoxes_->Report(text);
}

// Playback is paused before exec, so it does not run behind the modal box.
void TForm1::About1Click() {
  if (AboutBox == nullptr) return;
  PauseForModal();
  AboutBox->exec();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FitOuterSize();
}

void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FitOuterSize();
}

// The outer size counts the frame, which a window manager may add only
// after the window is shown: each show, move and resize looks again until
// the frame is known.
void TForm1::FitOuterSize() {
  // Once fitted it stops; while hidden the frame is not yet known.
  if (outerSize_.Fitted() || !isVisible()) return;
  // The frame is the outer size minus the client size; e.g. 808 by 627 outside and 800 by 600
  // inside give 8 by 27.
  const QSize frame = frameGeometry().size() - geometry().size();
  const std::optional<WindowSize> client =
      outerSize_.ClientSizeFor({frame.width(), frame.height()});
  // The window is resized only when outerSize_ returns a client size for this frame.
  if (client) resize(client->width, client->height);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The list must not be emptied under the load's feet: the load is
  // cancelled, and the window closes once it has ended (see Run).
  if (pump_->Loading()) {
    closeAfterLoad_ = true;
    pump_->Cancel();
    event->ignore();
    return;
  }
  // Cleared so that no later Run closes the window again.
  closeAfterLoad_ = false;
  Run([this] { form_->FormClose(); });
  QMainWindow::closeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitOuterSize();
  // BuildWindow resizes the window before form_ exists, so this event can arrive with form_ still
  // null.
  if (form_) Run([this] { form_->FormResize(); });
}

}  // namespace vhr
