#include "cli/ReadingStep.h"

#include "cli/Gettext.h"
#include "cli/Messages.h"
#include "codepage/Cp932.h"
#include "codepage/Transcode.h"

void ReadingStep::ReadText(std::string_view text) {
  if (utf8_) {
    reading_ = reader_.Read(text);
    return;
  }
  // Character by character, so that each UTF-8 byte knows the code page 932 byte it came from.
  utf8Text_.clear();
  cp932Of_.clear();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = cp932::ReadCp932(text.substr(at)).length;
    cp932::AppendToUtf8(text.substr(at, length), utf8Text_);
    cp932Of_.resize(utf8Text_.size(), at);
    at += length;
  }
  cp932Of_.push_back(text.size());
  reading_ = reader_.Read(utf8Text_);
}

std::string_view ReadingStep::Read(std::string_view text) {
  ReadText(text);
  if (utf8_) return reading_.text;
  bytes_ = cp932::FromUtf8(reading_.text);
  return bytes_;
}

std::string_view ReadingStep::ReadForEngine(std::string_view text, bool windowLineBreaks) {
  ReadText(text);
  engine_.AssignUtf8(reading_.text,
                     windowLineBreaks ? cp932::LineBreaks::kCrLf : cp932::LineBreaks::kAsWritten);
  readingPlaces_.emplace(engine_);
  return engine_.Engine();
}

ReadingStep::Range ReadingStep::SourceOf(Range engine) {
  // The engine's bytes come from the reading's characters, and those from the text's.
  const cp932::UserRange reading =
      readingPlaces_->Find(engine.offset, engine.offset + engine.length);
  std::size_t begin = reading_.PieceAt(reading.begin).sourceBegin;
  std::size_t end = reading_.PieceAt(reading.end - 1).sourceEnd;
  if (!utf8_) {
    begin = cp932Of_[begin];
    end = cp932Of_[end];
  }
  return {begin, end - begin};
}

std::string NoReadingReason(ReaderMissing missing) {
  if (missing == ReaderMissing::kBuiltWithout)
    return _("readings are not available: this soranagi-cli was built without them");
  return Format(_("readings need MeCab's dictionary and KANJIDIC: install the packages %s"),
                std::string(kReadingPackages).c_str());
}
