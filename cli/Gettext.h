#pragma once

#include <libintl.h>

// Messages are written in English and translated through the C library's gettext. format_arg lets
// the compiler check a translated format against the arguments given to it.
__attribute__((format_arg(1))) inline const char* _(const char* message) {
  return gettext(message);
}
