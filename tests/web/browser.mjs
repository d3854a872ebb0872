// What the page's tests share: the page served on the loopback address, headless Chromium
// (Debian's, through puppeteer-core), and reading the program's state and its canvas.
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../web/serve.mjs";

export const CHROMIUM = process.env.TESSARO_CHROMIUM || "/usr/bin/chromium";

// Without the driver or the browser the page's tests cannot run: one line, and ctest
// counts the test as skipped.
let puppeteer;
try {
  puppeteer = (await import("puppeteer-core")).default;
} catch {
  console.log("skipped: puppeteer-core is not installed in tests/web (scripts/setup.sh installs it)");
  process.exit(77);
}
if (!existsSync(CHROMIUM)) {
  console.log(`skipped: no Chromium at ${CHROMIUM} (scripts/setup.sh installs Debian's chromium)`);
  process.exit(77);
}

// The page served, a browser and a tab; `close` ends them all. `deviceScale` starts the
// browser on a screen of that many device pixels to a page pixel (as a high-density
// screen is, where `scale` only emulates one for the page's script). `throttled`: a hidden
// tab's timers slowed as browsers slow them (the other tests keep them running).
export async function openBrowser(pageDir, { width = 640, height = 432, scale = 1, touch = false, deviceScale = 0, throttled = false } = {}) {
  const server = await serve(pageDir);
  const profile = mkdtempSync(join(tmpdir(), "tessaro-chromium-"));
  const args = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--force-color-profile=srgb", `--user-data-dir=${profile}`];
  if (!throttled) args.push("--disable-renderer-backgrounding", "--disable-background-timer-throttling");
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  if (deviceScale) args.push(`--force-device-scale-factor=${deviceScale}`);
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, pipe: true,
    defaultViewport: { width, height, deviceScaleFactor: scale, hasTouch: touch, isMobile: false } });
  const errors = [];
  const watch = (page) => {
    page.on("pageerror", (e) => errors.push(`uncaught: ${e.message}`));
    page.on("console", (m) => { if (m.type() === "error") errors.push(`console: ${m.text()}`); });
  };
  const page = (await browser.pages())[0] || (await browser.newPage());
  watch(page);
  let serving = true;
  return {
    url: server.url, browser, page, errors, watch,
    // The network cut for good: nothing answers at the page's address any more.
    async stopServer() {
      serving = false;
      await server.close();
    },
    async close() {
      await browser.close().catch(() => {});
      if (serving) await server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Before the page's script runs: the test hooks (a seed for the random draws).
export async function withHooks(page, hooks) {
  await page.evaluateOnNewDocument((h) => { window.tessaroTest = h; }, hooks);
}

// Waits until the program sleeps in a wait without a deadline (for a click), having begun
// more than `after` of them; returns how many it has begun.
export async function idle(page, after = 0, timeout = 30000) {
  const handle = await page.waitForFunction((n) => {
    const p = window.Module && Module.tessaroPage;
    return p && p.state.waiting && p.state.waits > n ? p.state.waits : 0;
  }, { timeout, polling: 5 }, after);
  return handle.jsonValue();
}

// The canvas's pixels as RGB bytes, and their hash (FNV-1a over the RGB bytes, as the
// reference frames record it).
export async function canvasPixels(page) {
  const data = await page.evaluate(() => {
    const c = document.getElementById("screen");
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let s = "";
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return { width: c.width, height: c.height, rgb: btoa(s) };
  });
  return { width: data.width, height: data.height, rgb: Buffer.from(data.rgb, "base64") };
}

export async function canvasHash(page) {
  return page.evaluate(() => {
    const c = document.getElementById("screen");
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let h = 0x811c9dc5;
    for (let i = 0; i < d.length; i += 4)
      for (let k = 0; k < 3; k++) h = Math.imul(h ^ d[i + k], 0x01000193) >>> 0;
    return { width: c.width, height: c.height, hash: h >>> 0 };
  });
}
