// Writes the page and the npm package from emscripten's output (the module and its start-up) and
// the sources in web/: the module goes inside the scripts in base64, since a page opened from the
// file system may neither fetch a .wasm nor load an ES module.
//   node assemble.mjs --engine soranagi-engine.js --source REPO --output DIR --version X.Y.Z
//                     --web-page=URL
// Without a web page (an empty URL), the About texts show the maker's notice without a link.
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { parseArgs } from "node:util";

const { values: options } = parseArgs({
  options: {
    engine: { type: "string" },
    source: { type: "string" },
    output: { type: "string" },
    version: { type: "string" },
    "web-page": { type: "string" },
  },
});
for (const name of ["engine", "source", "output", "version"])
  if (!options[name]) throw new Error(`assemble.mjs: --${name} is missing`);
const webPage = options["web-page"] ?? "";

const web = join(options.source, "web");
const read = (file) => readFileSync(file, "utf8");
const startUp = read(options.engine);
const wasm = readFileSync(options.engine.replace(/\.js$/, ".wasm")).toString("base64");
// The engine with its bytes and the shared conversions: a script of declarations only.
const engine = [`const soranagiWasm = "${wasm}";`, startUp, read(join(web, "engine-api.js"))].join("\n");

const escape = (text) =>
  text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
// The maker's notice as the About window shows it: with the web page's address, a link to it.
const notice = webPage
  ? `<a id="Label4" href="${escape(webPage)}" target="_blank" rel="noopener noreferrer">` +
    `© 2009 ソラナギの作者　（${escape(webPage)}）</a>`
  : `<span id="Label4">© 2009 ソラナギの作者</span>`;

function write(file, text) {
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, text);
}

// The page: its script keeps every name inside one function.
const out = options.output;
write(join(out, "soranagi.js"), `(() => {\n${engine}\n${read(join(web, "page", "page.js"))}\n})();\n`);
write(join(out, "index.html"), read(join(web, "page", "index.html")).replace("@NOTICE@", notice));
copyFileSync(join(web, "page", "soranagi.css"), join(out, "soranagi.css"));
copyFileSync(join(options.source, "ui", "icons", "soranagi.svg"), join(out, "soranagi.svg"));

// The package: an ES module that starts the engine when it is imported.
const npm = join(out, "npm");
write(
  join(npm, "index.mjs"),
  `${engine}\nconst { encrypt, decrypt } = await startSoranagi();\nexport { encrypt, decrypt };\n`,
);
const template = JSON.parse(read(join(web, "npm", "package.json")));
const manifest = { name: template.name, version: options.version, ...template };
if (webPage) manifest.homepage = webPage;
write(join(npm, "package.json"), `${JSON.stringify(manifest, null, 2)}\n`);
copyFileSync(join(web, "npm", "index.d.ts"), join(npm, "index.d.ts"));
copyFileSync(join(web, "npm", "README.md"), join(npm, "README.md"));
copyFileSync(join(options.source, "LICENSE"), join(npm, "LICENSE"));
