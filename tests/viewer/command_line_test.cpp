// The viewer's command line as main reads it: usage and usage errors are
// answered before Qt looks for a window system, so they work with no
// display at all; arguments that may hold Qt's own options wait for Qt.
#include "shell/qt/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <optional>
#include <vector>

#include "viewer/viewer_test.h"

namespace vhr::test {

// Checks the command line two ways: the parser called in process on a hand-built argv, and the
// built viewer run as a child process with no display reachable.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // A row is read early only when no option before the log could be one of Qt's own; "--play" is
  // unknown here, so even the "--help" after it waits for Qt.
  void theArgumentsAreReadBeforeQtUnlessAnOptionMayBeQts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("readEarly");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("error");
    const QString none;
    QTest::newRow("help") << QStringList{"vhreplay", "--help"} << true << true << none << none;
    QTest::newRow("a log") << QStringList{"vhreplay", "m.log"} << true << false << "m.log" << none;
    // After "--" nothing is an option, so "--help" becomes the log's name.
    QTest::newRow("a log named --help")
        << QStringList{"vhreplay", "--", "--help"} << true << false << "--help" << none;
    // Two logs are still read early: the arguments come back with an error set and help left
    // false.
    QTest::newRow("two logs") << QStringList{"vhreplay", "a.log", "b.log"} << true << false << none
                              << "One log at most can be opened at start-up.";
    QTest::newRow("a Qt option") << QStringList{"vhreplay", "-platform", "offscreen", "m.log"}
                                 << false << false << none << none;
    QTest::newRow("an unknown option")
        << QStringList{"vhreplay", "--play", "--help"} << false << false << none << none;
  }
  void theArgumentsAreReadBeforeQtUnlessAnOptionMayBeQts() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, readEarly);
    QFETCH(bool, help);
    QFETCH(QString, log);
    QFETCH(QString, error);
    // The byte arrays must outlive argv, whose pointers point into them; argv is filled only after
    // bytes is complete, since growing bytes could move its elements and leave earlier pointers
    // dangling.
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
    std::vector<const char*> argv;
    for (const QByteArray& argument : bytes) argv.push_back(argument.constData());
    const std::optional<ViewerArguments> read =
        ReadViewerArgumentsBeforeQt(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(read.has_value(), readEarly);
    // When Qt must see the arguments first, no fields are filled in to compare.
    if (!read) return;
    QCOMPARE(read->help, help);
    // No log compares as an empty string, the same as the "none" column.
    QCOMPARE(read->log.value_or(QString()), log);
    QCOMPARE(read->error, error);
  }

  // The program itself, with no display and no platform named: it answers
  // and ends normally instead of failing to reach a window system.
  void usageIsAnsweredWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString usage = QStringLiteral("Usage: %1 [options] [LOG]\n").arg(VHR_VIEWER_PROGRAM);
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    // A usage error goes to standard error with exit code 2: the error line, a blank line, then
    // the usage.
    QTest::newRow("two logs") << QStringList{"a.log", "b.log"} << 2 << QString()
                              << "One log at most can be opened at start-up.\n\n" + usage;
  }
  void usageIsAnsweredWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these gone and no platform named, any attempt to reach a window system would find none.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.start(QStringLiteral(VHR_VIEWER_PROGRAM), arguments);
    QVERIFY(viewer.waitForFinished(30000));
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), exitCode);
    const QString stdOut = QString::fromLocal8Bit(viewer.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(viewer.readAllStandardError());
    // Only the start is fixed, so the option lines that follow the usage line may change freely.
    QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    QVERIFY2(stdErr.startsWith(err), qPrintable(stdErr));
    // A successful usage answer must also describe the LOG argument.
    if (exitCode == 0) QVERIFY(stdOut.contains(QStringLiteral("A game log (Error.log)")));
  }
};

}  // namespace vhr::test

VHR_VIEWER_TEST(vhr::test::CommandLineTest);
#include "command_line_test.moc"
