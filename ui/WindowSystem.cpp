#include "ui/WindowSystem.h"

#include <xcb/xcb.h>

#include <langinfo.h>
#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <filesystem>

void UseUtf8CharacterType() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  // The same language in UTF-8 where it is installed, else the C library's own UTF-8 locale.
  QByteArray language = std::setlocale(LC_CTYPE, nullptr);
  language.truncate(language.indexOf('@') == -1 ? language.size() : language.indexOf('@'));
  language.truncate(language.indexOf('.') == -1 ? language.size() : language.indexOf('.'));
  if (!std::setlocale(LC_CTYPE, (language + ".UTF-8").constData()))
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

namespace {

// The platforms that the user asked for, in Qt's order: the -platform argument, else
// QT_QPA_PLATFORM (a list separated by ;); none if neither is given.
QByteArrayList RequestedPlatforms(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      return QByteArray(argv[i + 1]).split(';');
  if (const QByteArray requested = qgetenv("QT_QPA_PLATFORM"); !requested.isEmpty())
    return requested.split(';');
  return {};
}

// Without a request, the session's kind first, as Qt takes it (Qt keeps GNOME on X11), then the
// other: a compositor named by WAYLAND_DISPLAY serves when no X server does.
QByteArrayList SessionPlatforms() {
  const bool gnome = qgetenv("XDG_CURRENT_DESKTOP").toLower().contains("gnome") ||
                     qgetenv("XDG_SESSION_DESKTOP").toLower().contains("gnome");
  if (qgetenv("XDG_SESSION_TYPE") == "wayland" && !gnome) return {"wayland", "xcb"};
  return {"xcb", "wayland"};
}

bool XServerReachable() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

// A Wayland compositor listens on a socket named by WAYLAND_DISPLAY (wayland-0 unless set), in
// XDG_RUNTIME_DIR unless the name is a path; or it has handed the program a connection already.
bool WaylandCompositorReachable() {
  if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return true;
  std::filesystem::path socket = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                                     ? qgetenv("WAYLAND_DISPLAY").toStdString()
                                     : std::string("wayland-0");
  if (socket.is_relative()) {
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return false;
    socket = qgetenv("XDG_RUNTIME_DIR").toStdString() / socket;
  }
  std::error_code error;
  return std::filesystem::is_socket(socket, error);
}

// Qt on Wayland is a package of its own (Debian's qt6-wayland).
bool WaylandPluginInstalled() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// Options of a platform follow its name after a colon, as in wayland:option.
bool Reachable(const QByteArray& platform) {
  const QByteArray name = platform.split(':').first();
  if (name == "xcb") return XServerReachable();
  if (name.startsWith("wayland")) return WaylandPluginInstalled() && WaylandCompositorReachable();
  // offscreen, vnc, eglfs and the others draw without a display server of their own.
  return true;
}

}  // namespace

bool DisplayAvailable(int argc, char** argv) {
  const QByteArrayList requested = RequestedPlatforms(argc, argv);
  if (!requested.isEmpty()) return std::any_of(requested.begin(), requested.end(), Reachable);
  const QByteArrayList session = SessionPlatforms();
  const auto reachable = std::find_if(session.begin(), session.end(), Reachable);
  if (reachable == session.end()) return false;
  // Qt would try the session's first platform alone.
  if (reachable != session.begin()) qputenv("QT_QPA_PLATFORM", *reachable);
  return true;
}
