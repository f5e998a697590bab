/*
 * Parses the viewer's arguments with QCommandLineParser into ViewerArguments: a help flag, at most
 * one log path, an error text and the usage text. The before-Qt variant converts raw argv and
 * gives up whenever an option is unknown.
 */
#include "shell/qt/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace vhr {

ViewerArguments ReadViewerArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Replays a Vorhelm multiplayer match from the game's log."));
  const QCommandLineOption help = parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("log"),
                               QStringLiteral("A game log (Error.log) to open at start-up."),
                               QStringLiteral("[LOG]"));
  ViewerArguments read;
  // parse neither prints nor exits; the usage text is kept either way so an error can be shown
  // with it.
  const bool parsed = parser.parse(arguments);
  read.usage = parser.helpText();
  // The parser names the program from the application object; before there
  // is one, it writes a placeholder instead.
  if (QCoreApplication::instance() == nullptr && !arguments.isEmpty()) {
    read.usage.replace(QStringLiteral("<executable_name>"), arguments.front());
  }
  // Recorded before the parsed check, because unknown options make parse fail.
  read.unknownOptions = !parser.unknownOptionNames().isEmpty();
  if (!parsed) {
    read.error = parser.errorText();
    return read;
  }
  // --help-all counts as help too.
  read.help = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
  const QStringList logs = parser.positionalArguments();
  // Two or more logs is an error, and no log is set.
  if (logs.size() > 1) {
    read.error = QStringLiteral("One log at most can be opened at start-up.");
  } else if (logs.size() == 1) {
    read.log = logs.front();
  }
  return read;
}

std::optional<ViewerArguments> ReadViewerArgumentsBeforeQt(int argc, const char* const argv[]) {
  QStringList arguments;
  // Each argument is decoded from the locale's 8-bit encoding.
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  ViewerArguments read = ReadViewerArguments(arguments);
  if (read.unknownOptions) return std::nullopt;
  return read;
}

}  // namespace vhr
