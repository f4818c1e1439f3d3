// The package's declarations as a TypeScript program uses them: tsc --strict must accept every
// line, and refuse the two marked ones.
import { decrypt, encrypt, type Cipher, type Conversion, type FailedRange } from "soranagi";

const cipher: Cipher = "soroban";
const result: Conversion = encrypt("あいう", { cipher });
const ranges: FailedRange[] = result.failed;
const starts: number[] = ranges.map(({ start, end }) => end - start);
export const text: string = decrypt(result.output, { cipher }).output + starts.join() + encrypt("ア").output;

// @ts-expect-error: no such cipher
encrypt("ア", { cipher: "enigma" });
// @ts-expect-error: the text is a string
decrypt(42);
