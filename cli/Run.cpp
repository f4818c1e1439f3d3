#include "cli/Run.h"

#include <sys/mman.h>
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
#include "cli/Messages.h"
#include "cli/OutputSink.h"
#include "cli/TextConverter.h"
#include "codepage/UserText.h"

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

// All of standard input in one block of memory. A file is mapped, from where standard input
// stands to its end, which neither copies it nor makes fresh pages for it; anything else is read
// into a block that grows with realloc, which moves the pages of a large block rather than copying
// them, so that the input is never held twice.
class WholeInput {
 public:
  explicit WholeInput(StandardInput& input) {
    if (Map()) return;
    for (Resize(1 << 16);;) {
      if (size_ == capacity_) Resize(2 * capacity_);
      const std::size_t got = input.Read(data_ + size_, capacity_ - size_);
      if (got == 0) return;
      size_ += got;
    }
  }
  ~WholeInput() { Release(); }
  WholeInput(const WholeInput&) = delete;
  WholeInput& operator=(const WholeInput&) = delete;

  std::string_view text() const { return {data_ + skipped_, size_}; }
  void Release() {
    if (mapped_)
      munmap(data_, skipped_ + size_);
    else
      std::free(data_);
    data_ = nullptr;
    size_ = capacity_ = skipped_ = 0;
  }

 private:
  bool Map() {
    struct stat status {};
    if (fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const off_t at = lseek(STDIN_FILENO, 0, SEEK_CUR);
    if (at < 0 || at >= status.st_size) return false;
    const off_t page = sysconf(_SC_PAGESIZE);
    const off_t start = at / page * page;  // a mapping starts on a page
    void* mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size - start), PROT_READ,
                        MAP_PRIVATE | MAP_POPULATE, STDIN_FILENO, start);
    if (mapped == MAP_FAILED) return false;
    data_ = static_cast<char*>(mapped);
    skipped_ = static_cast<std::size_t>(at - start);
    size_ = static_cast<std::size_t>(status.st_size - at);
    mapped_ = true;
    lseek(STDIN_FILENO, 0, SEEK_END);  // read to the end, as a program after this one expects
    return true;
  }

  void Resize(std::size_t capacity) {
    char* grown = static_cast<char*>(std::realloc(data_, capacity));
    if (grown == nullptr) throw std::bad_alloc();
    data_ = grown;
    capacity_ = capacity;
  }

  char* data_ = nullptr;
  std::size_t skipped_ = 0;  // bytes of the mapping's first page before standard input's place
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool mapped_ = false;
};

// Converts everything the options ask for; returns the error of reading the input, or 0.
int Convert(const Options& options, TextConverter& converter, bool terminal) {
  if (!options.texts.empty()) {
    for (std::size_t i = 0; i < options.texts.size(); ++i) {
      converter.Convert(options.texts[i], {kArgument, static_cast<long>(i + 1), false},
                        cp932::LineBreaks::kAsWritten);
      converter.WriteAscii("\n");
      if (terminal) converter.Flush();
    }
    return 0;
  }

  StandardInput input;
  if (options.whole) {
    WholeInput whole(input);
    converter.ConvertWhole(whole.text(), {kStandardInput, 1, true});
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
  std::string stopped;  // why the conversion stopped before the end of the input, if it did
  try {
    OutputSink output(STDOUT_FILENO, failures);
    TextConverter converter(options, output, failures);
    try {
      const int readError = Convert(options, converter, isatty(STDOUT_FILENO) == 1);
      if (readError != 0)
        stopped =
            Format(_("cannot read the input: %s"), FromLocale(std::strerror(readError)).c_str());
    } catch (const OutputError&) {
      throw;
    } catch (const std::bad_alloc&) {
      stopped = _("the input is too large to hold in memory");
    } catch (const std::exception& error) {
      stopped = error.what();
    }
    // What was converted before anything stopped the conversion is written before it is told.
    failures.Flush();
    converter.Finish();
  } catch (const OutputError& error) {
    Complain(Format(_("cannot write the output: %s"), error.what()));
    return kExitInputOutput;
  } catch (const std::bad_alloc&) {
    Complain(_("the input is too large to hold in memory"));
    return kExitInputOutput;
  }
  failures.Finish();
  if (!stopped.empty()) {
    Complain(stopped);
    return kExitInputOutput;
  }
  return failures.Empty() ? kExitConverted : kExitNotConverted;
}
