// The npm package under Node, installed from its tarball: the cases of the converter's end-to-end
// table that a string can hold, with the output and the failed ranges of the string given (UTF-16
// indices).
//   SORANAGI_TEST_MODULES=DIR node --test package.test.mjs
// DIR holds the node_modules where npm installed the package's tarball.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

const modules = resolve(process.env.SORANAGI_TEST_MODULES ?? "build/web-build/test");
// Where the package's own exports lead the name.
const entry = createRequire(join(modules, "package.json")).resolve("soranagi");
const { encrypt, decrypt } = await import(pathToFileURL(entry).href);

const soroban = { cipher: "soroban" };
const nisendoka = { cipher: "nisendoka" };

// [what, text, options, output, failed ranges as [start, end]]
const cases = [
  // The converter's arguments.
  [encrypt, "キャンプ。", undefined, "弥、南仏、阿陀仏、仏、南阿弥仏、無陀仏、", []],
  [decrypt, "南、", nisendoka, "ア", []],
  [encrypt, "あいう", soroban, "111213", []],
  [encrypt, "わをん", soroban, "010500", []],
  [decrypt, "111213", soroban, "あいう", []],
  // What fails is skipped; the rest still comes out.
  [encrypt, "がっこう", soroban, "432513", [[0, 1]]],
  [encrypt, "-ア", undefined, "", [[0, 2]]],
  // Every output line ends as its input line did.
  [encrypt, "あい\r\nうえ\nお", soroban, "1112\r\n1314\n15", []],
  [encrypt, "あ\n\nい\n", soroban, "11\n\n12\n", []],
  [encrypt, "", soroban, "", []],
  // A lone CR ends a line too, as in a text box (the converter keeps it in its line, as wc -l
  // does); a line separator inside a line fails alone, without shifting the kana after it.
  [encrypt, "あ\rい\nう\n", soroban, "11\r12\n13\n", []],
  [encrypt, "あ\u2028い", soroban, "1112", [[1, 2]]],
  [decrypt, "南、無、\r\n陀、南仏、\n", undefined, "アッ\r\nガ\n", []],
  // A character that code page 932 lacks (or has only as a look-alike, ¥), and a lone surrogate,
  // fail alone; the kana after them keep their frame.
  [encrypt, "ア\uD800イ\n", undefined, "南、南無、\n", [[1, 2]]],
  [encrypt, "ア😀イ\n", undefined, "南、南無、\n", [[1, 3]]],
  [encrypt, "あ¥い\n", soroban, "1112\n", [[1, 2]]],
  // A combining voiced or semi-voiced mark joins the kana before it, and fails with it.
  [encrypt, "カ\u3099\n", undefined, "陀、南仏、\n", []],
  [encrypt, "ハ\u309A\n", undefined, "仏、南阿仏、\n", []],
  [encrypt, "か\u3099あ", soroban, "11", [[0, 2]]],
  // Microsoft's code page 932: the wave dash of Windows and the full-width minus.
  [decrypt, "11～11－\n", soroban, "ああ\n", [[2, 3], [5, 6]]],
  // The converter's reports, as ranges: a one-byte character shifts the frame, and the pieces
  // after it, which touch, are one range over whole characters.
  [encrypt, "あ\nあaい\n", soroban, "11\n11\n", [[3, 5]]],
  [encrypt, "アャイ\n", undefined, "南無、\n", [[0, 2]]],
  [decrypt, "南、\n弥、\n", undefined, "ア\n\n", [[3, 4]]],
  [decrypt, "南、陀、南、\n", undefined, "ア\n", [[2, 5]]],
  [decrypt, "南、　、無、\n", undefined, "アッ\n", [[2, 3]]],
  [decrypt, "11\t2\n", soroban, "あ\n", [[2, 4]]],
];

for (const [convert, text, options, output, failed] of cases) {
  test(`${convert.name} ${JSON.stringify(text)} ${options?.cipher ?? "(default)"}`, () => {
    const result = convert(text, options);
    assert.deepEqual(result, {
      output,
      failed: failed.map(([start, end]) => ({ start, end })),
    });
  });
}

test("a round trip of every kana of a text keeps it", () => {
  const text = "キャンプ。ガッコウヘイク\nパン";
  assert.equal(decrypt(encrypt(text).output).output, text);
  assert.equal(decrypt(encrypt("あいうえお\r\nわをん", soroban).output, soroban).output, "あいうえお\r\nわをん");
});

test("an unknown cipher or a text that is not a string is refused", () => {
  assert.throws(() => encrypt("ア", { cipher: "enigma" }), TypeError);
  assert.throws(() => encrypt("ア", { cipher: "toString" }), TypeError);
  assert.throws(() => decrypt(42), TypeError);
});

test("a long text converts whole, with a failure at its end placed in it", () => {
  const text = "あ".repeat(300000) + "が";
  const { output, failed } = encrypt(text, soroban);
  assert.equal(output, "11".repeat(300000));
  assert.deepEqual(failed, [{ start: 300000, end: 300001 }]);
});
