#pragma once

#include <libintl.h>

// Messages are written in English and translated through the C library's gettext.
inline const char* _(const char* message) {
  return gettext(message);
}
