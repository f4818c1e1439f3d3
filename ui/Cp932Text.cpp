#include "ui/Cp932Text.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string_view>

#include "codepage/Cp932.h"
#include "codepage/Utf8.h"

namespace {
bool IsLineBreak(QChar c) {
  return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}
}  // namespace

Cp932Text Cp932TextOf(const QString& raw) {
  QString joined = raw;
  joined.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  joined.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  const QByteArray utf8Bytes = joined.toUtf8();
  const std::string_view utf8(utf8Bytes.constData(), static_cast<std::size_t>(utf8Bytes.size()));

  // The document position of every UTF-8 byte, walking the UTF-8 beside the raw text: a line
  // break is one position and two bytes, a character outside the Basic Multilingual Plane two
  // positions.
  std::vector<int> positionOfByte(utf8.size() + 1);
  int position = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const bool lineBreak = IsLineBreak(raw[position]);
    const cp932::Utf8Character c = cp932::ReadUtf8(utf8.substr(pos));
    const std::size_t length = lineBreak ? 2 : c.length;
    for (std::size_t i = 0; i < length; ++i) positionOfByte[pos + i] = position;
    pos += length;
    position += !lineBreak && c.valid && c.codePoint >= 0x10000 ? 2 : 1;
  }
  positionOfByte[utf8.size()] = static_cast<int>(raw.size());

  Cp932Text text;
  std::vector<std::size_t> origins;
  cp932::AppendFromUtf8(utf8, text.bytes, origins);
  text.positions.reserve(origins.size() + 1);
  for (const std::size_t origin : origins) text.positions.push_back(positionOfByte[origin]);
  text.positions.push_back(static_cast<int>(raw.size()));
  return text;
}
