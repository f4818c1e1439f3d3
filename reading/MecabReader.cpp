// Readings by MeCab with the IPA dictionary, and KANJIDIC's on readings.
#include <mecab.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codepage/Cp932.h"
#include "codepage/Utf8.h"
#include "reading/Kana.h"
#include "reading/KanjiReadings.h"
#include "reading/NumberWords.h"
#include "reading/Reading.h"
#include "reading/WordReading.h"

namespace {

// One word of a line as MeCab split it.
struct Token {
  std::size_t begin, end;  // bytes of the text
  Word word;
  bool known = false;    // whether the dictionary has it, with its reading
  bool space = false;    // white space between words, which is not written
  bool number = false;   // a numeral
  bool counter = false;  // a counter after a numeral: 本, 杯, 回
};

std::vector<std::string_view> Fields(std::string_view feature) {
  std::vector<std::string_view> fields;
  for (std::size_t begin = 0;;) {
    const std::size_t comma = feature.find(',', begin);
    fields.push_back(feature.substr(begin, comma - begin));
    if (comma == std::string_view::npos) return fields;
    begin = comma + 1;
  }
}

bool IsKana(char32_t c) {
  return kana::IsHiragana(c) || kana::IsKatakana(c);
}

bool WrittenInKanaOrKanji(std::u32string_view word) {
  for (const char32_t c : word)
    if (IsKana(c) || kana::IsKanji(c)) return true;
  return false;
}

class MecabReader : public Reader {
 public:
  MecabReader(MeCab::Model* model, KanjiReadings kanji)
      : model_(model),
        tagger_(model->createTagger()),
        lattice_(model->createLattice()),
        kanji_(std::move(kanji)) {}

  Reading Read(std::string_view utf8) override {
    Reading reading;
    // MeCab takes a line break for a space; the reading keeps them, byte for byte.
    for (std::size_t begin = 0; begin < utf8.size();) {
      const std::size_t end = std::min(utf8.find_first_of("\r\n", begin), utf8.size());
      ReadLine(utf8, begin, end, reading);
      if (end == utf8.size()) break;
      const std::size_t after = utf8.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
      Append(reading, utf8.substr(end, after - end), end, after);
      begin = after;
    }
    return reading;
  }

 private:
  static void Append(Reading& reading, std::string_view text, std::size_t sourceBegin,
                     std::size_t sourceEnd) {
    const std::size_t at = reading.text.size();
    reading.text += text;
    reading.pieces.push_back({at, reading.text.size(), sourceBegin, sourceEnd});
  }

  std::vector<Token> Tokens(std::string_view text, std::size_t begin, std::size_t end) {
    std::vector<Token> tokens;
    // MeCab looks for the end of its sentence with strlen as well as by its length, and reads
    // bytes that are not UTF-8 as if they were (E0 C0 A0 would be a space, and vanish): it reads
    // a copy that ends in NUL where the line ends, with ? for every NUL and every byte that is not
    // UTF-8. Words without a reading are taken from the text itself, so the user's bytes stay.
    line_.assign(text.substr(begin, end - begin));
    for (std::size_t at = 0; at < line_.size();) {
      const cp932::Utf8Character c = cp932::ReadUtf8(std::string_view(line_).substr(at));
      if (!c.valid || c.codePoint == 0) line_[at] = '?';
      at += c.length;
    }
    lattice_->set_sentence(line_.c_str(), line_.size());
    if (!tagger_->parse(lattice_.get())) return tokens;
    for (const MeCab::Node* node = lattice_->bos_node(); node != nullptr; node = node->next) {
      if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
      Token token;
      token.begin = begin + static_cast<std::size_t>(node->surface - line_.data());
      token.end = token.begin + node->length;
      token.word.surface = cp932::DecodeUtf8(text.substr(token.begin, node->length));
      const std::vector<std::string_view> fields = Fields(node->feature);
      token.space = fields[0] == "記号" && fields.size() > 1 && fields[1] == "空白";
      token.number = fields.size() > 1 && fields[1] == "数";
      token.counter = fields.size() > 2 && fields[1] == "接尾" && fields[2] == "助数詞";
      token.known = fields.size() > 8 && fields[7] != "*";
      if (token.known) {
        token.word.reading = cp932::DecodeUtf8(fields[7]);
        token.word.pronunciation = cp932::DecodeUtf8(fields[8]);
        token.word.auxiliaryU = fields[0] == "助動詞" && fields[6] == "う";
      }
      tokens.push_back(std::move(token));
    }
    return tokens;
  }

  // The number word that starts at token i, over whole tokens, and the token after it.
  std::optional<std::pair<const NumberWord*, std::size_t>> NumberWordFrom(
      const std::vector<Token>& tokens, std::size_t i) const {
    constexpr std::size_t kLongest = 3;  // tokens of the longest number word
    std::u32string text;
    std::vector<std::size_t> ends;  // characters of text after each token
    for (std::size_t k = i; k < tokens.size() && k < i + kLongest; ++k) {
      if (k > i && tokens[k].begin != tokens[k - 1].end) break;
      text += tokens[k].word.surface;
      ends.push_back(text.size());
    }
    const NumberWord* word = NumberWordAt(text);
    if (word == nullptr || (word->alone && i > 0 && tokens[i - 1].number)) return std::nullopt;
    for (std::size_t k = 0; k < ends.size(); ++k)
      if (ends[k] == word->words.size()) return std::make_pair(word, i + k + 1);
    return std::nullopt;
  }

  void ReadLine(std::string_view text, std::size_t begin, std::size_t end, Reading& reading) {
    const std::vector<Token> tokens = Tokens(text, begin, end);
    // Each word's reading first, then the sound changes between a numeral and its counter, which
    // change both, then the pieces.
    struct Read {
      std::size_t first, last;  // the tokens read as one
      std::u32string braille;   // empty: as written
    };
    std::vector<Read> words;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const Token& token = tokens[i];
      if (token.space) continue;
      if (const auto numberWord = NumberWordFrom(tokens, i)) {
        words.push_back({i, numberWord->second - 1, std::u32string(numberWord->first->reading)});
        i = numberWord->second - 1;
        continue;
      }
      const std::u32string before = words.empty() ? U"" : words.back().braille;
      std::u32string braille;
      if (!WrittenInKanaOrKanji(token.word.surface))
        braille.clear();  // Latin letters, digits and symbols stay as written: ＡＢＣ, １２３
      else if (token.known)
        braille = LengthensVowelBefore(token.word, before.empty() ? 0 : before.back())
                      ? U"ー"
                      : BrailleReading(token.word, kanji_);
      else
        braille = UnknownWordReading(token.word.surface, kanji_);
      words.push_back({i, i, std::move(braille)});
    }
    for (std::size_t w = 1; w < words.size(); ++w) {
      const Token& numeral = tokens[words[w - 1].last];
      const Token& counter = tokens[words[w].first];
      if (numeral.number && counter.counter && numeral.end == counter.begin)
        JoinNumeralAndCounter(words[w - 1].braille, words[w].braille);
    }
    for (const Read& word : words) {
      if (word.first == word.last)
        AppendWord(text, tokens[word.first], word.braille, reading);
      else
        Append(reading, cp932::EncodeUtf8(word.braille), tokens[word.first].begin,
               tokens[word.last].end);
    }
  }

  // The word's reading, kana for kana where the word is written in kana of the same number, so
  // that a place in it names one character; else as one piece. A word without a reading stays as
  // the text has it, byte for byte, character by character.
  static void AppendWord(std::string_view text, const Token& token, const std::u32string& braille,
                         Reading& reading) {
    const std::u32string& surface = token.word.surface;
    const bool asIs = braille.empty();
    bool kanaForKana = braille.size() == surface.size();
    for (std::size_t k = 0; kanaForKana && k < surface.size(); ++k)
      kanaForKana = IsKana(surface[k]);
    if (!asIs && !kanaForKana) {
      Append(reading, cp932::EncodeUtf8(braille), token.begin, token.end);
      return;
    }
    std::size_t k = 0;
    for (std::size_t at = token.begin; at < token.end; ++k) {
      const std::size_t length = cp932::ReadUtf8(text.substr(at, token.end - at)).length;
      Append(reading,
             asIs ? std::string(text.substr(at, length))
                  : cp932::EncodeUtf8(std::u32string(1, braille[k])),
             at, at + length);
      at += length;
    }
  }

  std::unique_ptr<MeCab::Model> model_;
  std::unique_ptr<MeCab::Tagger> tagger_;
  std::unique_ptr<MeCab::Lattice> lattice_;
  KanjiReadings kanji_;
  std::string line_;  // the line that MeCab reads
};

std::string FromEnvironment(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : otherwise;
}

}  // namespace

OpenedReader OpenReader() {
  const std::string dictionary = FromEnvironment("SORANAGI_MECAB_DICDIR", SORANAGI_MECAB_DICDIR);
  std::optional<KanjiReadings> kanji =
      KanjiReadings::Load(FromEnvironment("SORANAGI_KANJIDIC", SORANAGI_KANJIDIC));
  if (!kanji) return {nullptr, ReaderMissing::kDictionary};
  // No resource file: the dictionary is named here, whatever /etc/mecabrc names.
  const std::string arguments = "-r /dev/null -d " + dictionary;
  MeCab::Model* model = MeCab::createModel(arguments.c_str());
  if (model == nullptr) return {nullptr, ReaderMissing::kDictionary};
  return {std::make_unique<MecabReader>(model, std::move(*kanji)), ReaderMissing::kNothing};
}
