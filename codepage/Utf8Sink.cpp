#include "codepage/Utf8Sink.h"

#include <algorithm>
#include <string_view>

#include "codepage/Transcode.h"

namespace cp932 {
namespace {
// The most bytes of code page 932 whose UTF-8 fits the room that every sink lends.
constexpr std::size_t kRun = (ConversionSink::kMinimumRoom - 1) / 3;
static_assert(TranscodedRoom(kRun) <= ConversionSink::kMinimumRoom);
}  // namespace

Utf8Sink::Utf8Sink(ConversionSink& next) : next_(next) {
  Lend(block_.data(), 0, block_.size());
}

void Utf8Sink::Transcode(bool more) {
  const std::string_view written(block_.data(), size());
  std::size_t pos = 0;
  while (pos < written.size()) {
    const std::string_view run = written.substr(pos, kRun);
    const bool moreAfterRun = more || pos + run.size() < written.size();
    const Transcoded done =
        TranscodeToUtf8(run, next_.Reserve(TranscodedRoom(run.size())), moreAfterRun);
    next_.Advance(done.written);
    pos += done.read;
    if (done.read == 0) break;  // the first byte of a character whose second has not come
  }
  const std::size_t kept = written.size() - pos;
  std::copy_n(block_.data() + pos, kept, block_.data());
  Lend(block_.data(), kept, block_.size());
}

}  // namespace cp932
