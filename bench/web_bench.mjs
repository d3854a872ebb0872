// The page's figures (printed, not asserted): what the browser downloads, gzip-compressed;
// the time from navigation to the title waiting for a click (median of 10) against the
// desktop's start-up measured in the same run (tools/startup_time.py); the renderer's CPU
// while the title waits, over 10 s; a frame's cost in the page (bench/web_present.cpp: a
// whole new screen, a stone, a move, a move with the whole canvas marked, at 1x and 3x)
// against the same frames through the desktop's window (bench_present, in an Xvfb of its
// own) in the same run; and the frames of a whole No-Angle War game in the page.
//   node bench/web_bench.mjs BUILD_DIR      (the desktop build: BUILD_DIR/page, BUILD_DIR/tessaro, ...)
import { execFileSync, spawn } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { openBrowser, withHooks, idle } from "../tests/web/browser.mjs";

const build = resolve(process.argv[2] || "build");
const pageDir = join(build, "page"), benchDir = join(build, "web-build", "bench-page");
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const range = (xs) => `${Math.min(...xs).toFixed(1)}–${Math.max(...xs).toFixed(1)}`;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let total = 0;
for (const f of readdirSync(pageDir)) {
  const gz = gzipSync(readFileSync(join(pageDir, f)), { level: 9 }).length;
  total += gz;
  console.log(`size: ${f} ${(gz / 1024).toFixed(1)} KB gzip-compressed`);
}
console.log(`size: everything the browser downloads, ${(total / 1024).toFixed(1)} KB gzip-compressed`);

{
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
    const desktop = join(build, "tessaro");
    if (existsSync(desktop)) {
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
    await sleep(1000);
    const before = await renderer();
    await sleep(10000);
    const used = (await renderer()) - before;
    console.log(`idle: the renderer's CPU while the title waits, over 10 s: ${((used / 10) * 100).toFixed(3)} % of a core`);

    // Whole games, computers against computers, with their pauses at once: every frame from
    // the choice of players to the replay question, from the program's present to the
    // canvas put; the first game warms the browser's compiled code up and is not counted.
    await withHooks(b.page, { seed: 12345, timeScale: 0 });
    await b.page.goto(b.url + "?lang=ja&game=noangle");
    let w = await idle(b.page);
    const games = [];
    for (let g = 0; g < 5; g++) {
      await b.page.evaluate(() => Object.assign(Module.tessaroPage.state, { frames: 0, frameTime: 0 }));
      await b.page.mouse.click(300, 300);  // computers against computers
      w = await idle(b.page, w);
      const s = await b.page.evaluate(() => Module.tessaroPage.state);
      if (g) games.push((s.frameTime / s.frames) * 1000);
      await b.page.mouse.click(514, 229);  // replay: yes
      w = await idle(b.page, w);
    }
    console.log(`frames: whole No-Angle War games in the page at 1x, computers against computers, a frame on average: ` +
      `${median(games).toFixed(1)} µs (games ${range(games)})`);
  } finally {
    await b.close();
  }
}

// The same frames in the page and through the desktop's window.
const page = {};
for (const scale of [1, 3]) {
  const b = await openBrowser(benchDir, { deviceScale: scale });
  try {
    await b.page.goto(b.url);
    await b.page.waitForFunction(() => window.presentBench && window.presentBench.done, { timeout: 120000, polling: 100 });
    for (const r of await b.page.evaluate(() => window.presentBench.results)) (page[`${r.name} ${scale}`] ||= []).push(r.microseconds);
  } finally {
    await b.close();
  }
}
const desktop = {};
const presentBench = join(build, "bench", "bench_present");
if (existsSync(presentBench)) {
  // An X server of its own, on a free display.
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "3840x2160x24", "-nolisten", "tcp"], { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  try {
    const display = await new Promise((resolve, reject) => {
      xvfb.stdio[3].once("data", (d) => resolve(`:${String(d).trim()}`));
      xvfb.once("exit", () => reject(new Error("Xvfb did not start")));
    });
    const out = execFileSync(presentBench, ["--benchmark_filter=Window_.*/(640/432|1920/1296)", "--benchmark_repetitions=5",
      "--benchmark_report_aggregates_only=true", "--benchmark_format=json"], { encoding: "utf8", env: { ...process.env, DISPLAY: display } });
    const names = { whole: "whole", one_cell: "one cell", move: "move", move_marked_whole: "move marked whole" };
    for (const r of JSON.parse(out).benchmarks.filter((r) => r.aggregate_name === "median")) {
      const m = r.run_name.match(/Window_(\w+)\/(\d+)\//);
      if (m) desktop[`${names[m[1]]} ${m[2] === "640" ? 1 : 3}`] = r.real_time;
    }
  } finally {
    xvfb.kill();
  }
}
for (const [key, xs] of Object.entries(page)) {
  const [what, scale] = [key.slice(0, key.lastIndexOf(" ")), key.slice(key.lastIndexOf(" ") + 1)];
  const there = desktop[key];
  console.log(`frames: ${what} at ${scale}x: the page ${median(xs).toFixed(1)} µs (blocks ${range(xs)})` +
    (there ? `, the desktop's window ${there.toFixed(1)} µs: ratio ${(median(xs) / there).toFixed(2)}` : ""));
}
