#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>

// The family that the windows' missing fonts fall back to first, by the name that fontconfig
// gives it under the current locale (IPA Pゴシック under a Japanese one).
inline QString FallbackFamily() {
  return QFontInfo(QFont(QStringLiteral("IPAPGothic"))).family();
}
