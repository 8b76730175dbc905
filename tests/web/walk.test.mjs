// The web build played in Chromium on a phone, through touch events only.
//   node --test tests/web/   (the site from scripts/build-web; screenshots to test-artifacts/web)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import {
  PHONE, gameSeconds, launch, line, openGame, probe, shoot, startReportServer, startSite, swipe, touchPaths,
  until, waitForFirstFrame,
} from "./browser.mjs";

const SITE = resolve(process.env.MOSSGATE_SITE || "build-web/site");
const ARTIFACTS = resolve(process.env.MOSSGATE_ARTIFACTS || "test-artifacts/web");
const PREFERENCES_KEY = "mossgate.preferences";

let site;
let reports;
let browser;

before(async () => {
  if (!existsSync(resolve(SITE, "index.html"))) throw new Error(`${SITE} has no page: run scripts/build-web first`);
  site = await startSite(SITE);
  reports = await startReportServer();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  site?.close();
  reports?.close();
});

async function preferences(page) {
  return page.evaluate((key) => JSON.parse(localStorage.getItem(key) || "{}"), PREFERENCES_KEY);
}

const yawOf = (state, name) => (((state.objects[name]?.yaw ?? 0) % 360) + 360) % 360;
const near = (a, b) => Math.abs(a - b) < 1 || Math.abs(Math.abs(a - b) - 360) < 1;

test("a phone plays level 1: the tutorial swipe, the piece to its cell, a reload, a pinch", async () => {
  const game = await openGame(browser, site.url, { "activity.url": reports.url });
  const { page, cdp } = game;
  await page.goto(site.url);
  await waitForFirstFrame(page);
  const start = await until(page, ["Cross1", "World", "TutorialSwipe"],
    (s) => s.objects.Cross1?.at && s.objects.TutorialSwipe, "level 1 with its swipe hint");
  await gameSeconds(page, 1.5);  // the fade from black is over
  await shoot(page, ARTIFACTS, "01-level-1");

  // A quick swipe to the right on empty space above the board turns it.
  const yaw = yawOf(start, "World");
  await swipe(cdp, [100, 230], [330, 230]);
  const turned = await until(page, ["World", "TutorialPath"],
    (s) => !near(yawOf(s, "World"), yaw) && s.objects.TutorialPath?.at, "the board to turn");
  await gameSeconds(page, 1);
  await shoot(page, ARTIFACTS, "02-board-turned");

  // The piece dragged to the cell the tutorial shows.
  const piece = (await probe(page, ["Cross1"])).objects.Cross1.at;
  const cell = turned.objects.TutorialPath.at;
  await touchPaths(cdp, [line(piece, cell, 12)]);
  await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key) || "{}").key_tutorial_done === 1,
    PREFERENCES_KEY, { timeout: 120000 });
  const placed = (await probe(page, ["Cross1"])).objects.Cross1.at;
  assert.ok(Math.hypot(placed[0] - cell[0], placed[1] - cell[1]) < 20, `piece at ${placed}, cell at ${cell}`);
  await gameSeconds(page, 1);
  await shoot(page, ARTIFACTS, "03-piece-placed");

  // A reload keeps what was saved: no tutorial this time.
  await page.reload();
  await waitForFirstFrame(page);
  const again = await until(page, ["Cross1", "TutorialSwipe"], (s) => s.objects.Cross1?.at, "level 1 again");
  assert.equal(again.objects.TutorialSwipe, null, "the tutorial stays done after a reload");
  assert.equal((await preferences(page)).key_tutorial_done, 1);
  await gameSeconds(page, 1);

  // Two fingers spreading over the board zoom in.
  const size = (await probe(page)).cameraSize;
  await touchPaths(cdp, [line([175, 560], [105, 560], 12), line([215, 560], [285, 560], 12)]);
  await until(page, [], (s) => s.cameraSize < size - 0.1, "the pinch to zoom in");
  await gameSeconds(page, 0.5);
  await shoot(page, ARTIFACTS, "04-pinched");

  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("a landscape window keeps the portrait layout in a centred frame; a press beside it does nothing", async () => {
  const game = await openGame(browser, site.url, {}, { viewport: { width: 900, height: 500 }, hasTouch: true });
  const { page, cdp } = game;
  await page.goto(site.url);
  await waitForFirstFrame(page);
  const state = await until(page, ["ButtonPause", "Cross1"], (s) => s.objects.Cross1?.at, "the level");
  // The frame is 375 CSS px wide (3:4 of the height), from x = 262.5.
  for (const name of ["ButtonPause", "Cross1"]) {
    const [x] = state.objects[name].at;
    assert.ok(x > 262 && x < 638, `${name} at x = ${x} lies inside the frame`);
  }
  await gameSeconds(page, 1);
  await shoot(page, ARTIFACTS, "05-landscape");
  const before = await probe(page, ["World"]);
  await swipe(cdp, [30, 250], [240, 250]);  // in the left band
  await gameSeconds(page, 1.5);
  assert.ok(near(yawOf(await probe(page, ["World"]), "World"), yawOf(before, "World")), "the band is not the board");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("a hidden tab stops the game's clock until it comes back", async () => {
  const game = await openGame(browser, site.url, {});
  const { page } = game;
  await page.goto(site.url);
  await waitForFirstFrame(page);
  await gameSeconds(page, 0.5);
  const setHidden = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  await setHidden(true);
  const hiddenAt = (await probe(page)).time;
  await page.waitForTimeout(1000);
  assert.equal((await probe(page)).time, hiddenAt, "no game time passes while hidden");
  await setHidden(false);
  await gameSeconds(page, 0.3);
  const back = (await probe(page)).time;
  assert.ok(back - hiddenAt < 1, `the time away is not game time (${back - hiddenAt} s)`);
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("a browser without WebGL 2 gets a plain message", async () => {
  const game = await openGame(browser, site.url, {}, PHONE);
  const { page } = game;
  await page.addInitScript(() => {
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : original.call(this, kind, ...rest);
    };
  });
  await page.goto(site.url);
  const message = page.locator("#message");
  await message.waitFor({ state: "visible" });
  assert.match(await message.textContent(), /WebGL 2/);
  assert.equal(await page.evaluate(() => window.mossgate), undefined, "the module is never started");
  await game.context.close();
});
