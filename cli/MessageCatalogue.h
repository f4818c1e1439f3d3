#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// The message catalogues, shared by the converter and the window program, lie where the
// installation put them relative to the program, and the build tree mirrors that; only without
// /proc is the configured place taken as it is.
inline std::string LocaleDirectory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return SORANAGI_LOCALEDIR;
  return (program.parent_path() / SORANAGI_LOCALEDIR_FROM_BINDIR).lexically_normal();
}
