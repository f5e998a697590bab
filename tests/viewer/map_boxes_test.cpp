// Enter in the map calibration boxes and the lock-on box, and boxes that
// hold no number: the failure ends the handler, is shown in an error box,
// and the window carries on.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "viewer/modal_watch.h"
#include "viewer/redraw_probe.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

// Level 128 with its map beside the program, and one player near the
// world origin.
const char* const kMapLog =
    "SetScriptPath Level128\\Scripts\\\n"
    "time:1\n"
    "P1X:5\nP1Y:0\nP1Z:5\n"
    "time:2\n"
    "P1X:60\nP1Y:0\nP1Z:40\n";

void Retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

}  // namespace

class MapBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    rig_ = ViewerRig::Shown();
    probe_ = std::make_unique<RedrawProbe>(*rig_);
  }
  void cleanup() {
    probe_.reset();
    rig_.reset();
  }

  void otherKeysOnlyTypeAndEnterRedraws_data() {
    QTest::addColumn<QString>("box");
    for (const char* box : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}) {
      QTest::newRow(box) << QString::fromLatin1(box);
    }
  }
  void otherKeysOnlyTypeAndEnterRedraws() {
    QFETCH(QString, box);
    auto* edit = rig_->Find<QLineEdit>(qPrintable(box));
    const QString typed = edit->text() + "5";
    probe_->Arm();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), typed);
    QVERIFY(probe_->Untouched());
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(probe_->Redrawn());
    // Enter reaches the box too, and a line edit keeps its text on it.
    QCOMPARE(edit->text(), typed);
    probe_->Arm();
    QTest::keyClick(edit, Qt::Key_Enter);
    QVERIFY(probe_->Redrawn());
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

  void enterDrawsWithTheScaleAsTyped() {
    auto* scale = rig_->Find<QLineEdit>("Edit5");
    Retype(scale, QStringLiteral("20"));
    QTest::keyClick(scale, Qt::Key_Return);
    // 20 times the start zoom, the 32-bit 0.03.
    QCOMPARE(rig_->Find<QLabel>("LabelZoom")->text(), QStringLiteral("0.599999986588955"));
  }

  void enterDrawsTheMapAtTheOffsetAsTyped_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("offset x") << QStringLiteral("Edit3");
    QTest::newRow("offset y") << QStringLiteral("Edit4");
  }
  void enterDrawsTheMapAtTheOffsetAsTyped() {
    QFETCH(QString, box);
    rig_->WriteMap(QStringLiteral("map128 - cinder flats.bmp"));
    rig_->Open(rig_->WriteLog(QStringLiteral("map.log"), QString::fromLatin1(kMapLog)));
    QCOMPARE(rig_->state.replay.MapIndex, 0);
    // The small test map lies beyond the image's top left at the level's
    // offsets, 770; at 0, 0 its top-left corner is at the origin.
    for (const char* offset : {"Edit3", "Edit4"}) {
      Retype(rig_->Find<QLineEdit>(offset), QStringLiteral("0"));
    }
    auto* edit = rig_->Find<QLineEdit>(qPrintable(box));
    QTest::keyClick(edit, Qt::Key_Return);
    const QImage atOrigin = rig_->window->ReplayPicture().copy();
    const QPoint corner(rig_->state.view.OriginX + 1, rig_->state.view.OriginY + 1);
    QCOMPARE(atOrigin.pixelColor(corner), QColor(40, 90, 40));

    Retype(edit, QStringLiteral("-20"));
    QVERIFY2(rig_->window->ReplayPicture() == atOrigin, "typing alone must not redraw");
    QTest::keyClick(edit, Qt::Key_Return);
    // 20 bitmap pixels at scale 20 and zoom 0.03 move the map 12 pixels
    // away from the origin.
    QCOMPARE(rig_->window->ReplayPicture().pixelColor(corner), QColor(Qt::black));
    Retype(edit, QStringLiteral("0"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY2(rig_->window->ReplayPicture() == atOrigin, "the map did not come back");
  }

  void boxWithoutANumberIsReportedAndTheWindowCarriesOn_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("error");
    const QString floating = QStringLiteral("'x' is not a valid floating point value");
    QTest::newRow("offset x") << "Edit3" << floating;
    QTest::newRow("offset y") << "Edit4" << floating;
    QTest::newRow("scale x") << "Edit5" << floating;
    QTest::newRow("scale y") << "Edit6" << floating;
    // The lock-on id is a whole number, read while Lock on Player is ticked.
    QTest::newRow("lock on") << "Edit7"
                             << "'x' is not a valid integer value";
  }
  void boxWithoutANumberIsReportedAndTheWindowCarriesOn() {
    QFETCH(QString, box);
    QFETCH(QString, error);
    rig_->WriteMap(QStringLiteral("map128 - cinder flats.bmp"));
    rig_->Open(rig_->WriteLog(QStringLiteral("map.log"), QString::fromLatin1(kMapLog)));
    auto* lock = rig_->Find<QCheckBox>("CheckBox3");
    if (box == QStringLiteral("Edit7")) {
      QTest::mouseClick(lock, Qt::LeftButton, Qt::NoModifier, QPoint(6, lock->height() / 2));
    }
    QVERIFY(rig_->dialogs->errors.isEmpty());
    auto* edit = rig_->Find<QLineEdit>(qPrintable(box));
    const QString number = edit->text();
    Retype(edit, QStringLiteral("x"));
    probe_->Arm();
    QTest::keyClick(edit, Qt::Key_Return);
    // The box shows once the key press has been handled.
    QTRY_COMPARE(rig_->dialogs->errors, QStringList(error));
    // The draw command got as far as clearing before the conversion ended it.
    QVERIFY(probe_->Cleared());
    QVERIFY(!probe_->Redrawn());
    QVERIFY(rig_->window->isEnabled());
    QCOMPARE(edit->text(), QStringLiteral("x"));

    Retype(edit, number);
    probe_->Arm();
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(probe_->Redrawn());
    QCoreApplication::processEvents();
    QCOMPARE(rig_->dialogs->errors.size(), 1);
  }

  // With the window's own message boxes rather than the stand-in.
  void failureIsShownInABoxWithTheErrorIcon_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keyBox");
    QTest::addColumn<QString>("error");
    QTest::newRow("scale box") << "Edit5"
                               << "Edit5"
                               << "'x' is not a valid floating point value";
    QTest::newRow("id box") << "Edit1"
                            << "Edit2"
                            << "'x' is not a valid integer value";
  }
  void failureIsShownInABoxWithTheErrorIcon() {
    QFETCH(QString, box);
    QFETCH(QString, keyBox);
    QFETCH(QString, error);
    probe_.reset();
    rig_.reset();
    QTemporaryDir maps;
    ProgramState state;
    TForm1 window(state, nullptr, maps.path().toStdString() + "/");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* edit = window.findChild<QLineEdit*>(box);
    Retype(edit, QStringLiteral("x"));

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString title;
    ModalWatch watch([&](QWidget* shown) {
      auto* message = qobject_cast<QMessageBox*>(shown);
      if (message == nullptr) return;
      icon = message->icon();
      text = message->text();
      title = message->windowTitle();
      QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::keyClick(window.findChild<QLineEdit*>(keyBox), Qt::Key_Return);
    QTRY_VERIFY(watch.Acted());
    QVERIFY(!watch.LeftOpen());
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(text, error);
    QCOMPARE(title, QStringLiteral("VH Replay"));
    QVERIFY(window.isEnabled());

    // The handler that failed is over; the next one runs as usual.
    auto* id = window.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    Retype(id, QStringLiteral("6"));
    QTest::keyClick(id, Qt::Key_Return);
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(), QStringLiteral("P6"));
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
  std::unique_ptr<RedrawProbe> probe_;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::MapBoxesTest);
#include "map_boxes_test.moc"
