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
};

// arguments: the program's, its name first.
ViewerArguments ReadViewerArguments(const QStringList& arguments);

}  // namespace vhr
