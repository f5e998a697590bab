// The viewer's command line: `vhreplay [LOG]` opens LOG at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vhr {

struct ViewerArguments {
  std::optional<QString> log;
  bool help = false;  // --help: print usage and stop
  QString error;      // a usage error: print it with the usage and stop
  QString usage;
  // Options it does not know; before Qt has taken its own options out of
  // the arguments, these may be Qt's (-platform, -style, ...).
  bool unknownOptions = false;
};

// arguments: the program's, its name first.
ViewerArguments ReadViewerArguments(const QStringList& arguments);

// The arguments as main receives them, before any application object
// exists: read then, usage and usage errors can be answered where no
// window system is. Empty when an option is unknown, as it may be one of
// Qt's, which only the application object knows and takes out.
std::optional<ViewerArguments> ReadViewerArgumentsBeforeQt(int argc, const char* const argv[]);

}  // namespace vhr
