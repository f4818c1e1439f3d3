#pragma once

// Tells assistive technology about every MarkedTextBox: a multi-line editable text whose marked
// characters carry the text attributes of a misspelling (invalid:spelling, and the wavy underline
// that marks them on the screen). Installed once for the program.
void InstallMarkedTextBoxAccessible();
