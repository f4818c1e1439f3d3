#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Kana picked at random, with a fixed seed, from the code table of a cipher kind, so that every
// piece converts.
class TableKanaPicker {
 public:
  explicit TableKanaPicker(int cipherKind, unsigned seed = 1);

  // Appends kana until the text holds at least `bytes` bytes.
  void AppendTo(std::string& text, std::size_t bytes);

 private:
  std::vector<std::string_view> kana_;
  std::mt19937 random_;
  std::uniform_int_distribution<std::size_t> pick_;
};

// About `bytes` bytes of code page 932 text of such kana.
std::string RandomTableKana(int cipherKind, std::size_t bytes, unsigned seed = 1);
