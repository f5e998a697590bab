// Writes the program's icon as a PNG for the desktop's icon theme.
//   vhr-write-icon <size> <file.png>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "shell/qt/glyphs.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: vhr-write-icon <size> <file.png>\n");
    return 2;
  }
  bool isNumber = false;
  const int size = QString::fromLocal8Bit(argv[1]).toInt(&isNumber);
  if (!isNumber || size < 16 || size > 1024) {
    std::fprintf(stderr, "vhr-write-icon: size must be 16 to 1024 pixels\n");
    return 2;
  }
  if (!vhr::ProgramIconImage(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "vhr-write-icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
