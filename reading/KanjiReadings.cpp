#include "reading/KanjiReadings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "codepage/Cp932.h"
#include "codepage/Iconv.h"
#include "reading/Kana.h"

namespace {

// A reading of a KANJIDIC line in katakana, without the marks of prefixes and suffixes (-) and
// without the okurigana after the dot.
std::u32string Stem(std::u32string_view reading) {
  std::u32string stem;
  for (const char32_t c : reading) {
    if (c == U'.') break;
    if (c != U'-') stem += kana::ToKatakana(c);
  }
  return stem;
}

// Adds the reading in the forms that it takes inside words.
void AddForms(const std::u32string& reading, std::vector<std::u32string>& forms) {
  if (reading.empty()) return;
  const std::size_t first = forms.size();
  forms.push_back(reading);
  for (const char32_t start : {kana::Voiced(reading[0]), kana::SemiVoiced(reading[0])})
    if (start != 0) forms.push_back(start + reading.substr(1));
  const std::size_t listed = forms.size();
  for (std::size_t i = first; i < listed && reading.size() > 1; ++i) {
    const char32_t last = forms[i].back();
    if (last == U'ツ' || last == U'チ' || last == U'ク' || last == U'キ')
      forms.push_back(forms[i].substr(0, forms[i].size() - 1) + U'ッ');
  }
}

}  // namespace

// Reads one line: the kanji, its codes, then its readings, katakana for on and hiragana for kun;
// the name readings (after T1) and the meanings ({...}) are not wanted.
void KanjiReadings::ReadLine(std::u32string_view line) {
  if (line.empty() || line[0] < kFirst || line[0] > kLast) return;
  Readings& readings = readings_[line[0] - kFirst];
  for (std::size_t pos = line.find(U' '); pos < line.size();) {
    const std::size_t start = pos + 1;
    pos = line.find(U' ', start);
    const std::u32string_view field = line.substr(start, pos - start);
    if (field.empty()) continue;
    if (field[0] == U'{' || field == U"T1" || field == U"T2") return;
    const char32_t first = field[0] == U'-' && field.size() > 1 ? field[1] : field[0];
    if (kana::IsKatakana(first)) {
      if (readings.firstOn.empty()) readings.firstOn = Stem(field);
      AddForms(Stem(field), readings.on);
    } else if (kana::IsHiragana(first)) {
      AddForms(Stem(field), readings.kun);
    }
  }
}

std::optional<KanjiReadings> KanjiReadings::Load(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string eucJp{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string utf8;
  cp932::Iconv("UTF-8", "EUC-JP").Append(eucJp, utf8);
  KanjiReadings result;
  result.readings_.resize(kLast - kFirst + 1);
  const std::u32string text = cp932::DecodeUtf8(utf8);
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t end = text.find(U'\n', begin);
    if (end == std::u32string::npos) end = text.size();
    result.ReadLine(std::u32string_view(text).substr(begin, end - begin));
    begin = end + 1;
  }
  if (result.Find(U'漢') == nullptr) return std::nullopt;  // not KANJIDIC
  return result;
}
