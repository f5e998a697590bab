// The window right after start-up, before any log is opened.
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "shell/qt/glyphs.h"
#include "shell/qt/replay_image.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {

// Each test function gets a window of its own: QTest calls init before it and cleanup after it,
// and Shown throws if the window is never exposed, so the checks see a laid-out window.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { rig_ = ViewerRig::Shown(); }
  // Resetting destroys the rig's members in reverse declaration order, so the window goes before
  // the state and clock it was built on.
  void cleanup() { rig_.reset(); }

  // frameGeometry includes any title bar and borders, so 939 by 716 is the outer rectangle, not
  // the client area.
  void windowHasItsCaptionAndOuterSize() {
    QCOMPARE(rig_->window->windowTitle(), QStringLiteral("VH Replay"));
    // Under a window manager the frame comes after the show.
    QTRY_COMPARE(rig_->window->frameGeometry().size(), QSize(939, 716));
    // pixelSize is -1 for a font given in points, so the window must set its font in pixels for
    // this to pass.
    QCOMPARE(rig_->window->font().pixelSize(), 11);
  }

  void windowShowsTheProgramIconWhoeverSetsIt() {
    // Made without the program's start-up, the window draws its own.
    QVERIFY(!rig_->window->windowIcon().availableSizes().isEmpty());
    // Set for the whole program, as the program does, it is drawn once and
    // the window takes it.
    QGuiApplication::setWindowIcon(ProgramIcon());
    // The new window is made after the program-wide icon is set; Shown builds it before the
    // assignment destroys the old rig.
    rig_ = ViewerRig::Shown();
    // Equal cache keys mean the window holds the application's icon itself, not a fresh drawing of
    // the same picture.
    QCOMPARE(rig_->window->windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    // Run without a test name, every class shares this process and application, so the
    // program-wide icon is cleared for those that follow.
    QGuiApplication::setWindowIcon(QIcon());
  }

  // A 45-pixel slider strip runs across the bottom, a 273-pixel panel sits on the left above it,
  // and the image takes the rest: for a 900 by 600 client the image is 627 by 555 at (273, 0).
  void regionsFillTheClientArea() {
    auto* client = rig_->window->centralWidget();
    auto* slider = rig_->Find<QSlider>("TrackBar1");
    auto* panel = rig_->Find<QGroupBox>("GroupBox1");
    auto* image = rig_->Find<ReplayImage>("Image1");
    QVERIFY(slider && panel && image);
    QCOMPARE(slider->geometry(), QRect(0, client->height() - 45, client->width(), 45));
    QCOMPARE(panel->geometry(), QRect(0, 0, 273, client->height() - 45));
    QCOMPARE(image->geometry(), QRect(273, 0, client->width() - 273, client->height() - 45));
    QVERIFY(panel->title().isEmpty());
  }

  void imageIsBlackAndTheOriginIsTheSurfaceCentre() {
    const QImage& picture = rig_->window->ReplayPicture();
    QCOMPARE(picture.size(), QSize(1600, 1200));
    for (const QPoint p : {QPoint(0, 0), QPoint(800, 600), QPoint(1599, 1199), QPoint(10, 1100)}) {
      QCOMPARE(picture.pixelColor(p), QColor(Qt::black));
    }
    // The image control is far smaller than the surface by now.
    QVERIFY(rig_->Find<ReplayImage>("Image1")->width() < 1600);
    // 800 and 600 are half of 1600 and 1200: the origin is the surface's centre, not the smaller
    // control's.
    QCOMPARE(rig_->state.view.OriginX, 800);
    QCOMPARE(rig_->state.view.OriginY, 600);
    // A time span of 10 matches the starting value of TrackBar2 checked below.
    QCOMPARE(rig_->state.view.TimeSpan, 10);
  }

  void slidersHoldTheirDesignRanges() {
    auto* time = rig_->Find<QSlider>("TrackBar1");
    QCOMPARE(time->minimum(), 0);
    QCOMPARE(time->maximum(), 3000);
    QCOMPARE(time->value(), 0);
    QCOMPARE(time->tickInterval(), 60);
    auto* span = rig_->Find<QSlider>("TrackBar2");
    QCOMPARE(span->minimum(), 0);
    QCOMPARE(span->maximum(), 60);
    QCOMPARE(span->value(), 10);
    QCOMPARE(span->tickInterval(), 3);
    QCOMPARE(span->singleStep(), 2);
    QCOMPARE(span->tickPosition(), QSlider::TicksBelow);
  }

  // Each row is named after its control, so a failure names the widget whose text differs.
  void boxesHoldTheirDefaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* const rows[][2] = {{"Edit1", "0"},
                                   {"Edit2", "Player0"},
                                   {"Edit3", "-240"},
                                   {"Edit4", "-190.0"},
                                   {"Edit5", "80"},
                                   {"Edit6", "80"},
                                   {"Edit7", "0"},
                                   {"Label3", "10"},
                                   {"Label10", "0"},
                                   {"Label5", "0"},
                                   {"Label4", "0"},
                                   {"Label16", "0"},
                                   {"LabelZoom", "1.0"},
                                   {"Label8", "Display (secs) :"},
                                   {"Label9", "Total (secs):"},
                                   {"Label13", "Assign Player Name"},
                                   {"Label12", "Map Offset x,y"},
                                   {"Label14", "Map Scale x,y"},
                                   {"Label1", "Zoom:"},
                                   {"Label15", "Players:"}};
    for (const auto& [name, text] : rows) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text);
    }
  }
  void boxesHoldTheirDefaults() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Looked up as a plain QObject because QLineEdit and QLabel both have a text property, so one
    // lookup serves either kind without a cast.
    QObject* found = rig_->window->findChild<QObject*>(name);
    QVERIFY2(found, qPrintable(name));
    // An object without a text property gives an empty string, which fails here since no expected
    // text is empty.
    QCOMPARE(found->property("text").toString(), text);
  }

  // A failing QVERIFY2 or QCOMPARE returns from the function, so the first wrong box hides any
  // later ones.
  void checkBoxesHoldTheirDefaults() {
    const std::pair<const char*, bool> rows[] = {{"CheckBoxNames", true},
                                                 {"CheckBox1", true},
                                                 {"CheckBoxMap", true},
                                                 {"CheckBox2", false},
                                                 {"CheckBox3", false}};
    for (const auto& [name, checked] : rows) {
      auto* box = rig_->Find<QCheckBox>(name);
      QVERIFY2(box, name);
      QCOMPARE(box->isChecked(), checked);
    }
  }

  // Rectangles are in each control's parent's coordinates, as geometry reports them, not the
  // window's.
  void controlsSitWhereTheFormPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    const std::pair<const char*, QRect> rows[] = {{"GroupBox3", {2, 15, 269, 114}},
                                                  {"ListBox1", {2, 15, 265, 97}},
                                                  {"GroupBox2", {2, 129, 269, 97}},
                                                  {"Edit3", {8, 20, 121, 21}},
                                                  {"Edit5", {136, 20, 121, 21}},
                                                  {"Edit4", {8, 52, 121, 21}},
                                                  {"Edit6", {136, 52, 121, 21}},
                                                  {"Edit1", {8, 256, 41, 21}},
                                                  {"Edit2", {56, 256, 121, 21}},
                                                  {"Edit7", {8, 296, 41, 21}},
                                                  {"CheckBox3", {56, 296, 97, 17}},
                                                  {"CheckBoxNames", {16, 448, 97, 17}},
                                                  {"CheckBox1", {136, 448, 97, 17}},
                                                  {"CheckBoxMap", {16, 472, 97, 17}},
                                                  {"CheckBox2", {136, 472, 97, 17}},
                                                  {"TrackBar2", {8, 520, 257, 33}},
                                                  {"SpeedButtonZoomIn", {208, 563, 23, 22}},
                                                  {"SpeedButtonZoomOut", {232, 563, 23, 22}}};
    for (const auto& [name, place] : rows) {
      QTest::newRow(name) << QString::fromLatin1(name) << place;
    }
  }
  void controlsSitWhereTheFormPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto* widget = rig_->window->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->geometry(), place);
  }

  // Only position and the 13-pixel height are fixed; the width must merely hold the caption in the
  // label's own font, so it may grow with the font.
  void labelsSitAtTheirPlaces() {
    const std::pair<const char*, QPoint> rows[] = {
        {"Label13", {8, 240}},     {"Label2", {8, 280}},   {"Label11", {56, 280}},
        {"Label8", {8, 504}},      {"Label3", {86, 504}},  {"Label9", {104, 504}},
        {"Label10", {168, 504}},   {"Label6", {13, 560}},  {"Label5", {75, 560}},
        {"Label7", {25, 576}},     {"Label4", {75, 576}},  {"Label1", {208, 584}},
        {"LabelZoom", {208, 600}}, {"Label15", {16, 592}}, {"Label16", {64, 592}},
        {"Label12", {8, 76}},      {"Label14", {136, 76}}};
    for (const auto& [name, at] : rows) {
      auto* label = rig_->Find<QLabel>(name);
      QVERIFY2(label, name);
      QCOMPARE(label->pos(), at);
      QCOMPARE(label->height(), 13);
      QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
    }
  }

  // Follows the focus chain from TrackBar1, keeping each named widget that accepts Tab; the
  // 200-step guard ends the walk if the chain loops before all 15 names are found.
  void tabWalksTheControlsInTheFormsOrder() {
    const QStringList expected = {"TrackBar1",     "TrackBar2", "CheckBox1", "CheckBox2",
                                  "CheckBoxNames", "Edit1",     "Edit2",     "CheckBoxMap",
                                  "Edit3",         "Edit5",     "Edit4",     "Edit6",
                                  "ListBox1",      "CheckBox3", "Edit7"};
    QStringList walked;
    QWidget* w = rig_->Find<QWidget>("TrackBar1");
    for (int guard = 0; guard < 200 && walked.size() < expected.size(); ++guard) {
      // Unnamed widgets are skipped so only controls the form names count; StrongFocus contains
      // the TabFocus bit, so edits and check boxes pass.
      if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty()) walked << w->objectName();
      w = w->nextInFocusChain();
    }
    QCOMPARE(walked, expected);
  }

  // Each icon at 16 by 16 must have a red centre, a transparent corner and a different greyed form
  // for the disabled state.
  void zoomButtonsShowArrowsAndTakeNoFocus() {
    for (const char* name : {"SpeedButtonZoomIn", "SpeedButtonZoomOut"}) {
      auto* button = rig_->Find<QToolButton>(name);
      QVERIFY2(button, name);
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
      const QImage normal = button->icon().pixmap(16, 16, QIcon::Normal).toImage();
      const QImage greyed = button->icon().pixmap(16, 16, QIcon::Disabled).toImage();
      QCOMPARE(normal.pixelColor(7, 7), QColor(Qt::red));
      QCOMPARE(normal.pixelColor(0, 0).alpha(), 0);
      QVERIFY(greyed != normal);
    }
    // Zoom in points down: its head is at the bottom.
    const QImage in = rig_->Find<QToolButton>("SpeedButtonZoomIn")->icon().pixmap(16, 16).toImage();
    const QImage out =
        rig_->Find<QToolButton>("SpeedButtonZoomOut")->icon().pixmap(16, 16).toImage();
    // The in arrow's shaft runs down column 7 from row 3 to 11; column 4 is red on row 8 but clear
    // on row 11, so the head widens just above the bottom tip.
    QCOMPARE(in.pixelColor(7, 11), QColor(Qt::red));
    QCOMPARE(in.pixelColor(7, 3), QColor(Qt::red));
    QCOMPARE(in.pixelColor(4, 11).alpha(), 0);
    QCOMPARE(in.pixelColor(4, 8), QColor(Qt::red));
    // The out arrow mirrors it: column 4 is red on row 7 but clear on row 4, near its upper tip.
    QCOMPARE(out.pixelColor(4, 7), QColor(Qt::red));
    QCOMPARE(out.pixelColor(4, 4).alpha(), 0);
  }

  // Colours are read from the palette the view draws with; the model starts empty since no log is
  // open.
  void eventLogIsRedOnBlack() {
    auto* log = rig_->Find<QListView>("ListBox1");
    QCOMPARE(log->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(log->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(log->model()->rowCount(), 0);
  }

  // Open is a plain action on the bar with no submenu, named File1, the name ViewerRig::Open
  // triggers.
  void menuHasOpenOnTheBarThenReplayThenAboutUnderHelp() {
    const QList<QAction*> bar = rig_->window->menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->text(), QStringLiteral("&Open"));
    QCOMPARE(bar[0]->objectName(), QStringLiteral("File1"));
    QVERIFY(bar[0]->menu() == nullptr);
    QCOMPARE(bar[1]->text(), QStringLiteral("&Replay"));
    QVERIFY(bar[1]->menu());
    QCOMPARE(bar[2]->text(), QStringLiteral("&Help"));
    QMenu* help = bar[2]->menu();
    QVERIFY(help);
    QCOMPARE(help->actions().size(), 1);
    QCOMPARE(help->actions()[0]->text(), QStringLiteral("&About"));
  }

  // Builds an unshown window with the one-argument constructor rather than the rig's; state is
  // declared first so it outlives the window.
  void exeDirDefaultsToTheExecutablesDirectory() {
    ProgramState state;
    TForm1 window(state);
    QCOMPARE(QString::fromStdString(window.ExeDir()),
             QCoreApplication::applicationDirPath() + QStringLiteral("/"));
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
};

}  // namespace vhr::test

// Registers the class under this file's name, startup_test, so vhr_viewer_tests startup_test runs
// only this class.
VHR_VIEWER_TEST(vhr::test::StartupTest);
#include "startup_test.moc"
