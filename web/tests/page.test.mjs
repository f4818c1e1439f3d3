// The page in the system's chromium, as a user meets it: opened from the file system with the
// network blocked, and from a static server; the README's examples typed in, both ciphers both
// ways, a failure with its marks and message, line breaks, the keyboard, a phone's width and the
// About texts. Screenshots go to SORANAGI_SCREENSHOTS; 1,000,000 kana are timed and printed.
//   SORANAGI_PAGE=build/web SORANAGI_SCREENSHOTS=build/test SORANAGI_TEST_MODULES=build/web-test \
//     node --test page.test.mjs
// SORANAGI_TEST_MODULES is where npm ci installed package-lock.json's packages.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { createRequire } from "node:module";

const site = resolve(process.env.SORANAGI_PAGE ?? "build/web");
const shots = resolve(process.env.SORANAGI_SCREENSHOTS ?? "build/test");
const readme = resolve(process.env.SORANAGI_README ?? "README.md");
const pageFiles = ["index.html", "soranagi.js", "soranagi.css", "soranagi.svg"];
const modules = resolve(process.env.SORANAGI_TEST_MODULES ?? "build/web-test");
const { chromium } = createRequire(join(modules, "package.json"))("playwright-core");
mkdirSync(shots, { recursive: true });

let profile;
let context;

before(async () => {
  // A fresh profile, and nothing that chromium would fetch on its own.
  profile = mkdtempSync(join(tmpdir(), "soranagi-chromium-"));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
    viewport: { width: 1000, height: 700 },
    locale: "ja-JP",
  });
});

after(async () => {
  await context?.close();
  rmSync(profile, { recursive: true, force: true });
});

// A page of the site, at `address`, that records every request it makes and every error, and
// lets no request out but to `allowed` (a prefix).
async function open(address, allowed) {
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") errors.push(message.text());
  });
  await page.route("**/*", (route) =>
    route.request().url().startsWith(allowed) ? route.continue() : route.abort(),
  );
  await page.goto(address);
  return { page, requests, errors };
}

const fileAddress = pathToFileURL(join(site, "index.html")).href;

function controls(page) {
  return {
    input: page.getByRole("textbox", { name: "入力", exact: true }),
    output: page.getByRole("textbox", { name: "出力", exact: true }),
    execute: page.getByRole("button", { name: "実行", exact: true }),
    alert: page.getByRole("alert"),
    radio: (name) => page.getByRole("radio", { name, exact: true }),
    // The output box's text once the conversion asked for is done: until the engine has been
    // compiled, a conversion waits for it with the box marked busy.
    result: async () => {
      await page.locator("#memAfter:not([aria-busy])").waitFor();
      return page.locator("#memAfter").inputValue();
    },
  };
}

// Types the text into the input box, as a user would, with the choices given, and runs 実行.
async function convert(page, kind, direction, text) {
  const { input, execute, radio } = controls(page);
  await radio(kind).check();
  await radio(direction).check();
  await input.fill("");
  await input.pressSequentially(text);
  await execute.click();
}

// The examples of the README's table: 暗号の種類, 暗号 or 復号, 入力, 出力.
function readmeExamples() {
  const rows = readFileSync(readme, "utf8")
    .split("\n")
    .filter((line) => /^\| (二銭銅貨|算盤が恋を語る話) \|/.test(line));
  return rows.map((row) => row.split("|").slice(1, -1).map((cell) => cell.trim()));
}

test("opened from the file system with the network blocked, it loads only its own files", async () => {
  const { page, requests, errors } = await open(fileAddress, "file:");
  await context.setOffline(true);
  const { input, execute, result } = controls(page);
  await input.fill("ア");
  await execute.click();
  assert.equal(await result(), "南、");
  await context.setOffline(false);
  assert.deepEqual(errors, []);
  for (const url of requests) assert.match(url, /^file:/);
  assert.ok(requests.some((url) => url.endsWith("/soranagi.js")));
  await page.screenshot({ path: join(shots, "web-default.png") });
  await page.close();
});

test("from a static server it asks that server for its own files and nothing else; the package imports there", async () => {
  const types = {
    ".html": "text/html",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".css": "text/css",
    ".svg": "image/svg+xml",
  };
  const served = [...pageFiles, "npm/index.mjs"];
  const server = createServer((request, response) => {
    const name = new URL(request.url, "http://localhost").pathname.slice(1) || "index.html";
    if (!served.includes(name)) return response.writeHead(404).end();
    response.writeHead(200, { "content-type": types[extname(name)] });
    response.end(readFileSync(join(site, name)));
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const origin = `http://127.0.0.1:${server.address().port}/`;
  try {
    const { page, requests, errors } = await open(origin, origin);
    await convert(page, "算盤が恋を語る話", "暗号化（平文→暗号）", "あいう");
    assert.equal(await controls(page).result(), "111213");
    // The npm package is an ES module that a browser imports as it is.
    const conversion = await page.evaluate(async (module) => {
      const { encrypt } = await import(module);
      return encrypt("がっこう", { cipher: "soroban" });
    }, `${origin}npm/index.mjs`);
    assert.deepEqual(conversion, { output: "432513", failed: [{ start: 0, end: 1 }] });
    assert.deepEqual(errors, []);
    for (const url of requests) assert.ok(url.startsWith(origin), url);
    await page.close();
  } finally {
    server.close();
  }
});

test("the page shows the window's texts in the window's order, with those names", async () => {
  const { page } = await open(fileAddress, "file:");
  assert.equal(await page.title(), "ソラナギ？");
  const snapshot = await page.locator("body").ariaSnapshot();
  let at = 0;
  for (const name of [
    'heading "ソラナギ？"',
    'button "バージョン情報"',
    'group "暗号の種類"',
    'radio "二銭銅貨" [checked]',
    'radio "算盤が恋を語る話"',
    'group "暗号 or 復号"',
    'radio "暗号化（平文→暗号）" [checked]',
    'radio "復号化（暗号→平文）"',
    'button "実行"',
    'textbox "入力"',
    'img "入力から出力へ"',
    'textbox "出力"',
  ]) {
    const found = snapshot.indexOf(name, at);
    assert.ok(found >= 0, `${name} after ${snapshot.slice(0, at)}`);
    at = found + name.length;
  }
  await page.close();
});

test("the README's examples, typed in, give the README's output, both ciphers both ways", async () => {
  const examples = readmeExamples();
  assert.equal(examples.length, 4);
  const { page, errors } = await open(fileAddress, "file:");
  for (const [kind, direction, text, expected] of examples) {
    await convert(page, kind, direction, text);
    assert.equal(await controls(page).result(), expected, `${kind} ${direction} ${text}`);
    assert.equal(await controls(page).alert.count(), 0);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test("what cannot be converted is marked in the input box, and the message follows", async () => {
  const { page } = await open(fileAddress, "file:");
  const { input, alert, result } = controls(page);
  await convert(page, "算盤が恋を語る話", "暗号化（平文→暗号）", "がっこう\nあa😀い");
  assert.equal(await result(), "432513\n11");
  assert.equal(await alert.textContent(), "変換できない文字が含まれています");
  assert.deepEqual(await page.locator("#memBeforeMarks mark").allTextContents(), ["が", "a😀い"]);
  assert.equal(await input.getAttribute("aria-invalid"), "true");
  await page.screenshot({ path: join(shots, "web-failure.png") });
  // Marks far down a long text stay on their characters as the box scrolls.
  await input.fill(`${"あいうえお\n".repeat(60)}かきくけこがぎ\nさしすせそ`);
  await controls(page).execute.click();
  await result();
  await input.evaluate((box) => box.scrollTo(0, box.scrollHeight));
  assert.deepEqual(await page.locator("#memBeforeMarks mark").allTextContents(), ["がぎ"]);
  // The browser tells of a scroll with the next frame it paints.
  await page.waitForFunction(() => {
    const box = document.getElementById("memBefore");
    return box.scrollTop > 0 && document.getElementById("memBeforeMarks").scrollTop === box.scrollTop;
  });
  await page.screenshot({ path: join(shots, "web-failure-scrolled.png") });
  // Editing the input clears the marks and the message; a conversion that succeeds shows none.
  await input.press("End");
  await input.pressSequentially("う");
  assert.equal(await page.locator("#memBeforeMarks mark").count(), 0);
  assert.equal(await alert.count(), 0);
  assert.equal(await input.getAttribute("aria-invalid"), null);
  await page.close();
});

test("every line is converted on its own and the output keeps the line breaks", async () => {
  const { page } = await open(fileAddress, "file:");
  await convert(page, "二銭銅貨", "暗号化（平文→暗号）", "キャンプ\n\nガッコウ\n");
  const cipher = "弥、南仏、阿陀仏、仏、南阿弥仏、\n\n陀、南仏、無、無弥仏、南弥、\n";
  assert.equal(await controls(page).result(), cipher);
  await convert(page, "二銭銅貨", "復号化（暗号→平文）", cipher);
  assert.equal(await controls(page).result(), "キャンプ\n\nガッコウ\n");
  await convert(page, "算盤が恋を語る話", "暗号化（平文→暗号）", "あい\nうえ");
  assert.equal(await controls(page).result(), "1112\n1314");
  await convert(page, "算盤が恋を語る話", "復号化（暗号→平文）", "1112\n1314");
  assert.equal(await controls(page).result(), "あい\nうえ");
  assert.equal(await controls(page).alert.count(), 0);
  await page.close();
});

test("it is used by keyboard alone", async () => {
  const { page } = await open(fileAddress, "file:");
  const { input, result } = controls(page);
  const focused = () => page.evaluate(() => document.activeElement.getAttribute("aria-label") ?? document.activeElement.labels?.[0]?.textContent ?? document.activeElement.textContent);
  // The focus starts on the direction, as in the window (with the first frame the page paints);
  // arrows choose, Tab moves on.
  await page.waitForFunction(() => document.activeElement !== document.body);
  assert.equal(await focused(), "暗号化（平文→暗号）");
  await page.keyboard.press("Shift+Tab");
  assert.equal(await focused(), "二銭銅貨");
  await page.keyboard.press("ArrowDown");
  assert.equal(await focused(), "算盤が恋を語る話");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "実行");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "入力");
  await page.keyboard.type("あい");
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Enter");
  assert.equal(await result(), "1112");
  // Enter in the input box is a line break; Ctrl+Enter runs 実行.
  await input.focus();
  await page.keyboard.press("End");
  await page.keyboard.press("Enter");
  await page.keyboard.type("う");
  await page.keyboard.press("Control+Enter");
  assert.equal(await result(), "1112\n13");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "出力");
  await page.screenshot({ path: join(shots, "web-keyboard.png") });
  // The About texts open from their button and close with Esc, the focus back where it was.
  const about = page.getByRole("dialog", { name: "バージョン情報" });
  await page.getByRole("button", { name: "バージョン情報", exact: true }).focus();
  await page.keyboard.press("Enter");
  await about.waitFor();
  await page.keyboard.press("Escape");
  await about.waitFor({ state: "hidden" });
  assert.equal(await focused(), "バージョン情報");
  await page.close();
});

test("the About texts are the window's", async () => {
  const { page } = await open(fileAddress, "file:");
  await page.getByRole("button", { name: "バージョン情報", exact: true }).click();
  const about = page.getByRole("dialog", { name: "バージョン情報" });
  await about.waitFor();
  const text = await about.textContent();
  for (const part of [
    "ソラナギ",
    "version 1.01 (2009/05/20)",
    "トオミネの処女作・二銭銅貨に出てくる南無阿弥陀仏の暗号化/復号化します。南無阿弥陀仏の区切り文字は原作同様に「、」を利用してください。ちなみにご冗談機能は未実装です（笑）。追加で「算盤が恋を語る話」の暗号にも対応",
  ])
    assert.ok(text.includes(part), part);
  // The maker's notice links to the web page that the build names, where it names one.
  const notice = await about.locator("#Label4").textContent();
  if (await about.getByRole("link").count()) {
    const link = about.getByRole("link");
    assert.match(notice, /^© 2009 ソラナギの作者　（.+）$/);
    assert.ok(notice.includes(await link.getAttribute("href")));
  } else {
    assert.equal(notice, "© 2009 ソラナギの作者");
  }
  assert.ok(await about.getByRole("img", { name: "ソラナギのアイコン" }).isVisible());
  await page.screenshot({ path: join(shots, "web-about.png") });
  await about.getByRole("button", { name: "OK" }).click();
  await about.waitFor({ state: "hidden" });
  await page.close();
});

test("the boxes grow with the page, and a phone's width shows everything in one column", async () => {
  const { page } = await open(fileAddress, "file:");
  const { input, output, execute } = controls(page);
  const heights = async () => [(await input.boundingBox()).height, (await output.boundingBox()).height];
  await page.setViewportSize({ width: 800, height: 600 });
  const [smallIn, smallOut] = await heights();
  await page.setViewportSize({ width: 1400, height: 1000 });
  const [bigIn, bigOut] = await heights();
  assert.ok(bigIn > smallIn + 100 && bigOut > smallOut + 100, `${smallIn} ${bigIn} ${smallOut} ${bigOut}`);
  assert.ok((await input.boundingBox()).width > 1000);

  await page.setViewportSize({ width: 360, height: 740 });
  await convert(page, "算盤が恋を語る話", "暗号化（平文→暗号）", "がっこう");
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= 360, `the page is ${width} pixels wide`);
  const boxes = [await execute.boundingBox(), await input.boundingBox(), await output.boundingBox()];
  for (const box of boxes) assert.ok(box.x >= 0 && box.x + box.width <= 360 && box.width > 0);
  assert.ok(boxes[1].width > 300, "the input box takes the phone's width");
  await page.screenshot({ path: join(shots, "web-phone.png"), fullPage: true });
  await page.close();
});

test("the page's files are small", () => {
  let raw = 0;
  let gzip = 0;
  for (const name of readdirSync(site).filter((name) => pageFiles.includes(name))) {
    const bytes = readFileSync(join(site, name));
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
    console.log(`# ${name}: ${bytes.length} bytes, ${gzipSync(bytes, { level: 9 }).length} with gzip`);
  }
  console.log(`# the page: ${raw} bytes, ${gzip} with gzip`);
  assert.ok(gzip <= 300 * 1024);
});

// A benchmark, printed and not asserted: from the click to the painted output of 1,000,000 kana,
// and, in the same run, the browser's own time to put that output into the box and paint it; the
// best of three of each, as the machine may be busy.
test("1,000,000 kana: the time from 実行 to the painted output", async () => {
  const { page } = await open(fileAddress, "file:");
  const kana = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん";
  const text = kana.repeat(Math.ceil(1000000 / kana.length)).slice(0, 1000000);
  for (const [kind, perKana] of [["算盤が恋を語る話", 2], ["二銭銅貨", 0]]) {
    await controls(page).radio(kind).check();
    const times = await page.evaluate(async (text) => {
      const painted = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
      const input = document.getElementById("memBefore");
      const output = document.getElementById("memAfter");
      input.value = text;
      const best = { conversion: Infinity, browser: Infinity };
      for (let run = 0; run < 3; ++run) {
        output.value = "";
        await painted();
        let start = performance.now();
        document.getElementById("btnExecute").click();
        do await painted();
        while (output.hasAttribute("aria-busy"));
        best.conversion = Math.min(best.conversion, performance.now() - start);
        const converted = output.value;
        output.value = "";
        await painted();
        start = performance.now();
        output.value = converted;
        await painted();
        best.browser = Math.min(best.browser, performance.now() - start);
        best.output = converted.length;
      }
      return best;
    }, text);
    console.log(
      `# 1,000,000 kana, ${kind}: 実行 to painted output ${times.conversion.toFixed(0)} ms; ` +
        `the browser's own setting and painting of that output (${times.output} characters) ` +
        `${times.browser.toFixed(0)} ms`,
    );
    if (perKana) assert.equal(times.output, 1000000 * perKana);
    assert.equal(await controls(page).alert.count(), 0);
  }
  await page.screenshot({ path: join(shots, "web-million.png") });
  await page.close();
});
