// Drives the browser game in headless Chromium (Playwright's library, on the
// Chromium the machine has) and writes what it saw into an output folder for
// the shell test to check: screenshots, the saves as the page kept them, the
// game's log, and timings.
//   node drive.mjs first URL OUT   logo, a tap, the title in Japanese, the first
//                                  room; then the page again, from its saves
//   node drive.mjs replay URL OUT  a replay named in URL plays to its end; the
//                                  data copies it asked for are written out
//   node drive.mjs measure URL OUT load to first frame, time per frame in a room
// CHROMIUM names the browser (default: chromium on PATH). Exits non-zero,
// with the reason, when a step does not happen in time.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const { chromium } = require(process.env.PLAYWRIGHT_CORE || "playwright-core");

const [mode, url, out] = process.argv.slice(2);
if (!["first", "replay", "measure"].includes(mode) || !url || !out) {
  console.error("usage: node drive.mjs first|replay|measure URL OUT");
  process.exit(2);
}
mkdirSync(out, { recursive: true });
const dataDir = "/libsdl/darkrooms/DarkRooms";

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no chromium on PATH; set CHROMIUM");
}

// The closed network here refuses Chromium's own connections; these keep it quiet.
const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
});
let failed = false;
const fail = (why) => { console.error(`drive: ${why}`); failed = true; };

async function open(context, query = "") {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error" && !/favicon/.test(m.text())) errors.push(m.text()); });
  const t0 = Date.now();
  await page.goto(url + query);
  await page.waitForFunction(() => window.Module && Module.firstFrameAt !== undefined, null, { timeout: 60000 });
  const loadMs = Date.now() - t0;
  return { page, errors, loadMs };
}

async function shot(page, name) {
  await page.screenshot({ path: join(out, name) });
}

// The files of a folder in the page's file system, by name, as base64.
async function files(page, folder) {
  return page.evaluate((folder) => {
    const found = {};
    const walk = (dir, rel) => {
      let names;
      try { names = FS.readdir(dir); } catch { return; }
      for (const n of names) {
        if (n === "." || n === "..") continue;
        const path = dir + "/" + n, st = FS.stat(path);
        if (FS.isDir(st.mode)) walk(path, rel + n + "/");
        else found[rel + n] = btoa(Array.from(FS.readFile(path), (b) => String.fromCharCode(b)).join(""));
      }
    };
    walk(folder, "");
    return found;
  }, folder);
}

function writeFiles(found, where) {
  for (const [name, b64] of Object.entries(found)) {
    const file = join(out, where, name);
    mkdirSync(join(file, ".."), { recursive: true });
    writeFileSync(file, Buffer.from(b64, "base64"));
  }
}

async function tap(page, x, y) {
  await page.touchscreen.tap(x, y);
}

try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true, locale: "en-US" });
  if (mode === "first") {
    const { page, errors, loadMs } = await open(context);
    writeFileSync(join(out, "load_ms"), `${loadMs}\n`);
    await page.waitForTimeout(1500);
    await shot(page, "logo.png");
    await tap(page, 640, 360);
    await page.waitForTimeout(1500);
    await shot(page, "title.png");
    await tap(page, 1152, 432);  // 日本語
    await page.waitForTimeout(1000);
    await shot(page, "title_ja.png");
    await tap(page, 223, 615);  // the start button
    await page.waitForTimeout(4000);
    await shot(page, "room.png");
    // The browser's back opens the menu in the room, as Escape does, and Escape closes it.
    await page.goBack();
    await page.waitForTimeout(700);
    await shot(page, "back.png");
    await page.keyboard.press("Escape");
    await page.waitForTimeout(700);
    await shot(page, "escape.png");
    // The page goes out of sight: the game pauses, saves, and the page keeps them.
    const synced = await page.evaluate(() => Module.dataSynced || 0);
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForFunction((n) => (Module.dataSynced || 0) > n, synced, { timeout: 10000 })
      .catch(() => fail("the saves were not copied to the browser's storage when the page was hidden"));
    writeFiles(await files(page, dataDir), "first");
    writeFileSync(join(out, "errors.txt"), errors.join("\n"));
    await page.close();

    // A second visit: the saves come back from the browser's storage.
    const again = await open(context);
    writeFiles(await files(again.page, dataDir), "second");
    await again.page.waitForTimeout(1500);
    await tap(again.page, 640, 360);
    await again.page.waitForTimeout(1500);
    await shot(again.page, "title_again.png");
    writeFileSync(join(out, "errors.txt"), errors.concat(again.errors).join("\n"));
  } else if (mode === "replay") {
    const { page, errors } = await open(context);
    const t0 = Date.now();
    await page.waitForFunction(() => Module.gameEnded !== undefined, null, { timeout: 20 * 60000, polling: 500 });
    writeFileSync(join(out, "exit_code"), `${await page.evaluate(() => Module.gameEnded)}\n`);
    writeFileSync(join(out, "replay_ms"), `${Date.now() - t0}\n`);
    writeFiles(await files(page, "/copies"), "copies");
    writeFiles(await files(page, "/replay-data"), "data");
    writeFileSync(join(out, "errors.txt"), errors.join("\n"));
  } else {
    // Load to first frame, on a fresh profile each time; then the time each
    // animation frame spends in the game, standing in the guest room.
    const loads = [];
    for (let i = 0; i < 3; ++i) {
      const c = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true });
      const { page, loadMs } = await open(c);
      loads.push(loadMs);
      await c.close();
    }
    const { page } = await open(context);
    await page.waitForTimeout(1500);
    await tap(page, 640, 360);
    await page.waitForTimeout(1500);
    await tap(page, 223, 615);
    await page.waitForTimeout(6000);
    await page.evaluate(() => { Module.frameTimes = []; });
    await page.waitForTimeout(10000);
    const times = await page.evaluate(() => Module.frameTimes);
    await shot(page, "measured_room.png");
    writeFileSync(join(out, "measure.json"), JSON.stringify({ loads, frameTimes: times }) + "\n");
  }
} catch (e) {
  fail(e.message);
} finally {
  await browser.close();
}
process.exit(failed ? 1 : 0);
