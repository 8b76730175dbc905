// The web build's size and start-up, measured (never asserted):
//   node bench/web_figures.mjs [build-web/site] [--runs 7]
// Prints the bytes of every file the page loads, raw and as its .gz and .br copies, and the time
// from navigation to the first drawn frame in headless Chromium on loopback (a fresh browser
// context each run, so nothing is cached), on a phone (390 x 844 at pixel ratio 3) and at
// pixel ratio 1. Goals: at most 600 KB gzipped in all, the first frame within 300 ms.
// Then a slow phone: Chromium's CPU slowed four times, the first frame (goal: within 400 ms)
// and the game's ticks (emscripten's main-loop time) over the splash and the lobby's first ten
// seconds, the ticks in which a scene loads reported apart (goal: no other tick above 8 ms).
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

// Every tick of the main loop, timed by emscripten's hooks around it, with the scene it ended
// in. The hooks go onto the module object as the page hands it over.
const timeTicks = () => {
  const ticks = (window.mossgateTicks = []);
  let module;
  Object.defineProperty(window, "mossgate", {
    configurable: true,
    get: () => module,
    set: (m) => {
      module = m;
      let start = 0;
      m.preMainLoop = () => {
        start = performance.now();
      };
      m.postMainLoop = () => {
        const end = performance.now();
        ticks.push({ end, ms: end - start, scene: m.probe ? m.probe("").scene : "" });
      };
    },
  });
};
const SLOWDOWN = 4;
const LOBBY_SECONDS = 10;
const percentile = (list, p) => [...list].sort((a, b) => a - b)[Math.min(list.length - 1, Math.floor(list.length * p))];
const slow = { first: [], splash: [], splashP95: [], lobby: [], lobbyP95: [], loads: [] };
for (let run = 0; run < Math.min(runs, 3); ++run) {
  const game = await openGame(browser, served.url, {}, PHONE);
  await game.page.addInitScript(timeTicks);
  await game.cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });
  await game.page.goto(served.url);
  await waitForFirstFrame(game.page);
  slow.first.push(await game.page.evaluate(() => window.mossgateFirstFrame));
  const ticks = await game.page.evaluate(
    (seconds) =>
      new Promise((resolve) => {
        const check = () => {
          const all = window.mossgateTicks;
          const lobby = all.find((t) => t.scene === "Lobby");
          if (lobby && all.at(-1).end - lobby.end >= seconds * 1000) resolve(all);
          else setTimeout(check, 200);
        };
        check();
      }),
    LOBBY_SECONDS,
  );
  await game.context.close();
  // A tick that ends in another scene than the one before is the one that loaded it.
  const isLoad = (t, i) => i === 0 || t.scene !== ticks[i - 1].scene;
  const lobbyStart = ticks.find((t) => t.scene === "Lobby").end;
  const within = (t) => t.scene === "Lobby" && t.end - lobbyStart <= LOBBY_SECONDS * 1000;
  const splash = ticks.filter((t, i) => !isLoad(t, i) && t.scene === "Splash").map((t) => t.ms);
  const lobby = ticks.filter((t, i) => !isLoad(t, i) && within(t)).map((t) => t.ms);
  slow.splash.push(Math.max(...splash));
  slow.splashP95.push(percentile(splash, 0.95));
  slow.lobby.push(Math.max(...lobby));
  slow.lobbyP95.push(percentile(lobby, 0.95));
  slow.loads.push(ticks.filter(isLoad).map((t) => `${t.scene} ${t.ms.toFixed(1)}`).join(", "));
}
const ms = (list) => figures(list).replace(/ ms$/, "") + " ms";
console.log(`CPU slowed ${SLOWDOWN}x, phone, ratio 3, ${slow.first.length} runs:`);
console.log(`  first frame after navigation: ${ms(slow.first)}   (goal: <= 400 ms)`);
console.log(`  slowest splash tick: ${ms(slow.splash)}; p95 ${ms(slow.splashP95)}`);
console.log(`  slowest tick in the lobby's first ${LOBBY_SECONDS} s: ${ms(slow.lobby)}; p95 ${ms(slow.lobbyP95)}   (goal: <= 8 ms)`);
console.log(`  scene-load ticks (ms): ${slow.loads.join(" | ")}`);
await browser.close();
served.close();
