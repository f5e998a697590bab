// Player names and colours: the id and name boxes, Enter, and a stand-in
// for the colour dialog.
#include <QLineEdit>
#include <QTest>

#include "shell/qt/window_services.h"
#include "viewer/redraw_probe.h"
#include "viewer/viewer_rig.h"
#include "viewer/viewer_test.h"

namespace vhr::test {
namespace {

// Player 2 alone, drawn with its label at the window's last time.
const char* const kOnePlayerLog =
    "time:10\n"
    "P2X:0\nP2Y:0\nP2Z:0\n"
    "time:11\n"
    "P2X:200\nP2Y:0\nP2Z:100\n";

// Selecting everything first makes the typed text replace the box's contents instead of adding to
// them. An empty text sends Delete instead, because typing nothing would leave the selection in
// place and the box unchanged.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

}  // namespace

// Qt Test runs init before every private slot and cleanup after it, so each test starts from a
// newly shown window with start-up names, colours and boxes.
class NamesColoursTest : public QObject {
  Q_OBJECT

 private slots:
  // The two cached box pointers belong to this rig's window and stay valid only until cleanup
  // resets it.
  void init() {
    rig_ = ViewerRig::Shown();
    probe_ = std::make_unique<RedrawProbe>(*rig_);
    edit1_ = rig_->Find<QLineEdit>("Edit1");
    edit2_ = rig_->Find<QLineEdit>("Edit2");
  }
  // The probe is built from the rig, so it is released before the rig it was made from.
  void cleanup() {
    probe_.reset();
    rig_.reset();
  }

  // Ids 0 to 15 are the table's range. The row with blanks and a sign checks that the id is read
  // after trimming.
  void enterInTheNameBoxStoresTheNameAndOffersTheColour_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");  // null: the box as start-up left it
    QTest::addColumn<bool>("confirm");
    QTest::newRow("start-up boxes, confirmed") << "0" << QString() << true;
    QTest::newRow("start-up boxes, cancelled") << "0" << QString() << false;
    QTest::newRow("last id, confirmed") << "15"
                                        << "Zed" << true;
    QTest::newRow("empty name, cancelled") << "3"
                                           << "" << false;
    QTest::newRow("blanks and sign before the id") << "  +7"
                                                   << "Kim" << true;
  }
  void enterInTheNameBoxStoresTheNameAndOffersTheColour() {
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(bool, confirm);
    // The id box already shows 0 at start-up, so the start-up rows leave it exactly as the window
    // set it.
    if (id != edit1_->text()) TypeInto(edit1_, id);
    if (!name.isNull()) TypeInto(edit2_, name);
    const QString stored = edit2_->text();
    // This reads the id the same way the window does: "  +7" trims to "+7", which converts to slot
    // 7.
    const size_t slot = static_cast<size_t>(id.trimmed().toInt());
    const Color before = rig_->state.tables.PlayerColours[slot];
    const QColor chosen(0x12, 0x34, 0x56);
    if (confirm) rig_->dialogs->colourAnswer = chosen;

    probe_->Arm();
    QTest::keyClick(edit2_, Qt::Key_Return);

    QCOMPARE(QString::fromStdString(rig_->state.replay.PlayerNames[slot]), stored);
    QCOMPARE(rig_->dialogs->colourPresets.size(), size_t{1});
    // The dialog is offered the slot's current colour as its preset.
    QCOMPARE(rig_->dialogs->colourPresets[0], ToQColor(before));
    // The table packs red into the low byte, so QColor 0x12, 0x34, 0x56 is stored as 0x563412.
    QCOMPARE(rig_->state.tables.PlayerColours[slot], confirm ? Color{0x563412} : before);
    // Redrawn whether the dialog was confirmed or not.
    QVERIFY(probe_->Redrawn());
    // The boxes keep what they showed.
    QCOMPARE(edit1_->text(), id);
    QCOMPARE(edit2_->text(), stored);
    QVERIFY(rig_->dialogs->errors.isEmpty());
  }

  // The table starts with P0 while the name box starts with Player0, so Enter alone stores the
  // box's text over the default.
  void startUpNameReplacesTheDefault() {
    QCOMPARE(rig_->state.replay.PlayerNames[0], std::string("P0"));
    QTest::keyClick(edit2_, Qt::Key_Enter);  // the keypad's Enter is Enter too
    QCOMPARE(rig_->state.replay.PlayerNames[0], std::string("Player0"));
  }

  // The first Enter confirms a colour. The second, with the answer cleared, is cancelled, yet its
  // dialog opens on the colour the first stored. The table keeps 200, 100, 50 packed as 0x3264C8.
  void sameIdAgainOffersTheColourChosenBefore() {
    TypeInto(edit1_, QStringLiteral("4"));
    rig_->dialogs->colourAnswer = QColor(200, 100, 50);
    QTest::keyClick(edit2_, Qt::Key_Return);
    rig_->dialogs->colourAnswer.reset();
    QTest::keyClick(edit2_, Qt::Key_Return);
    QCOMPARE(rig_->dialogs->colourPresets.size(), size_t{2});
    QCOMPARE(rig_->dialogs->colourPresets[1], QColor(200, 100, 50));
    QCOMPARE(rig_->state.tables.PlayerColours[4], Color{0x3264C8});
  }

  // Names never set show as P followed by the id. Going back to 2 shows Ann, so the name was
  // stored for that slot alone.
  void enterInTheIdBoxShowsTheStoredName() {
    TypeInto(edit1_, QStringLiteral("2"));
    probe_->Arm();
    QTest::keyClick(edit1_, Qt::Key_Return);
    QCOMPARE(edit2_->text(), QStringLiteral("P2"));
    TypeInto(edit2_, QStringLiteral("Ann"));
    QTest::keyClick(edit2_, Qt::Key_Return);
    TypeInto(edit1_, QStringLiteral("5"));
    QTest::keyClick(edit1_, Qt::Key_Return);
    QCOMPARE(edit2_->text(), QStringLiteral("P5"));
    TypeInto(edit1_, QStringLiteral("2"));
    probe_->Arm();
    QTest::keyClick(edit1_, Qt::Key_Return);
    QCOMPARE(edit2_->text(), QStringLiteral("Ann"));
    // Showing a name opens no dialog and draws nothing.
    QVERIFY(probe_->Untouched());
    // The one preset comes from the Enter in the name box that stored Ann; Enter in the id box
    // opens no dialog.
    QCOMPARE(rig_->dialogs->colourPresets.size(), size_t{1});
  }

  // Slot 9 keeps its default and no dialog opens, because the name is taken only on Enter.
  void typingWithoutEnterChangesOnlyTheBox() {
    probe_->Arm();
    TypeInto(edit1_, QStringLiteral("9"));
    TypeInto(edit2_, QStringLiteral("Nobody"));
    QCOMPARE(edit2_->text(), QStringLiteral("Nobody"));
    QCOMPARE(rig_->state.replay.PlayerNames[9], std::string("P9"));
    QVERIFY(rig_->dialogs->colourPresets.empty());
    QVERIFY(probe_->Untouched());
  }

  // Both boxes are tried because Enter in either one reads the id box. 16 and -1 are integers
  // outside 0 to 15 and are dropped without a message. Text, a fraction or an empty box each raise
  // one conversion error.
  void idsOutsideTheTableOrNotIntegersChangeNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("error");
    for (const char* box : {"Edit1", "Edit2"}) {
      const QString b = QString::fromLatin1(box);
      QTest::addRow("%s, 16", box) << b << "16" << QString();
      QTest::addRow("%s, -1", box) << b << "-1" << QString();
      QTest::addRow("%s, abc", box) << b << "abc"
                                    << "'abc' is not a valid integer value";
      QTest::addRow("%s, fraction", box) << b << "1.5"
                                         << "'1.5' is not a valid integer value";
      QTest::addRow("%s, empty", box) << b << ""
                                      << "'' is not a valid integer value";
    }
  }
  void idsOutsideTheTableOrNotIntegersChangeNothing() {
    QFETCH(QString, box);
    QFETCH(QString, id);
    QFETCH(QString, error);
    TypeInto(edit1_, id);
    TypeInto(edit2_, QStringLiteral("Nemo"));
    // These are whole copies of both tables, so a change to any slot fails the comparison below.
    const auto names = rig_->state.replay.PlayerNames;
    const auto colours = rig_->state.tables.PlayerColours;
    // An answer is ready so that a dialog opened by mistake would change the colour table and show
    // up in the comparison.
    rig_->dialogs->colourAnswer = QColor(1, 2, 3);
    probe_->Arm();
    QTest::keyClick(rig_->Find<QLineEdit>(qPrintable(box)), Qt::Key_Return);
    QCoreApplication::processEvents();  // a box shows once the key press has been handled
    QCOMPARE(rig_->dialogs->errors, error.isNull() ? QStringList() : QStringList(error));
    QVERIFY(rig_->state.replay.PlayerNames == names);
    QVERIFY(rig_->state.tables.PlayerColours == colours);
    QVERIFY(rig_->dialogs->colourPresets.empty());
    QCOMPARE(edit2_->text(), QStringLiteral("Nemo"));
    QVERIFY(probe_->Untouched());

    // The program carries on: a good id works at once.
    TypeInto(edit1_, QStringLiteral("1"));
    // The name box still holds Nemo, so this Enter stores it in slot 1 straight away.
    QTest::keyClick(edit2_, Qt::Key_Return);
    QCOMPARE(rig_->state.replay.PlayerNames[1], std::string("Nemo"));
    QCoreApplication::processEvents();
    // The good id adds no message; only an id that failed conversion left one.
    QCOMPARE(rig_->dialogs->errors.size(), error.isNull() ? 0 : 1);
  }

  // A colour change goes only to the table, while the label drawn for player 2 uses the stored
  // name.
  void newNameShowsInTheLabelButANewColourChangesNoPixel() {
    rig_->Open(rig_->WriteLog(QStringLiteral("one.log"), QString::fromLatin1(kOnePlayerLog)));
    TypeInto(edit1_, QStringLiteral("2"));
    // P2 is already player 2's default name, so this Enter stores nothing new and gives a picture
    // with a known label.
    TypeInto(edit2_, QStringLiteral("P2"));
    QTest::keyClick(edit2_, Qt::Key_Return);
    const QImage before = rig_->window->ReplayPicture().copy();

    rig_->dialogs->colourAnswer = QColor(0, 255, 0);
    QTest::keyClick(edit2_, Qt::Key_Return);
    // Green packs the same either way round: 0x00FF00.
    QCOMPARE(rig_->state.tables.PlayerColours[2], Color{0x00FF00});
    QVERIFY2(rig_->window->ReplayPicture() == before, "the colour table is not drawn");

    TypeInto(edit2_, QStringLiteral("Wyn"));
    QTest::keyClick(edit2_, Qt::Key_Return);
    QVERIFY2(rig_->window->ReplayPicture() != before, "the label keeps the old name");
  }

 private:
  std::unique_ptr<ViewerRig> rig_;
  std::unique_ptr<RedrawProbe> probe_;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* edit2_ = nullptr;
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::NamesColoursTest);
#include "names_colours_test.moc"
