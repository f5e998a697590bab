#include "viewer/viewer_rig.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QStyleOptionSlider>
#include <QTest>
#include <stdexcept>

namespace vhr::test {

std::optional<QString> ScriptedDialogs::OpenLogFile(QWidget* /*parent*/, const QString& folder) {
  ++openDialogs;
  openFolders << folder;
  return openAnswer;
}

std::optional<QColor> ScriptedDialogs::PickColour(QWidget* /*parent*/, const QColor& initial) {
  colourPresets.push_back(initial);
  return colourAnswer;
}

void ScriptedDialogs::Inform(QWidget* parent, const QString& text) {
  messages << text;
  // A null parent counts as enabled; otherwise a test can see whether the window was disabled
  // while the message was up.
  windowEnabledWhenInformed = parent == nullptr || parent->isEnabled();
}

void ScriptedDialogs::ReportError(QWidget* /*parent*/, const QString& text) {
  errors << text;
}

std::optional<QString> ScriptedDialogs::SaveFile(QWidget* /*parent*/, const QString& /*caption*/,
                                                 const QStringList& filters, QString& filter) {
  saveFilters = filters;
  // An index past the list gives an empty string from value, so the chosen filter comes back empty
  // instead of failing.
  filter = filters.value(saveFilter);
  return saveAnswer;
}

std::optional<int> ScriptedDialogs::AskNumber(QWidget* /*parent*/, const QString& /*caption*/,
                                              const QString& /*label*/, int value, int min,
                                              int max) {
  numberAsked = {value, min, max};
  if (numberAnswer == -1) return value;
  return numberAnswer;
}

ViewerRig::ViewerRig() {
  if (!dir_.isValid() || !QDir(dir_.path()).mkpath(QStringLiteral("maps"))) {
    throw std::runtime_error("cannot make the rig's directory");
  }
  auto scripted = std::make_unique<ScriptedDialogs>();
  // The pointer is taken before the move empties scripted; from here on the window owns the
  // object.
  dialogs = scripted.get();
  // state and clock are declared before window, so they are built before it and destroyed after
  // it.
  window = std::make_unique<TForm1>(state, std::move(scripted), MapDir().toStdString(),
                                    LoadPump::Timing{}, &clock);
}

std::unique_ptr<ViewerRig> ViewerRig::Shown() {
  auto rig = std::make_unique<ViewerRig>();
  rig->Show();
  return rig;
}

void ViewerRig::Show() {
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) throw std::runtime_error("window not shown");
  // Runs the events queued by showing, so the layout has settled before tests measure it.
  QCoreApplication::processEvents();
}

bool ViewerRig::Activate() {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window.get());
}

void ViewerRig::ResizeImage(int width, int height) {
  auto* image = Find<QWidget>("Image1");
  // The window grows by exactly what the image lacks: an image of 600 by 400 asked for 800 by 500
  // adds 200 by 100; a layout that gives anything else throws.
  const QSize change(width - image->width(), height - image->height());
  window->resize(window->size() + change);
  QCoreApplication::processEvents();
  if (image->size() != QSize(width, height)) throw std::runtime_error("image not resized");
}

QString ViewerRig::WriteLog(const QString& fileName, const QString& text) const {
  const QString path = dir_.filePath(fileName);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toLatin1()) < 0) {
    throw std::runtime_error("cannot write the fixture log");
  }
  return path;
}

void ViewerRig::WriteMap(const QString& fileName, const char* format) const {
  QImage map(64, 48, QImage::Format_RGB32);
  map.fill(QColor(40, 90, 40));
  if (!map.save(MapDir() + fileName, format)) throw std::runtime_error("cannot write the map");
}

void ViewerRig::Open(const QString& path) {
  dialogs->openAnswer = path;
  TriggerAction("File1");
}

void ViewerRig::TriggerAction(const char* name) {
  QAction* action = Find<QAction>(name);
  if (action == nullptr) throw std::runtime_error(std::string("no action ") + name);
  action->trigger();
}

QStringList ViewerRig::EventLog() const {
  return EventLogOf(*window);
}

QStringList EventLogOf(const QWidget& window) {
  QStringList lines;
  const QAbstractItemModel* model =
      window.findChild<QListView*>(QStringLiteral("ListBox1"))->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    lines << model->data(model->index(row, 0)).toString();
  }
  return lines;
}

QString SteadyMatch() {
  QString log;
  for (int t = 10; t <= 100; ++t) {
    // 91 samples, t from 10 to 100, with x at ten times t, from 100 to 1000.
    log += QStringLiteral("time:%1\nP0X:%2\nP0Y:0\nP0Z:0\n").arg(t).arg(t * 10);
  }
  return log;
}

QRect SliderPart(const QSlider& slider, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&slider);
  option.subControls = QStyle::SC_All;
  option.orientation = slider.orientation();
  option.minimum = slider.minimum();
  option.maximum = slider.maximum();
  option.sliderPosition = slider.sliderPosition();
  option.sliderValue = slider.value();
  option.singleStep = slider.singleStep();
  option.pageStep = slider.pageStep();
  option.tickPosition = slider.tickPosition();
  option.tickInterval = slider.tickInterval();
  // Inverted appearance and right-to-left each flip the slider, so together they cancel.
  option.upsideDown = slider.invertedAppearance() != (option.direction == Qt::RightToLeft);
  return slider.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider);
}

}  // namespace vhr::test
