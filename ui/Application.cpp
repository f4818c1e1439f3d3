#include "ui/Application.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include "ui/WindowSystem.h"

namespace {

// The windows' fonts, where they are missing, fall back to Japanese proportional sans-serif
// fonts; the windows give them in pixels, so the character height stays what was laid out.
void AddFontFallbacks() {
  const QStringList fallbacks = {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), fallbacks);
  QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"), fallbacks);
}

// The application icon, from every size that the program carries, for every window.
QIcon ApplicationIcon() {
  QIcon icon;
  const QDir sizes(QStringLiteral(":/icons"));
  for (const QString& file : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(file));
  return icon;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // After Qt's own setting of the locale from the environment, before the first window's title.
  UseUtf8CharacterType();
  AddFontFallbacks();
  setWindowIcon(ApplicationIcon());
  // Wayland compositors find the desktop entry, and with it the icon, by this name.
  setDesktopFileName(QStringLiteral(SORANAGI_APP_ID));
}

// Here, where a window is a complete type; the windows go before Qt's part of the object.
Application::~Application() = default;

int Application::RunEntry(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const std::exception& error) {
    ShowException(error);
  }
  return 0;
}

void Application::ShowException(const std::exception& error) {
  QMessageBox::critical(nullptr, title_, QString::fromUtf8(error.what()));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error);
    return false;
  }
}
