#include "cli/FailureReport.h"

#include <cstdio>

#include "cli/Gettext.h"
#include "codepage/Cp932.h"
#include "codepage/Transcode.h"
#include "codepage/Utf8.h"

namespace {
constexpr std::size_t kLongestShown = 40;  // bytes of a piece; a long chant token is cut there
}  // namespace

void FailureReport::Begin(std::string_view name, long line, bool countsLines, std::string_view text,
                          Encoding encoding) {
  name_ = name;
  line_ = line;
  countsLines_ = countsLines;
  text_ = text;
  encoding_ = encoding;
  pos_ = 0;
  column_ = 1;
}

void FailureReport::Skip(std::size_t offset, std::size_t length) {
  if (count_++ >= kListed) return;
  MoveTo(offset);
  std::fprintf(stderr, "soranagi-cli: %s:%ld:%ld: %s: \"%s\"\n", name_.c_str(), line_, column_,
               _("contains characters that cannot be converted"),
               Shown(text_.substr(offset, length)).c_str());
}

void FailureReport::Finish() const {
  if (count_ <= kListed) return;
  std::fputs("soranagi-cli: ", stderr);
  std::fprintf(stderr, _("and %lu more"), static_cast<unsigned long>(count_ - kListed));
  std::fputc('\n', stderr);
}

std::size_t FailureReport::CharacterLength(std::size_t pos) const {
  const std::string_view rest = text_.substr(pos);
  return encoding_ == Encoding::kCp932 ? cp932::ReadCp932(rest).length
                                       : cp932::ReadUtf8(rest).length;
}

void FailureReport::MoveTo(std::size_t offset) {
  // A piece that begins inside a character, after a one-byte character shifted the frame, is at
  // that character's column.
  while (pos_ < text_.size()) {
    const std::size_t length = CharacterLength(pos_);
    if (pos_ + length > offset) break;
    if (countsLines_ && text_[pos_] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    pos_ += length;
  }
}

std::string FailureReport::Shown(std::string_view piece) const {
  const bool cut = piece.size() > kLongestShown;
  piece = piece.substr(0, kLongestShown);
  std::string shown;
  for (std::size_t pos = 0; pos < piece.size();) {
    const std::string_view rest = piece.substr(pos);
    std::size_t length = 1;
    bool valid = false;
    if (encoding_ == Encoding::kCp932) {
      const cp932::Cp932Character c = cp932::ReadCp932(rest);
      length = c.length;
      valid = c.valid;
    } else {
      const cp932::Utf8Character c = cp932::ReadUtf8(rest);
      length = c.length;
      valid = c.valid;
    }
    const std::string_view character = rest.substr(0, length);
    const unsigned char first = static_cast<unsigned char>(character[0]);
    if (character == "\t") {
      shown += "\\t";
    } else if (character == "\n") {
      shown += "\\n";
    } else if (character == "\r") {
      shown += "\\r";
    } else if (character == "\"" || character == "\\") {
      shown += '\\';
      shown += character;
    } else if (!valid || (length == 1 && (first < 0x20 || first == 0x7F))) {
      char escaped[8];
      for (const char b : character) {
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(b));
        shown += escaped;
      }
    } else {
      shown += encoding_ == Encoding::kCp932 ? cp932::ToUtf8(character) : std::string(character);
    }
    pos += length;
  }
  if (cut) shown += "…";
  return shown;
}
