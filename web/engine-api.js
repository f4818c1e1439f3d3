// encrypt and decrypt on the engine in WebAssembly, the same for the page and the npm package.
// web/assemble.mjs puts this after emscripten's createSoranagiEngine and the module's bytes,
// soranagiWasm, in base64.

// The ciphers by name, with the numbers the engine knows them by.
const soranagiCiphers = { nisendoka: 0, soroban: 1 };
const soranagiEncrypt = 0;
const soranagiDecrypt = 1;

// Starts the engine; gives { encrypt, decrypt }.
async function startSoranagi() {
  const binary = Uint8Array.from(atob(soranagiWasm), (c) => c.charCodeAt(0));
  const engine = await createSoranagiEngine({ wasmBinary: binary });
  const decoder = new TextDecoder();

  function convert(direction, text, options = {}) {
    if (typeof text !== "string") throw new TypeError("the text must be a string");
    const name = options.cipher ?? "nisendoka";
    const kind = Object.hasOwn(soranagiCiphers, name) ? soranagiCiphers[name] : undefined;
    if (kind === undefined)
      throw new TypeError(`unknown cipher "${name}": nisendoka (二銭銅貨) or soroban (算盤が恋を語る話)`);
    // The string's UTF-16 units as they are: the failed ranges come back in them.
    const at = engine._soranagi_input(text.length) / 2;
    const units = engine.HEAPU16;
    for (let i = 0; i < text.length; ++i) units[at + i] = text.charCodeAt(i);
    engine._soranagi_convert(kind, direction);
    // Read after converting: the engine's memory may have grown, with new views.
    const out = engine._soranagi_output();
    const output = decoder.decode(engine.HEAPU8.subarray(out, out + engine._soranagi_output_size()));
    const ranges = engine._soranagi_failed() / 4;
    const failed = [];
    for (let i = 0; i < engine._soranagi_failed_count(); ++i)
      failed.push({ start: engine.HEAPU32[ranges + 2 * i], end: engine.HEAPU32[ranges + 2 * i + 1] });
    return { output, failed };
  }

  return {
    encrypt: (text, options) => convert(soranagiEncrypt, text, options),
    decrypt: (text, options) => convert(soranagiDecrypt, text, options),
  };
}
