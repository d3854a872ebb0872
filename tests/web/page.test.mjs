// The page as a player meets it, against the desktop's screens (tests/web/reference.cpp):
// touch taps, the page offline, bad addresses and sizes, taps during a pause, the tab
// hidden mid-game, the full-screen keys and control, F1 held down, the cache deleted
// under it, and the exit box.
//   node page.test.mjs PAGE_DIR REFERENCE_DIR
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { openBrowser, withHooks, idle, canvasHash } from "./browser.mjs";

const [pageDir, referenceDir] = process.argv.slice(2);
const steps = (name) => JSON.parse(readFileSync(join(referenceDir, name, "steps.json"), "utf8")).steps;
const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
};
async function shows(page, name, i, what) {
  const seen = await canvasHash(page);
  check(seen.hash === steps(name)[i].hash && seen.width === 640, `${what} (${name} at wait ${i})`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// One check in a browser of its own; whatever it logs as an error fails the test too.
async function inBrowser(options, body) {
  const b = await openBrowser(pageDir, options);
  try {
    await body(b);
  } finally {
    failures.push(...b.errors);
    await b.close();
  }
}
// No-Angle War against the computer to the person's first move, clicked: the computer's
// reply and its pauses follow. Returns how many waits the program had begun.
async function firstMove(b) {
  await withHooks(b.page, { seed: 12345 });
  await b.page.goto(b.url + "?lang=ja");
  let w = await idle(b.page);
  for (const input of steps("pause-noangle").slice(0, 3).map((s) => s.input)) {
    await b.page.mouse.click(...input.press);
    w = await idle(b.page, w);
  }
  await b.page.mouse.click(...steps("pause-noangle")[3].input.press);
  return w;
}

// Taps: a tap on a title box starts the game; two quick taps are two clicks.
await inBrowser({ touch: true }, async (b) => {
  await withHooks(b.page, { seed: 12345 });
  await b.page.goto(b.url + "?lang=ja");
  let w = await idle(b.page);
  await b.page.touchscreen.tap(450, 198);
  w = await idle(b.page, w);
  await shows(b.page, "taps-noangle", 1, "a tap on a title box starts its game");
  await b.page.touchscreen.tap(300, 250);
  await b.page.touchscreen.tap(260, 198);
  w = await idle(b.page, w + 1);
  await shows(b.page, "taps-noangle", 3, "two quick taps are two clicks");
});

// Taps during a pause are dropped, as on the desktop: the computer's reply comes and the
// board waits for the person's next move, exactly the desktop's.
await inBrowser({ touch: true }, async (b) => {
  let w = await firstMove(b);
  await b.page.evaluate(() => {
    const c = document.getElementById("screen");
    for (let i = 0; i < 300; i++)
      c.dispatchEvent(new PointerEvent("pointerdown", { pointerType: "touch", clientX: 56 + 32 * (i % 8), clientY: 63 + 36 * ((i >> 3) % 8), bubbles: true }));
  });
  w = await idle(b.page, w);
  await shows(b.page, "pause-noangle", 4, "300 taps during the pauses reach no game");
});

// The page resized to 1 x 1 pixel and back while the computer replies: the game goes on,
// and the board shows whole, exactly the desktop's.
await inBrowser({}, async (b) => {
  let w = await firstMove(b);
  await b.page.setViewport({ width: 1, height: 1 });
  const replying = await b.page.evaluate(() => !Module.tessaroPage.state.waiting);
  await sleep(300);
  await b.page.setViewport({ width: 640, height: 432 });
  w = await idle(b.page, w);
  await sleep(100);
  await shows(b.page, "pause-noangle", 4, `resized to 1 x 1 ${replying ? "while the computer replies" : "(too late: after the reply)"} and back, the board is whole and the desktop's`);
});

// The tab hidden mid-game, its timers slowed as browsers slow them, and frozen for a while:
// the computer's reply only comes later, and then it is exactly the desktop's. A canvas
// whose pixels the browser dropped (its context restored blank) is painted whole again.
await inBrowser({ throttled: true }, async (b) => {
  let w = await firstMove(b);
  const started = Date.now();
  const other = await b.browser.newPage();
  await other.bringToFront();
  const hidden = await b.page.evaluate(() => [document.visibilityState, Module.tessaroPage.state.waiting]);
  check(hidden[0] === "hidden" && !hidden[1], `the tab is hidden while the computer replies (${hidden})`);
  const cdp = await b.page.createCDPSession();
  await cdp.send("Page.setWebLifecycleState", { state: "frozen" });
  await sleep(500);
  await cdp.send("Page.setWebLifecycleState", { state: "active" });
  await sleep(1500);
  await b.page.bringToFront();
  w = await idle(b.page, w);
  console.log(`the computer's reply, hidden and frozen on the way, took ${Date.now() - started} ms`);
  await shows(b.page, "pause-noangle", 4, "hidden and frozen mid-game, the game goes on to the desktop's screen");
  await b.page.evaluate(() => {
    const c = document.getElementById("screen");
    c.getContext("2d").clearRect(0, 0, c.width, c.height);
    c.dispatchEvent(new Event("contextrestored"));
  });
  w = await idle(b.page, w);
  await shows(b.page, "pause-noangle", 4, "a canvas restored blank is painted whole again");
});

// F11 and Alt+Enter ask for full screen on the canvas, and again leave it; the game never
// sees them.
await inBrowser({}, async (b) => {
  await b.page.goto(b.url + "?lang=ja");
  await idle(b.page);
  const fullScreen = () => b.page.evaluate(() => (document.fullscreenElement ? document.fullscreenElement.id : ""));
  const until = (id) => b.page.waitForFunction((want) => (document.fullscreenElement ? document.fullscreenElement.id : "") === want, { timeout: 5000 }, id);
  for (const [name, keys] of [["F11", ["F11"]], ["Alt+Enter", ["Alt", "Enter"]]]) {
    const press = async () => {
      for (const k of keys) await b.page.keyboard.down(k);
      for (const k of [...keys].reverse()) await b.page.keyboard.up(k);
    };
    await press();
    await until("screen").catch(() => {});
    check((await fullScreen()) === "screen", `${name} puts the canvas in full screen`);
    await press();
    await until("").catch(() => {});
    check((await fullScreen()) === "", `${name} again leaves full screen`);
  }
  await idle(b.page, 0);
  await shows(b.page, "rules-title", 0, "the full-screen keys never reach the game");
});

// On a touch screen, the full-screen control: in the black beside the picture (below it on
// a tall screen, right of it on a wide one), never over it, and a tap on it asks for full
// screen; where there is no room for it beside the picture, none.
await inBrowser({ touch: true }, async (b) => {
  for (const [width, height, room] of [[390, 844, true], [844, 390, true], [640, 432, false], [680, 440, false]]) {
    await b.page.setViewport({ width, height, hasTouch: true });
    await b.page.goto(b.url + "?lang=ja");
    await idle(b.page);
    await sleep(100);
    const seen = await b.page.evaluate(() => {
      const c = document.getElementById("screen"), control = document.getElementById("fullscreen");
      const canvasRect = c.getBoundingClientRect(), k = canvasRect.width / c.width;
      const [x, y, w, h] = Module.tessaroPage.state.picture;
      const r = control.getBoundingClientRect();
      return { shown: !control.hidden, picture: [x * k, y * k, (x + w) * k, (y + h) * k], control: [r.left, r.top, r.right, r.bottom] };
    });
    const where = `${width} x ${height}`;
    if (!room) {
      check(!seen.shown, `${where}: no room beside the picture, no control`);
      continue;
    }
    const [l, t, r, bo] = seen.control, [pl, pt, pr, pb] = seen.picture;
    const apart = r <= pl || l >= pr || bo <= pt || t >= pb;
    check(seen.shown && apart && l >= 0 && t >= 0 && r <= width && bo <= height,
      `${where}: the control lies beside the picture, in the window (${seen.control.map(Math.round)} against ${seen.picture.map(Math.round)})`);
    await b.page.touchscreen.tap((l + r) / 2, (t + bo) / 2);
    await b.page.waitForFunction(() => document.fullscreenElement && document.getElementById("fullscreen").hidden, { timeout: 5000 }).catch(() => {});
    const full = await b.page.evaluate(() => [document.fullscreenElement && document.fullscreenElement.id, document.getElementById("fullscreen").hidden]);
    check(full[0] === "screen" && full[1], `${where}: a tap on the control puts the canvas in full screen, and the control goes (${full})`);
    await b.page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  }
});

// F1 held down opens the rules once; Esc closes them and the title is as it was. The page
// resized to 1 x 1 pixel and back shows the same screen.
await inBrowser({}, async (b) => {
  await b.page.goto(b.url + "?lang=ja");
  let w = await idle(b.page);
  await b.page.keyboard.down("F1");
  for (let i = 0; i < 20; i++) await b.page.keyboard.down("F1");  // the key's repeats
  await b.page.keyboard.up("F1");
  w = await idle(b.page, w);
  await sleep(100);
  await shows(b.page, "rules-title", 1, "F1 held down opens the rules' first page, once");
  await b.page.keyboard.press("Escape");
  w = await idle(b.page, w);
  await shows(b.page, "rules-title", 2, "Esc closes the rules");
  await b.page.setViewport({ width: 1, height: 1 });
  await sleep(200);
  await b.page.setViewport({ width: 640, height: 432 });
  await sleep(200);
  await idle(b.page, 0);
  await shows(b.page, "rules-title", 2, "resized to 1 x 1 and back, the screen is whole");
});

// A bad address: unknown and repeated parameters and a ?lang= of 10 kB are ignored with a
// line each on the console; ?game= still starts its game.
{
  const b = await openBrowser(pageDir);
  const warnings = [];
  b.page.on("console", (m) => ["warn", "warning"].includes(m.type()) && warnings.push(m.text()));
  try {
    await withHooks(b.page, { seed: 12345 });
    await b.page.goto(`${b.url}?lang=${"x".repeat(10240)}&game=noangle&game=hex&colour=red`);
    await idle(b.page);
    await shows(b.page, "en-first-noangle", 1, "a bad address still starts ?game='s game, in the browser's language");
    const lines = warnings.filter((t) => t.startsWith("tessaro: ignoring"));
    check(lines.length === 3 && lines.every((t) => t.length < 200), `one short console line per bad parameter (${lines.length})`);
  } finally {
    failures.push(...b.errors);
    await b.close();
  }
}

// Offline: once loaded, the service worker serves the page with the network cut, for any
// query, in a new tab too; with its cache deleted, the page still loads from the network.
await inBrowser({}, async (b) => {
  await b.page.goto(b.url + "?lang=ja");
  await idle(b.page);
  const started = Date.now();
  await b.page.waitForFunction(() => navigator.serviceWorker.controller || navigator.serviceWorker.ready.then(() => 1), { timeout: 10000 });
  await b.page.evaluate(() => navigator.serviceWorker.ready);
  console.log(`the service worker was ready ${Date.now() - started} ms after the title`);
  await b.page.evaluate(async () => { for (const n of await caches.keys()) await caches.delete(n); });
  await b.page.reload();
  await idle(b.page);
  await shows(b.page, "rules-title", 0, "with the cache deleted the page loads from the network");
  await b.page.reload();
  await b.page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(500);
  await b.stopServer();
  await b.page.setOfflineMode(true);
  await b.page.reload();
  await idle(b.page);
  await shows(b.page, "rules-title", 0, "offline, the reloaded page shows the title");
  const tab = await b.browser.newPage();
  b.watch(tab);
  await tab.setOfflineMode(true);
  await withHooks(tab, { seed: 12345 });
  await tab.goto(`${b.url}?game=noangle&lang=en`);
  await idle(tab);
  await shows(tab, "en-first-noangle", 1, "offline, a new tab with ?game=noangle&lang=en shows the game");
  check((await tab.title()) === "Tessaro — F1: rules", "the tab's title says where the rules are, in English");
  check((await b.page.title()) === "Tessaro — F1：ルール", "and in Japanese");
});

// The exit box: one line that Tessaro has ended and a box to start again, which does.
await inBrowser({}, async (b) => {
  await b.page.goto(b.url + "?lang=ja");
  let w = await idle(b.page);
  await b.page.mouse.click(450, 354);
  w = await idle(b.page, w);
  const ended = await b.page.evaluate(() => {
    const d = document.getElementById("screen").getContext("2d").getImageData(0, 0, 640, 432).data;
    const at = (x, y) => Array.from(d.slice(4 * (y * 640 + x), 4 * (y * 640 + x) + 3)).join(",");
    let ink = 0;
    for (let y = 170; y < 188; y++) for (let x = 236; x < 404; x++) if (at(x, y) === "255,255,255") ink++;
    return { ink, box: at(236, 230), inside: at(300, 215) };
  });
  check(ended.ink > 100 && ended.box === "255,255,255" && ended.inside === "128,128,128", "the exit box ends on a line and a box to start again");
  await Promise.all([b.page.waitForNavigation(), b.page.mouse.click(320, 230)]);
  await idle(b.page);
  await shows(b.page, "rules-title", 0, "the box starts Tessaro again at its title");
});

console.log(`page: ${failures.length} failed`);
if (failures.length) {
  console.log(failures.join("\n"));
  process.exit(1);
}
