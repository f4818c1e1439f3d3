#include "cli/FailureReport.h"

#include <cstdio>

#include "cli/Gettext.h"
#include "cli/Messages.h"
#include "codepage/Cp932.h"
#include "codepage/Transcode.h"
#include "codepage/Utf8.h"

namespace {
constexpr std::size_t kLongestShown = 40;  // bytes of a piece; a long chant token is cut there
}  // namespace

void FailureReport::Skip(std::size_t offset, std::size_t length) {
  if (sourceOf_) {
    const Range source = sourceOf_({offset, length});
    if (source.offset == lastSource_.offset && source.length == lastSource_.length) return;
    lastSource_ = source;
    offset = source.offset;
    length = source.length;
  }
  if (count_++ >= kListed) return;
  MoveTo(offset);
  Complain(Format("%.*s:%ld:%ld: %s: \"%s\"", static_cast<int>(name_.size()), name_.data(), line_,
                  column_, _("contains characters that cannot be converted"),
                  Shown(text_.substr(offset, length)).c_str()));
}

void FailureReport::Finish() const {
  if (count_ <= kListed) return;
  Complain(Format(_("and %lu more"), static_cast<unsigned long>(count_ - kListed)));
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
  if (encoding_ == Encoding::kUtf8) {
    shown = Printable(piece);
  } else {
    // Character by character, so that a byte that starts no character is shown as that byte.
    for (std::size_t pos = 0; pos < piece.size();) {
      const cp932::Cp932Character c = cp932::ReadCp932(piece.substr(pos));
      const std::string_view character = piece.substr(pos, c.length);
      shown += Printable(c.valid ? cp932::ToUtf8(character) : std::string(character));
      pos += c.length;
    }
  }
  if (cut) shown += "…";
  return shown;
}
