// The page's figures (printed, not asserted): what the browser downloads, gzip-compressed;
// the time from navigation to the title waiting for a click (median of 10) against the
// desktop's start-up measured in the same run (tools/startup_time.py); the renderer's CPU
// while the title waits, over 10 s; and a move's frames in the page at 1x.
//   node bench/web_bench.mjs build/page build/tessaro
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { openBrowser, withHooks, idle } from "../tests/web/browser.mjs";

const [pageDir, desktop] = process.argv.slice(2);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

let total = 0;
for (const f of readdirSync(pageDir)) {
  const gz = gzipSync(readFileSync(join(pageDir, f)), { level: 9 }).length;
  total += gz;
  console.log(`size: ${f} ${(gz / 1024).toFixed(1)} KB gzip-compressed`);
}
console.log(`size: everything the browser downloads, ${(total / 1024).toFixed(1)} KB gzip-compressed`);

const b = await openBrowser(pageDir);
try {
  const starts = [];
  for (let i = 0; i < 11; i++) {
    await b.page.goto(b.url + "?lang=ja");
    await idle(b.page);
    if (i) starts.push(await b.page.evaluate(() => Module.tessaroPage.state.firstWait));  // the first warms the cache
  }
  const page = median(starts);
  console.log(`start: navigation to the title waiting, median of 10: ${page.toFixed(1)} ms (${starts.map((t) => t.toFixed(0)).join(" ")})`);
  if (desktop) {
    const out = execFileSync("/usr/bin/python3", [new URL("../tools/startup_time.py", import.meta.url).pathname, desktop, "10"], { encoding: "utf8" });
    const m = out.match(/tessaro[^\n]*?median[^\d]*([\d.]+)/i) || out.match(/([\d.]+) ms/);
    console.log(out.trim().split("\n").map((l) => `start: desktop: ${l}`).join("\n"));
    if (m) console.log(`start: the page / the desktop: ${(page / Number(m[1])).toFixed(2)}`);
  }

  const cdp = await b.browser.target().createCDPSession();
  const renderer = async () => (await cdp.send("SystemInfo.getProcessInfo")).processInfo
    .filter((p) => p.type === "renderer").reduce((s, p) => s + p.cpuTime, 0);
  await b.page.goto(b.url + "?lang=ja");
  await idle(b.page);
  await new Promise((r) => setTimeout(r, 1000));
  const before = await renderer();
  await new Promise((r) => setTimeout(r, 10000));
  const used = (await renderer()) - before;
  console.log(`idle: the renderer's CPU while the title waits, over 10 s: ${((used / 10) * 100).toFixed(3)} % of a core`);

  // A move: No-Angle War between two people, BLUE's first stone and its flips.
  await withHooks(b.page, { seed: 12345 });
  await b.page.goto(b.url + "?lang=ja&game=noangle");
  let w = await idle(b.page);
  for (const [x, y] of [[300, 250], [260, 198]]) (await b.page.mouse.click(x, y)), (w = await idle(b.page, w));
  const moves = [];
  for (const [x, y] of [[216, 171], [248, 171], [184, 243], [216, 279]]) {
    await b.page.evaluate(() => (Module.tessaroPage.state.frames = []));
    await b.page.mouse.click(x, y);
    w = await idle(b.page, w);
    moves.push(...(await b.page.evaluate(() => Module.tessaroPage.state.frames)));
  }
  console.log(`frames: a move's frames in the page at 1x (compose, scale, put on the canvas), median of ${moves.length}: ${(median(moves) * 1000).toFixed(0)} µs`);
} finally {
  await b.close();
}
