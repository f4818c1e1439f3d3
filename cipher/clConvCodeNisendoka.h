#pragma once

#include <string>
#include <string_view>

#include "cipher/CellSink.h"
#include "cipher/clConvCode.h"

// The "二銭銅貨" cipher: every kana becomes one or two Japanese braille cells (a voiced,
// semi-voiced or contracted kana takes a prefix cell first), every cell is written with the
// characters of 南無阿弥陀仏 for its raised dots and followed by the delimiter. Decryption gives
// the kana back in katakana.
class clConvCodeNisendoka : public clConvCode {
 public:
  // What EncryptTo writes after every cell and DecryptTo cuts the text at; empty until set.
  void SetDelimiter(const std::string& delimiter) { delimiter_ = delimiter; }

  bool EncryptTo(std::string_view plainText, ConversionSink& sink) const override;
  bool DecryptTo(std::string_view cipherText, ConversionSink& sink) const override;

  // Encryption up to the cells, before they are written: the scan that EncryptTo runs.
  bool EncryptCells(std::string_view plainText, CellSink& sink) const;

 private:
  std::string delimiter_;
};
