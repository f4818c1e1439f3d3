#pragma once

#include <QString>
#include <string>
#include <vector>

// The whole text of a text box as the engine takes it: its lines joined by CR LF, in code page
// 932; and for every byte, the position in the text box's document of the character it came
// from, so that what the engine says of its bytes can be shown on the characters.
struct Cp932Text {
  std::string bytes;
  std::vector<int> positions;  // one for each byte, and the document's end after the last
};

// From the document's raw text, whose lines end in paragraph or line separators.
Cp932Text Cp932TextOf(const QString& raw);
