#include "shell/qt/startup_log.h"

#include <QFile>
#include <utility>

#include "platform/executable_dir.h"
#include "platform/qt/qt_bitmap.h"

namespace vhr {

std::unique_ptr<LogPreload> StartupLogPreload(const QString& path, const ProgramState& state,
                                              std::string exeDir) {
  // Paths travel as the bytes the file system holds; the maps load as the
  // window's own services load them.
  return std::make_unique<LogPreload>(QFile::encodeName(path).toStdString(), state,
                                      exeDir.empty() ? MapDirectory() : std::move(exeDir),
                                      LoadBitmapFile);
}

}  // namespace vhr
