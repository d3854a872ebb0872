// The page against the desktop, pixel for pixel: for a scenario the desktop recorded
// headless (tests/web/reference.cpp), the page is loaded with the same seed, given the same
// input at the same waits, each only once the program waits for it, as a person would, and
// its canvas (640 x 432 at 1x) is compared with the desktop's screen at every wait.
//   node pixels.test.mjs PAGE_DIR REFERENCE_DIR SCENARIO...
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { openBrowser, withHooks, idle, canvasHash, canvasPixels } from "./browser.mjs";
import { readPng } from "./png.mjs";

const [pageDir, referenceDir, ...names] = process.argv.slice(2);
const output = process.env.TESSARO_TEST_OUTPUT || "/tmp/tessaro-test-output";

async function give(page, input) {
  if (input.press) await page.mouse.click(input.press[0], input.press[1]);
  else if (input.key) await page.keyboard.press(input.key);
}

let frames = 0, differing = 0, failures = [];
for (const name of names) {
  const reference = JSON.parse(readFileSync(join(referenceDir, name, "steps.json"), "utf8"));
  const b = await openBrowser(pageDir);
  try {
    await withHooks(b.page, { seed: reference.seed, timeScale: 0 });
    await b.page.goto(b.url + reference.query);
    let waits = 0;
    for (const [i, step] of reference.steps.entries()) {
      waits = await idle(b.page, waits);
      const seen = await canvasHash(b.page);
      frames++;
      if (seen.width !== 640 || seen.height !== 432 || seen.hash !== step.hash) {
        const want = readPng(join(referenceDir, name, String(i).padStart(4, "0") + ".png"));
        const got = await canvasPixels(b.page);
        let count = 0;
        for (let p = 0; p < want.rgb.length; p += 3)
          if (got.rgb[p] !== want.rgb[p] || got.rgb[p + 1] !== want.rgb[p + 1] || got.rgb[p + 2] !== want.rgb[p + 2]) count++;
        differing += count;
        mkdirSync(join(output, "web"), { recursive: true });
        const shot = join(output, "web", `${name}-${i}.png`);
        await b.page.screenshot({ path: shot });
        failures.push(`${name}: wait ${i}: ${count} pixels differ from the desktop's (the page's screen: ${shot})`);
        break;
      }
      if (step.input) await give(b.page, step.input);
    }
    failures.push(...b.errors.map((e) => `${name}: ${e}`));
  } finally {
    await b.close();
  }
}
console.log(`pixels: ${frames} screens of ${names.join(", ")} compared with the desktop's: ${differing} differing pixels`);
if (failures.length) {
  console.log(failures.join("\n"));
  process.exit(1);
}
