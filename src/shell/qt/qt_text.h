// Text crosses between the handlers and the widgets in the single-byte
// character set the game's logs and the drawing surface use.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <string>
#include <string_view>

namespace vhr {

inline QString ToQString(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters outside the set become '?', as the platform's own controls did.
inline std::string ToStdString(const QString& text) {
  return text.toLatin1().toStdString();
}

// Messages mix file paths (UTF-8) with text from the boxes (single-byte);
// whichever reading fits the bytes is taken.
inline QString MessageToQString(std::string_view text) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded =
      utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return utf8.hasError() ? ToQString(text) : decoded;
}

}  // namespace vhr
