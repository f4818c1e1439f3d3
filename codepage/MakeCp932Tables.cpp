// soranagi-cp932-tables FILE: writes the tables of Cp932TableData.h into FILE, a C++ source, from
// the C library's iconv on the machine that builds, so that no program of the project needs iconv
// when it runs. Run by the build; fails, writing nothing, if iconv reads code page 932 otherwise
// than the tables can hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iomanip>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "codepage/Cp932TableData.h"
#include "codepage/Iconv.h"

namespace {

using cp932::data::kNoCodePoint;

constexpr std::uint16_t kNoCode = 0xFFFF;

// Code page 932 writes these characters in one byte and every other one in two.
std::size_t Cp932Width(char32_t c) {
  return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
}

// What iconv makes of the input when it converts all of it in one go, or nothing.
bool ConvertWhole(cp932::Iconv& converter, std::string_view input, std::string& output) {
  output.clear();
  converter.Reset();
  return converter.Append(input, output) == input.size();
}

// The one code point that code page 932 bytes read as, or kNoCodePoint.
class Reader {
 public:
  std::uint16_t Read(std::string_view bytes) {
    char32_t c;
    if (!ConvertWhole(converter_, bytes, utf32_) || utf32_.size() != sizeof c) return kNoCodePoint;
    utf32_.copy(reinterpret_cast<char*>(&c), sizeof c);
    if (c >= kNoCodePoint)
      throw std::runtime_error("iconv reads CP932 as a code point beyond U+FFFE");
    return static_cast<std::uint16_t>(c);
  }

 private:
  cp932::Iconv converter_{cp932::Utf32Name(), "CP932"};
  std::string utf32_;
};

// The code that iconv writes for a code point, where it writes it in code page 932's width.
class Writer {
 public:
  std::uint16_t Write(char32_t c) {
    if (!ConvertWhole(converter_, {reinterpret_cast<const char*>(&c), sizeof c}, bytes_) ||
        bytes_.size() != Cp932Width(c))
      return kNoCode;
    std::uint16_t code = 0;
    for (const char b : bytes_)
      code = static_cast<std::uint16_t>(code << 8 | static_cast<unsigned char>(b));
    return code;
  }

 private:
  cp932::Iconv converter_{"CP932", cp932::Utf32Name()};
  std::string bytes_;
};

struct Tables {
  std::vector<std::uint16_t> singles = std::vector<std::uint16_t>(0x100, kNoCodePoint);
  std::vector<std::uint16_t> pairs = std::vector<std::uint16_t>(cp932::data::kPairs, kNoCodePoint);
  std::vector<cp932::data::CodeOverride> overrides;
};

Tables Read() {
  using namespace cp932::data;
  Tables tables;
  Reader reader;
  for (unsigned b = 0; b < 0x100; ++b) {
    const char byte = static_cast<char>(b);
    tables.singles[b] = reader.Read({&byte, 1});
  }
  for (unsigned first = 0; first < 0x100; ++first) {
    if (tables.singles[first] != kNoCodePoint) continue;  // a character of its own starts no pair
    for (unsigned second = 0; second < 0x100; ++second) {
      const char pair[2] = {static_cast<char>(first), static_cast<char>(second)};
      const std::uint16_t c = reader.Read({pair, 2});
      if (c == kNoCodePoint) continue;
      if (first < kFirstLead || first > kLastLead || second < kFirstTrail || second > kLastTrail)
        throw std::runtime_error("iconv reads a CP932 code outside the two-byte ranges");
      tables.pairs[PairIndex(first, second)] = c;
    }
  }
  std::vector<std::uint16_t> firstCodes(0x10000);
  FirstCodesOfReadings(tables.singles.data(), tables.pairs.data(), firstCodes.data());
  Writer writer;
  for (char32_t c = 0; c < 0x10000; ++c) {
    const std::uint16_t code = writer.Write(c);
    if (code != firstCodes[c]) tables.overrides.push_back({static_cast<std::uint16_t>(c), code});
  }
  return tables;
}

void WriteNumbers(std::ostream& out, const std::vector<std::uint16_t>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i)
    out << (i % 12 == 0 ? "\n   " : "") << " 0x" << std::setw(4) << numbers[i] << ',';
  out << "\n";
}

void Write(const Tables& tables, std::ostream& out) {
  out << "// Made by soranagi-cp932-tables from the C library's iconv when the project was built.\n"
         "#include \"codepage/Cp932TableData.h\"\n\n"
         "namespace cp932::data {\n\n"
      << std::hex << std::setfill('0');
  out << "const std::uint16_t kCodePointOfSingle[0x100] = {";
  WriteNumbers(out, tables.singles);
  out << "};\n\nconst std::uint16_t kCodePointOfPair[kPairs] = {";
  WriteNumbers(out, tables.pairs);
  out << "};\n\nconst CodeOverride kCodeOverrides[] = {\n";
  for (const auto& [codePoint, code] : tables.overrides)
    out << "    {0x" << std::setw(4) << codePoint << ", 0x" << std::setw(4) << code << "},\n";
  out << "};\nconst std::size_t kCodeOverrideCount = " << std::dec << tables.overrides.size()
      << ";\n\n}  // namespace cp932::data\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soranagi-cp932-tables FILE\n");
    return 2;
  }
  try {
    const Tables tables = Read();
    // Written beside the file and moved over it, so that a build never sees half a table.
    const std::string file = argv[1], written = file + ".part";
    {
      std::ofstream out(written, std::ios::binary | std::ios::trunc);
      Write(tables, out);
      if (!out.flush()) throw std::runtime_error("cannot write " + written);
    }
    if (std::rename(written.c_str(), file.c_str()) != 0)
      throw std::runtime_error("cannot rename " + written + " to " + file);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soranagi-cp932-tables: %s\n", e.what());
    return 1;
  }
  return 0;
}
