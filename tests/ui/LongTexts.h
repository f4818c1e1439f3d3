#pragma once

#include <QString>

// A text of `length` units: `piece` over and over, the last time cut where the length ends.
inline QString Repeated(const QString& piece, qsizetype length) {
  QString text;
  text.reserve(length);
  while (text.size() < length) text += piece.left(length - text.size());
  return text;
}
