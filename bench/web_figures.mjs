// The web build's size and start-up, measured (never asserted):
//   node bench/web_figures.mjs [build-web/site] [--runs 7]
// Prints the bytes of every file the page loads, raw and as its .gz and .br copies, and the time
// from navigation to the first drawn frame in headless Chromium on loopback (a fresh browser
// context each run, so nothing is cached), on a phone (390 x 844 at pixel ratio 3) and at
// pixel ratio 1. Goals: at most 600 KB gzipped in all, the first frame within 300 ms.
import { readdirSync, statSync } from "node:fs";
import { join, resolve } from "node:path";
import { PHONE, launch, openGame, startSite, waitForFirstFrame } from "../tests/web/browser.mjs";

const args = process.argv.slice(2);
const runsAt = args.indexOf("--runs");
const runs = runsAt >= 0 ? Number(args[runsAt + 1]) : 7;
const site = resolve(args.find((a, i) => !a.startsWith("--") && i !== runsAt + 1) || "build-web/site");

const LOADED = ["index.html", "mossgate.js", "mossgate.wasm", "settings.json"];
const size = (file) => {
  try {
    return statSync(join(site, file)).size;
  } catch {
    return NaN;
  }
};
const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8);

console.log(`site ${site}: ${readdirSync(site).length} files`);
console.log("file              raw KB   gzip KB  brotli KB");
const total = { raw: 0, gz: 0, br: 0 };
for (const file of LOADED) {
  const row = { raw: size(file), gz: size(`${file}.gz`), br: size(`${file}.br`) };
  for (const key of Object.keys(total)) total[key] += row[key];
  console.log(`${file.padEnd(16)}${kb(row.raw)}  ${kb(row.gz)}  ${kb(row.br)}`);
}
console.log(`${"all".padEnd(16)}${kb(total.raw)}  ${kb(total.gz)}  ${kb(total.br)}   (goal: gzip <= 600 KB)`);

const served = await startSite(site);
const browser = await launch();
const figures = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  return `min ${sorted[0].toFixed(0)}  median ${sorted[sorted.length >> 1].toFixed(0)}  max ${sorted.at(-1).toFixed(0)} ms`;
};
for (const [name, context] of [["phone, ratio 3", PHONE], ["phone, ratio 1", { ...PHONE, deviceScaleFactor: 1 }]]) {
  const times = [];
  const gaps = [];
  for (let run = 0; run < runs; ++run) {
    const game = await openGame(browser, served.url, {}, context);
    await game.page.goto(served.url);
    await waitForFirstFrame(game.page);
    times.push(await game.page.evaluate(() => window.mossgateFirstFrame));
    // The longest wait between two animation frames over the next two seconds, while the
    // splash runs (and the sounds are made).
    gaps.push(await game.page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      let last = start;
      let longest = 0;
      const frame = (now) => {
        longest = Math.max(longest, now - last);
        last = now;
        if (now - start < 2000) requestAnimationFrame(frame);
        else resolve(longest);
      };
      requestAnimationFrame(frame);
    })));
    await game.context.close();
  }
  console.log(`first frame after navigation, ${name}, ${runs} runs: ${figures(times)}   (goal: <= 300 ms)`);
  console.log(`  longest frame in the two seconds after it: ${figures(gaps)}`);
}
await browser.close();
served.close();
