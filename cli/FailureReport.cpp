/*
 * Collects the engine byte ranges that failed to convert, maps each to the user's characters
 * through UserPlaces, holds the latest so that touching ranges merge, and tells each merged range.
 * Calls go Begin, then From and Skip for each line, then Flush before the next Begin, and Finish
 * at the end.
 */
#include "cli/FailureReport.h"

#include "cli/Gettext.h"
#include "cli/Messages.h"
#include "codepage/Transcode.h"
#include "codepage/Utf8.h"

namespace {
constexpr std::size_t kLongestShown = 40;  // bytes of a piece; a long chant token is cut there
}  // namespace

void FailureReport::Begin(const Origin& origin, const cp932::UserText& text) {
  origin_ = origin;
  text_ = &text;
  // Rebuilt for each text, since ranges are mapped in this text's bytes.
  places_.emplace(text);
  base_ = 0;
}

void FailureReport::Skip(std::size_t offset, std::size_t length) {
  const cp932::UserRange range = places_->Find(base_ + offset, base_ + offset + length);
  // A range touching the held one is joined into it, so adjacent skips are told as one piece.
  if (held_ && cp932::Touches(*held_, range)) {
    cp932::Join(*held_, range);
    return;
  }
  Flush();
  held_ = range;
}

void FailureReport::Flush() {
  if (!held_) return;
  Tell(*held_);
  held_.reset();
}

void FailureReport::Finish() {
  Flush();
  // A listener gets every place, so no summary is written for it.
  if (count_ <= kListed || listener_) return;
  Complain(Format(_("and %lu more"), static_cast<unsigned long>(count_ - kListed)));
}

void FailureReport::Tell(const cp932::UserRange& range) {
  const long line =
      origin_.countsLines ? origin_.line + static_cast<long>(range.line) - 1 : origin_.line;
  const auto column = static_cast<long>(origin_.countsLines ? range.column : range.character);
  Place place{origin_.name, line, column, range, {}};
  // Pieces past the first kListed are still counted for Finish, but get no message.
  if (count_++ < kListed) place.message = Message(place);
  if (listener_)
    listener_(place);
  else if (!place.message.empty())
    Complain(place.message);
}

std::string FailureReport::Message(const Place& place) const {
  const cp932::UserRange& range = place.range;
  const bool cp932 = text_->encoding() == cp932::UserText::Encoding::kCp932;
  // Whole characters up to the longest shown.
  const std::string_view piece = text_->Bytes().substr(range.begin, range.end - range.begin);
  std::size_t shown = 0;
  // Steps by whole characters, so the cut never splits one; the shown part can pass kLongestShown
  // by part of a character.
  while (shown < piece.size() && shown < kLongestShown)
    shown += cp932 ? cp932::ReadCp932(piece.substr(shown)).length
                   : cp932::ReadUtf8(piece.substr(shown)).length;
  return Format(
      "%.*s:%ld:%ld: %s: \"%s%s\"", static_cast<int>(place.name.size()), place.name.data(),
      place.line, place.column, _("contains characters that cannot be converted"),
      Printable(piece.substr(0, shown), cp932 ? TextEncoding::kCp932 : TextEncoding::kUtf8).c_str(),
      shown < piece.size() ? OrInAscii("…", "...").c_str() : "");
}
