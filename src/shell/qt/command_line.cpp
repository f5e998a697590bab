#include "shell/qt/command_line.h"

#include <QCommandLineParser>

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
  const bool parsed = parser.parse(arguments);
  read.usage = parser.helpText();
  if (!parsed) {
    read.error = parser.errorText();
    return read;
  }
  read.help = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
  const QStringList logs = parser.positionalArguments();
  if (logs.size() > 1) {
    read.error = QStringLiteral("One log at most can be opened at start-up.");
  } else if (logs.size() == 1) {
    read.log = logs.front();
  }
  return read;
}

}  // namespace vhr
