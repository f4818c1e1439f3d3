#include "cli/Run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "cli/FailureReport.h"
#include "cli/Gettext.h"
#include "cli/LineReader.h"
#include "cli/OutputSink.h"
#include "cli/TextConverter.h"
#include "cli/WholeText.h"

namespace {

constexpr std::string_view kStandardInput = "<stdin>";
constexpr std::string_view kArgument = "<arg>";

class StandardInput {
 public:
  std::size_t Read(char* buffer, std::size_t capacity) {
    for (;;) {
      const ssize_t got = read(STDIN_FILENO, buffer, capacity);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) {
        error_ = errno;
        return 0;
      }
    }
  }
  int error() const { return error_; }

 private:
  int error_ = 0;
};

// All of standard input in one block of memory. It grows with realloc, which moves the pages of a
// large block rather than copying them, so that the input is never held twice; from a file it
// is the file's size from the start.
class WholeInput {
 public:
  explicit WholeInput(StandardInput& input) {
    struct stat status {};
    std::size_t capacity = 1 << 16;
    if (fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode))
      capacity = static_cast<std::size_t>(status.st_size) + 1;  // + 1: the end is seen at once
    Resize(capacity);
    for (;;) {
      if (size_ == capacity_) Resize(2 * capacity_);
      const std::size_t got = input.Read(data_ + size_, capacity_ - size_);
      if (got == 0) return;
      size_ += got;
    }
  }
  ~WholeInput() { Release(); }
  WholeInput(const WholeInput&) = delete;
  WholeInput& operator=(const WholeInput&) = delete;

  std::string_view text() const { return {data_, size_}; }
  void Release() {
    std::free(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
  }

 private:
  void Resize(std::size_t capacity) {
    char* grown = static_cast<char*>(std::realloc(data_, capacity));
    if (grown == nullptr) throw std::bad_alloc();
    data_ = grown;
    capacity_ = capacity;
  }

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

void Complain(const char* format, const char* reason) {
  std::fputs("soranagi-cli: ", stderr);
  std::fprintf(stderr, format, reason);
  std::fputc('\n', stderr);
}

// Converts everything the options ask for; returns the error of reading the input, or 0.
int Convert(const Options& options, TextConverter& converter, bool terminal) {
  if (!options.texts.empty()) {
    for (std::size_t i = 0; i < options.texts.size(); ++i) {
      converter.Convert(options.texts[i], {kArgument, static_cast<long>(i + 1), false});
      converter.WriteAscii("\n");
      if (terminal) converter.Flush();
    }
    return 0;
  }

  StandardInput input;
  if (options.whole) {
    WholeInput whole(input);
    if (options.utf8 && converter.ReadsCp932()) {
      const std::string cp932 = Cp932WithWindowLineBreaks(whole.text());
      whole.Release();
      converter.ConvertCp932(cp932, {kStandardInput, 1, true});
    } else {
      converter.Convert(whole.text(), {kStandardInput, 1, true});
    }
    return input.error();
  }

  LineReader reader(
      [&input](char* buffer, std::size_t capacity) { return input.Read(buffer, capacity); });
  long number = 1;
  for (std::string_view lines; reader.Next(lines);)
    number = converter.ConvertLines(lines, {kStandardInput, number, true}, terminal);
  return input.error();
}

}  // namespace

int RunConverter(const Options& options) {
  FailureReport failures;
  try {
    OutputSink output(STDOUT_FILENO, failures);
    TextConverter converter(options, output, failures);
    const int readError = Convert(options, converter, isatty(STDOUT_FILENO) == 1);
    converter.Finish();
    if (readError != 0) {
      Complain(_("cannot read the input: %s"), std::strerror(readError));
      return kExitInputOutput;
    }
  } catch (const OutputError& error) {
    Complain(_("cannot write the output: %s"), error.what());
    return kExitInputOutput;
  } catch (const std::bad_alloc&) {
    Complain("%s", _("the input is too large to hold in memory"));
    return kExitInputOutput;
  }
  failures.Finish();
  return failures.Empty() ? kExitConverted : kExitNotConverted;
}
