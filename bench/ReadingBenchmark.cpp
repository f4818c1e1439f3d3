// How well and how fast texts are read into kana: the share of a test set of words and sentences
// read exactly as braille transcription writes them (spaces ignored), with the rows read
// otherwise; the time that opening the dictionaries adds to a start; and the throughput of
// reading ordinary text, the test set over and over.
//   soranagi-reading-bench bench/readings.tsv
#include <time.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "reading/Reading.h"

namespace {

struct Row {
  std::string text;
  std::string expected;
};

std::vector<Row> ReadRows(const char* path) {
  std::vector<Row> rows;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    rows.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return rows;
}

std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Processor time of this thread, so that other programs on a busy machine do not count.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soranagi-reading-bench READINGS.tsv\n");
    return 2;
  }
  const std::vector<Row> rows = ReadRows(argv[1]);
  if (rows.empty()) {
    std::fprintf(stderr, "no rows in %s\n", argv[1]);
    return 2;
  }

  const double opening = CpuSeconds();
  OpenedReader opened = OpenReader();
  const double openSeconds = CpuSeconds() - opening;
  if (!opened.reader) {
    std::fprintf(stderr, "no dictionary: install %s\n", std::string(kReadingPackages).c_str());
    return 2;
  }
  Reader& reader = *opened.reader;

  std::size_t exact = 0;
  for (const Row& row : rows) {
    const std::string got = reader.Read(row.text).text;
    if (WithoutSpaces(got) == WithoutSpaces(row.expected))
      ++exact;
    else
      std::printf("wrong: %s\texpected %s\tgot %s\n", row.text.c_str(), row.expected.c_str(),
                  got.c_str());
  }
  std::printf("read exactly: %zu of %zu rows, %.1f %%\n", exact, rows.size(),
              100.0 * static_cast<double>(exact) / static_cast<double>(rows.size()));
  std::printf("opening the dictionaries: %.1f ms of processor time\n", openSeconds * 1e3);

  // Throughput on lines of the test set, read line by line as the converter reads them.
  std::size_t bytes = 0;
  std::size_t readBytes = 0;  // printed, so that no reading can be left out
  const double reading = CpuSeconds();
  std::size_t rounds = 0;
  for (; CpuSeconds() - reading < 2.0; ++rounds)
    for (const Row& row : rows) {
      bytes += row.text.size();
      readBytes += reader.Read(row.text).text.size();
    }
  const double seconds = CpuSeconds() - reading;
  std::printf(
      "throughput: %.2f MB/s (%zu rounds, %.1f MB read into %.1f MB in %.2f s of processor time, "
      "one core)\n",
      static_cast<double>(bytes) / 1e6 / seconds, rounds, static_cast<double>(bytes) / 1e6,
      static_cast<double>(readBytes) / 1e6, seconds);
  return 0;
}
