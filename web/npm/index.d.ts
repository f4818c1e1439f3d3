/** The cipher: `nisendoka` is 二銭銅貨 (kana as braille cells written with 南無阿弥陀仏), `soroban`
 * is 算盤が恋を語る話 (kana as two-digit numbers). */
export type Cipher = "nisendoka" | "soroban";

export interface Options {
  /** The cipher; `nisendoka` when left out. */
  cipher?: Cipher;
}

/** A range of the text given, in UTF-16 indices as `String.prototype.slice` takes them: from
 * `start` up to, not including, `end`. */
export interface FailedRange {
  start: number;
  end: number;
}

export interface Conversion {
  /** Everything that could be converted, each line of the text on its line, with its line break. */
  output: string;
  /** The characters of the text that could not be converted, in order; ranges that touch are one.
   * Empty when everything was converted. */
  failed: FailedRange[];
}

/** Encrypts kana text line by line; a line break (LF, CR LF or CR) ends a line and is kept. */
export function encrypt(text: string, options?: Options): Conversion;

/** Decrypts cipher text line by line: 二銭銅貨 gives katakana, 算盤が恋を語る話 hiragana. */
export function decrypt(text: string, options?: Options): Conversion;
