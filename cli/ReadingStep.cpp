/*
 * Reads a text into katakana with the Reader, keeping the way back to the user's text. For code
 * page 932, ReadCp932 makes UTF-8 one character at a time and records in cp932Of_ the source byte
 * of every UTF-8 byte. With that, UserEngineRangeOf turns a range of the reading's engine bytes
 * into the user's engine bytes. It needs ReadForEngine to have run first, since readingPlaces_ is
 * set only there.
 */
#include "cli/ReadingStep.h"

#include "cli/Gettext.h"
#include "cli/Messages.h"
#include "codepage/Cp932.h"
#include "codepage/Transcode.h"

void ReadingStep::ReadCp932(std::string_view cp932) {
  utf8Text_.clear();
  cp932Of_.clear();
  for (std::size_t at = 0; at < cp932.size();) {
    const std::size_t length = cp932::ReadCp932(cp932.substr(at)).length;
    cp932::AppendToUtf8(cp932.substr(at, length), utf8Text_);
    // Every new UTF-8 byte of this character maps to its start: a two-byte kana at offset 4 that
    // becomes three UTF-8 bytes adds three entries of 4.
    cp932Of_.resize(utf8Text_.size(), at);
    at += length;
  }
  // This last entry maps the end, so that a piece reaching the last character still has a place.
  cp932Of_.push_back(cp932.size());
  reading_ = reader_.Read(utf8Text_);
}

std::string_view ReadingStep::Read(std::string_view text) {
  if (utf8_) {
    reading_ = reader_.Read(text);
    return reading_.text;
  }
  ReadCp932(text);
  bytes_ = cp932::FromUtf8(reading_.text);
  return bytes_;
}

std::string_view ReadingStep::ReadForEngine(std::string_view text, cp932::LineBreaks lineBreaks) {
  // The reading is made from the engine's bytes of the user's text, whose way back the user's text
  // knows; a character that code page 932 lacks is already its 〓 there, and fails in place.
  if (utf8_)
    user_.AssignUtf8(text, lineBreaks);
  else
    user_.AssignCp932(text, lineBreaks);
  ReadCp932(user_.Engine());
  readingText_.AssignUtf8(reading_.text, cp932::LineBreaks::kAsWritten);
  readingPlaces_.emplace(readingText_);
  return readingText_.Engine();
}

cp932::EngineRange ReadingStep::UserEngineRangeOf(cp932::EngineRange reading) {
  const cp932::UserRange read = readingPlaces_->Find(reading.begin, reading.end);
  return {cp932Of_[reading_.PieceAt(read.begin).sourceBegin],
          cp932Of_[reading_.PieceAt(read.end - 1).sourceEnd]};
}

std::string NoReadingReason(ReaderMissing missing) {
  if (missing == ReaderMissing::kBuiltWithout)
    return _("readings are not available: this soranagi-cli was built without them");
  return Format(_("readings need MeCab's dictionary and KANJIDIC: install the packages %s"),
                std::string(kReadingPackages).c_str());
}
