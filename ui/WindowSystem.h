#pragma once

// What the program settles with the window system around the start of its application object.

// Makes the C library's character type UTF-8, keeping the language, when the environment's
// locale has another encoding or none (the POSIX locale): Xlib writes the windows' legacy titles
// (WM_NAME) from the locale's encoding, and Qt hands them over in UTF-8. Qt's application object
// sets the locale from the environment when it starts, so this comes after that.
void UseUtf8CharacterType();

// Before the application object: whether a window platform has a display to connect to, the one
// asked for (-platform, QT_QPA_PLATFORM) or else the session's, X11 or Wayland; where only the
// other one has (a compositor named by WAYLAND_DISPLAY and no X server, say), Qt is told to take
// it. Qt ends the process with a core dump when it has no display, before any of the program's code
// could say so.
bool DisplayAvailable(int argc, char** argv);
