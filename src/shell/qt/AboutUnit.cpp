/*
 * Builds the About dialog in code: a fixed-size box in one colour holding a sunken panel with the
 * program icon, three labels and a memo of usage hints, with an OK button below it. The
 * constructor sets the window's properties, then runs BuildPanel and then BuildOkButton. That
 * order is needed because BuildOkButton finds the memo by its object name to set the tab order. OK
 * ends the dialog through done with result 1.
 */
#include "shell/qt/AboutUnit.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/qt/glyphs.h"
#include "shell/qt/window_font.h"

namespace vhr {

// Null until start-up sets it; the main window's About command checks for null and does nothing
// then.
TAboutBox* AboutBox = nullptr;

namespace {

constexpr QSize kClientSize{298, 213};
const QColor kBoxColour{106, 4, 1};  // the platform colour value 66666
constexpr int kIconPixels = 64;
constexpr int kOkResult = 1;

// Plain text keeps the label from reading its text as markup; adjustSize after move fixes only the
// top-left corner and sizes the label to fit its text.
QLabel* AddPanelLabel(QWidget* panel, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, panel);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setFont(WindowFont());
  setFixedSize(kClientSize);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kBoxColour);
  setPalette(colours);
  // Without auto-fill the Window colour set in the palette is not painted behind the dialog's
  // children.
  setAutoFillBackground(true);
  BuildPanel();
  BuildOkButton();
}

void TAboutBox::BuildPanel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(8, 8, 281, 161);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setGeometry(8, 8, 65, 57);
  // The icon image is made at 64 pixels and stretched to the label's 65 by 57.
  icon->setScaledContents(true);
  icon->setPixmap(QPixmap::fromImage(ProgramIconImage(kIconPixels)));
  AddPanelLabel(panel, "ProductName", QStringLiteral("DURazore"), 88, 16);
  AddPanelLabel(panel, "Version", QStringLiteral("Version 2.2 beta"), 88, 32);
  AddPanelLabel(panel, "Label1", QStringLiteral("A replay viewer for Vorhelm match logs"), 88, 48);
  auto* memo = new QPlainTextEdit(panel);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setGeometry(2, 70, 277, 89);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setAutoFillBackground(true);
  memo->setPalette(QPalette());  // the platform's own window colour, not the box's
  memo->setPlainText(
      QStringLiteral("Click on the Map to pan.\n"
                     "Use the scroller at the bottom to scan through the \n"
                     "recording."));
}

void TAboutBox::BuildOkButton() {
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setGeometry(111, 180, 75, 25);
  ok->setDefault(true);
  // exec returns kOkResult when OK is clicked.
  connect(ok, &QPushButton::clicked, this, [this] { done(kOkResult); });
  // findChild looks the memo up by name, so BuildPanel must already have run.
  QWidget::setTabOrder(findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), ok);
}

}  // namespace vhr
