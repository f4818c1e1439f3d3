// Built without readings (SORANAGI_WITH_READING=OFF).
#include "reading/Reading.h"

OpenedReader OpenReader() {
  return {nullptr, ReaderMissing::kBuiltWithout};
}
