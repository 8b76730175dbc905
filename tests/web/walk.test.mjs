// The web build played in Chromium: on a phone through touch events, on a desktop with the
// keyboard alone.
//   node --test tests/web/   (the site from scripts/build-web; screenshots to test-artifacts/web)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  ARTIFACTS, PHONE, gameSeconds, line, openGame, probe, servedGame, shoot, startReportServer, swipe, tap, touchPaths,
  until, waitForFirstFrame
} from "./browser.mjs";

const PREFERENCES_PREFIX = "mossgate/";  // one item per key, holding the value's JSON
const LEGACY_PREFERENCES_KEY = "mossgate.preferences";  // the whole store, as older builds kept it

const served = servedGame();
let reports;

before(async () => {
  reports = await startReportServer();
});

after(() => reports?.close());

async function preferences(page) {
  return page.evaluate((prefix) => {
    const store = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const name = localStorage.key(i);
      if (name.startsWith(prefix)) store[name.slice(prefix.length)] = JSON.parse(localStorage.getItem(name));
    }
    return store;
  }, PREFERENCES_PREFIX);
}

async function storedAs(page, key, value) {
  await page.waitForFunction(([name, item]) => localStorage.getItem(name) === item,
    [PREFERENCES_PREFIX + key, JSON.stringify(value)], { timeout: 120000 });
}

const yawOf = (state, name) => (((state.objects[name]?.yaw ?? 0) % 360) + 360) % 360;
const near = (a, b) => Math.abs(a - b) < 1 || Math.abs(Math.abs(a - b) - 360) < 1;

const sceneIs = (name) => (s) => s.scene === name;

// The reports that reached the service, as parsed JSON, after checking how they were sent.
function reportBodies() {
  return reports.reports.map((r) => {
    assert.equal(r.method, "POST");
    assert.equal(r.path, "/api/v1/app_activities");
    assert.equal(r.type, "application/json");
    assert.doesNotMatch(r.body, /\s/, "compact JSON");
    return JSON.parse(r.body);
  });
}

test("a phone plays the game: splash, lobby, selector, level 1 with its tutorial, the win, level 2 open, a reload, a pinch", async () => {
  const game = await openGame(served.browser, served.site.url, { "activity.url": reports.url });
  const { page, cdp } = game;
  await page.goto(served.site.url);
  await waitForFirstFrame(page);

  await until(page, [], sceneIs("Splash"), "the splash");
  await gameSeconds(page, 1.5);
  await shoot(page, ARTIFACTS, "01-splash");
  await until(page, [], sceneIs("Lobby"), "the lobby after the splash");
  await gameSeconds(page, 1.5);
  await shoot(page, ARTIFACTS, "02-lobby");

  // A tap outside the lobby's controls opens the level selector; its touch end lets sound play.
  assert.equal(await page.evaluate(() => window.mossgate.mossgateAudio.context), null, "no sound before a gesture");
  await tap(cdp, [195, 560]);
  await until(page, [], sceneIs("LevelSelector"), "the level selector");
  // The mixer's blocks are queued ahead of the play position from then on.
  await page.waitForFunction(() => {
    const audio = window.mossgate.mossgateAudio;
    return audio.context?.state === "running" && audio.next > audio.context.currentTime;
  });
  await gameSeconds(page, 1.5);
  await shoot(page, ARTIFACTS, "03-selector");

  const selector = await until(page, ["Level1"], (s) => s.objects.Level1?.at, "the block of level 1");
  await tap(cdp, selector.objects.Level1.at);
  const start = await until(page, ["Cross1", "World", "TutorialSwipe", "TextLevel"],
    (s) => s.scene === "Level" && s.objects.Cross1?.at && s.objects.TutorialSwipe, "level 1 with its swipe hint");
  assert.equal(start.objects.TextLevel.text, "LV. 1");
  await gameSeconds(page, 1.5);  // the fade from black is over
  await shoot(page, ARTIFACTS, "04-level-1");

  const cell = await solveLevelOne({ page, cdp }, start, async () => {
    await gameSeconds(page, 1);
    await shoot(page, ARTIFACTS, "05-board-turned");
  });
  const placed = (await probe(page, ["Cross1"])).objects.Cross1.at;
  assert.ok(Math.hypot(placed[0] - cell[0], placed[1] - cell[1]) < 20, `piece at ${placed}, cell at ${cell}`);
  await gameSeconds(page, 2.5);
  await shoot(page, ARTIFACTS, "06-celebration");

  // The opening and the won level were reported to the service, with the installation's client id
  // and the level's moves: one board turn, one piece picked up.
  await until(page, [], () => reports.reports.length >= 2, "the opening's and the level's reports");
  const clientId = (await preferences(page)).key_client_id;
  assert.match(clientId, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  const [opening, won] = reportBodies();
  assert.deepEqual(opening,
    { app_id: "co.tidewren.mossgate", client_uuid: clientId, test_mode: false, data: { action: "app_open" } });
  assert.ok(won.data.time_used > 0, `time used ${won.data.time_used}`);
  assert.deepEqual({ ...won, data: { ...won.data, time_used: 0 } }, {
    app_id: "co.tidewren.mossgate", client_uuid: clientId, test_mode: false,
    data: { action: "level_complete", level: 1, time_used: 0, world_rotate_count: 1, path_rotate_count: 0,
      path_pickup_count: 1 },
  });
  assert.equal(reportBodies().length, 2);
  assert.ok(game.lines.some((l) => l.includes('Request Success : {"ok":true}')), "the service's answer is logged");

  // The win panel comes after the celebration; its control leads to the selector, level 2 open.
  const winPanel = await until(page, ["ButtonNextLevel"], (s) => s.objects.ButtonNextLevel?.at, "the win panel");
  await gameSeconds(page, 1);
  await shoot(page, ARTIFACTS, "07-win-panel");
  await tap(cdp, winPanel.objects.ButtonNextLevel.at);
  await until(page, ["Level2"], (s) => s.scene === "LevelSelector" && s.objects.Level2?.at, "the selector again");
  assert.equal((await preferences(page)).max_unlocked_lv, 2);
  await gameSeconds(page, 1.5);
  await shoot(page, ARTIFACTS, "08-selector-level-2-open");

  // A reload keeps the progress: level 2 is still open and plays without the tutorial, and the
  // new opening's report carries the same client id.
  await page.reload();
  await waitForFirstFrame(page);
  await until(page, [], sceneIs("Lobby"), "the lobby after the reload");
  await gameSeconds(page, 1);
  await tap(cdp, [195, 560]);
  const again = await until(page, ["Level2"], (s) => s.scene === "LevelSelector" && s.objects.Level2?.at, "the selector");
  assert.equal((await preferences(page)).max_unlocked_lv, 2);
  await gameSeconds(page, 1);
  await tap(cdp, again.objects.Level2.at);
  const level2 = await until(page, ["TextLevel", "TutorialSwipe"], (s) => s.scene === "Level" && s.objects.TextLevel,
    "level 2");
  assert.equal(level2.objects.TextLevel.text, "LV. 2");
  assert.equal(level2.objects.TutorialSwipe, null, "the tutorial stays done");
  await until(page, [], () => reports.reports.length >= 3, "the second opening's report");
  assert.deepEqual(reportBodies()[2].data, { action: "app_open" });
  assert.equal(reportBodies()[2].client_uuid, clientId, "one client id per installation");
  await gameSeconds(page, 2);

  // Two fingers spreading over the board zoom in.
  const size = (await probe(page)).cameraSize;
  await touchPaths(cdp, [line([175, 420], [105, 420], 12), line([215, 420], [285, 420], 12)]);
  await until(page, [], (s) => s.cameraSize < size - 0.1, "the pinch to zoom in");
  await gameSeconds(page, 0.5);
  await shoot(page, ARTIFACTS, "09-pinched");

  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

// Level 1 as its tutorial shows it, from `start` (the level's first probe): a quick swipe to the
// right on empty space above the board turns it (then `afterTurn` runs), and the piece dragged to
// the cell the tutorial shows joins the road, which wins the level. Returns that cell.
async function solveLevelOne(tab, start, afterTurn = async () => {}) {
  const yaw = yawOf(start, "World");
  await swipe(tab.cdp, [100, 230], [330, 230]);
  const turned = await until(tab.page, ["World", "TutorialPath"],
    (s) => !near(yawOf(s, "World"), yaw) && s.objects.TutorialPath?.at, "the board to turn");
  await afterTurn();
  const piece = (await probe(tab.page, ["Cross1"])).objects.Cross1.at;
  const cell = turned.objects.TutorialPath.at;
  await touchPaths(tab.cdp, [line(piece, cell, 12)]);
  await storedAs(tab.page, "key_tutorial_done", 1);
  return cell;
}

// A tab of the game in `context`, past its splash, in the lobby.
async function lobbyTab(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(served.site.url);
  await waitForFirstFrame(page);
  await until(page, [], sceneIs("Lobby"), "the lobby");
  await gameSeconds(page, 1.5);
  return { page, cdp };
}

async function tapUi(tab, name) {
  await tab.page.bringToFront();
  const state = await until(tab.page, [name], (s) => s.objects[name]?.at, name);
  await tap(tab.cdp, state.objects[name].at);
}

test("two tabs share one store: the old single item becomes one item per key, and neither tab undoes the other's wins, switches or deletions", async () => {
  // The old item is planted from a page of the site that does not run the game.
  const game = await openGame(served.browser, served.site.url, {});
  await game.page.goto(`${served.site.url}settings.json`);
  await game.page.evaluate((key) => localStorage.setItem(key,
    JSON.stringify({ max_unlocked_lv: "x", already_rated: 1, key_client_id: "legacy-id" })), LEGACY_PREFERENCES_KEY);
  await game.page.close();

  // Tab A spreads the old item into items of its own and drops the progress that is no integer.
  const a = await lobbyTab(game.context);
  assert.equal(await a.page.evaluate((key) => localStorage.getItem(key), LEGACY_PREFERENCES_KEY), null);
  assert.deepEqual(await preferences(a.page), { already_rated: 1, key_client_id: "legacy-id" });
  const b = await lobbyTab(game.context);

  // A switches sound off; B, which has not seen that, switches motion to reduced.
  await tapUi(a, "ButtonMenu");
  await tapUi(a, "ButtonSound");
  await storedAs(a.page, "sound_disabled", 1);
  await tapUi(b, "ButtonMenu");
  await tapUi(b, "ButtonMotion");
  await storedAs(b.page, "key_reduce_motion", 1);
  assert.deepEqual(await preferences(b.page),
    { already_rated: 1, key_client_id: "legacy-id", sound_disabled: 1, key_reduce_motion: 1 });

  // B, whose save showed it A's switch, turns sound back on; A, still holding sound off and full
  // motion, saves its own motion switch: B's sound stays on.
  await tapUi(b, "ButtonSound");
  await storedAs(b.page, "sound_disabled", 0);
  await tapUi(a, "ButtonMotion");
  await gameSeconds(a.page, 0.5);
  assert.deepEqual(await preferences(a.page),
    { already_rated: 1, key_client_id: "legacy-id", sound_disabled: 0, key_reduce_motion: 1 });

  // A wins level 1 and moves on; B, which has seen none of it, then switches motion back.
  await tapUi(a, "ButtonMenuClose");
  await tap(a.cdp, [195, 560]);
  const block = await until(a.page, ["Level1"], (s) => s.scene === "LevelSelector" && s.objects.Level1?.at, "A's selector");
  await tap(a.cdp, block.objects.Level1.at);
  const start = await until(a.page, ["Cross1", "World", "TutorialSwipe"],
    (s) => s.scene === "Level" && s.objects.Cross1?.at && s.objects.TutorialSwipe, "level 1 in A");
  await gameSeconds(a.page, 1.5);
  await solveLevelOne(a, start);
  await tapUi(a, "ButtonNextLevel");
  await storedAs(a.page, "max_unlocked_lv", 2);
  await tapUi(b, "ButtonMotion");
  await storedAs(b.page, "key_reduce_motion", 0);
  assert.deepEqual(await preferences(b.page), {
    already_rated: 1, key_client_id: "legacy-id", sound_disabled: 0, key_reduce_motion: 0, max_unlocked_lv: 2,
    key_tutorial_done: 1,
  });
  await game.context.close();
});

test("a browser that keeps no storage for the page says so once, in the lobby", async () => {
  const game = await openGame(served.browser, served.site.url, {});
  await game.context.addInitScript(() => Object.defineProperty(window, "localStorage", {
    get() { throw new DOMException("storage is off for this site", "SecurityError"); },
  }));
  const tab = await lobbyTab(game.context);
  const lobby = await probe(tab.page, ["TextUnkept"]);
  assert.equal(lobby.objects.TextUnkept?.text, "Progress will not be kept on this device");
  await gameSeconds(tab.page, 3);  // the fade from black and the title are done
  await shoot(tab.page, ARTIFACTS, "10-lobby-progress-not-kept");
  await tap(tab.cdp, [195, 560]);
  await until(tab.page, [], sceneIs("LevelSelector"), "the level selector");
  await tapUi(tab, "ButtonHome");
  await until(tab.page, [], sceneIs("Lobby"), "the lobby again");
  assert.equal((await probe(tab.page, ["TextUnkept"])).objects.TextUnkept?.text, undefined, "once a run");
  await game.context.close();
});

test("a tablet on its side keeps the portrait layout in a centred frame; a tap beside it does nothing", async () => {
  const game = await openGame(served.browser, served.site.url, {}, { viewport: { width: 1180, height: 820 }, hasTouch: true });
  const { page, cdp } = game;
  await page.goto(served.site.url);
  await waitForFirstFrame(page);
  const lobby = await until(page, ["ButtonMenu", "TextTitle"], (s) => s.scene === "Lobby" && s.objects.ButtonMenu?.at,
    "the lobby");
  // High enough for controls of 9 mm in the frame: 615 CSS px wide (3:4 of the height), from x = 282.5.
  for (const name of ["ButtonMenu", "TextTitle"]) {
    const [x] = lobby.objects[name].at;
    assert.ok(x > 282 && x < 898, `${name} at x = ${x} lies inside the frame`);
  }
  await gameSeconds(page, 1.5);
  await shoot(page, ARTIFACTS, "10-landscape-lobby");
  await tap(cdp, [60, 300]);  // in the left band
  await gameSeconds(page, 1.5);
  assert.equal((await probe(page)).scene, "Lobby", "the band is not the lobby's");
  await tap(cdp, [590, 500]);
  await until(page, [], sceneIs("LevelSelector"), "the selector after a tap inside the frame");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("a hidden tab stops the game's clock until it comes back", async () => {
  const game = await openGame(served.browser, served.site.url, {});
  const { page } = game;
  await page.goto(served.site.url);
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

test("a lost drawing context comes back mid-level: presses while lost do nothing, then the level is won", async () => {
  const game = await openGame(served.browser, served.site.url, {});
  const { page, cdp } = game;
  await page.goto(served.site.url);
  await waitForFirstFrame(page);
  await until(page, [], sceneIs("Lobby"), "the lobby");
  await gameSeconds(page, 1);
  await tap(cdp, [195, 560]);
  const selector = await until(page, ["Level1"], (s) => s.scene === "LevelSelector" && s.objects.Level1?.at,
    "the selector");
  await gameSeconds(page, 1);
  await tap(cdp, selector.objects.Level1.at);
  const start = await until(page, ["Cross1", "World", "TutorialSwipe"],
    (s) => s.scene === "Level" && s.objects.Cross1?.at && s.objects.TutorialSwipe, "level 1");
  await gameSeconds(page, 1.5);

  const logged = (text) => game.lines.filter((l) => l.includes(text));
  const loseAndRestore = async () => {
    await gameSeconds(page, 1);
    const before = await probe(page, ["Cross1", "World", "TutorialPath"]);
    await page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      window.loseContext = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
      window.loseContext.loseContext();
    });
    await until(page, [], () => logged("WebGL context lost").length === 1, "the loss's line");
    const lostAt = (await probe(page)).time;
    await assert.rejects(shoot(page, ARTIFACTS, "10-context-lost"), /looks blank/, "nothing is drawn while lost");
    // The drag that wins the level, made while the screen is gone, never reaches the game.
    const home = before.objects.Cross1.at;
    await touchPaths(cdp, [line(home, before.objects.TutorialPath.at, 12)]);
    assert.equal((await probe(page)).time, lostAt, "the game holds still while lost");

    await page.evaluate(() => window.loseContext.restoreContext());
    await until(page, [], () => logged("WebGL context restored").length === 1, "the recovery's line");
    await gameSeconds(page, 1);
    const after = await probe(page, ["Cross1", "World"]);
    const moved = Math.hypot(after.objects.Cross1.at[0] - home[0], after.objects.Cross1.at[1] - home[1]);
    assert.ok(moved < 20, `the piece stayed home: at ${after.objects.Cross1.at}, home ${home}`);
    assert.ok(near(yawOf(after, "World"), yawOf(before, "World")), "the board stays as it was turned");
    await shoot(page, ARTIFACTS, "11-context-restored");
  };
  await solveLevelOne({ page, cdp }, start, loseAndRestore);
  await until(page, ["ButtonNextLevel"], (s) => s.objects.ButtonNextLevel?.at, "the win panel");
  await gameSeconds(page, 1);
  await shoot(page, ARTIFACTS, "12-won-after-restore");
  assert.equal(logged("WebGL context").length, 2, "one line for the loss, one for the recovery");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("a browser without WebGL 2 gets a plain message", async () => {
  const game = await openGame(served.browser, served.site.url, {}, PHONE);
  const { page } = game;
  await page.addInitScript(() => {
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : original.call(this, kind, ...rest);
    };
  });
  await page.goto(served.site.url);
  const message = page.locator("#message");
  await message.waitFor({ state: "visible" });
  assert.match(await message.textContent(), /WebGL 2/);
  assert.equal(await page.evaluate(() => window.mossgate), undefined, "the module is never started");
  await game.context.close();
});

// Taps the named control of the interface once it shows.
async function tapControl(page, cdp, name) {
  const state = await until(page, [name], (s) => s.objects[name]?.at, name);
  await tap(cdp, state.objects[name].at);
}

test("the browser's back is the game's back and never leaves the page: a panel closes, a level returns to the lobby", async () => {
  const game = await openGame(served.browser, served.site.url, {});
  const { page, cdp } = game;
  await page.goto(served.site.url);
  await waitForFirstFrame(page);
  await page.evaluate(() => (window.samePage = true));
  await until(page, ["ButtonMenu"], (s) => s.scene === "Lobby" && s.objects.ButtonMenu?.at, "the lobby");
  await gameSeconds(page, 1);

  await tapControl(page, cdp, "ButtonMenu");
  await until(page, ["Menu"], (s) => s.objects.Menu, "the menu");
  await page.goBack();
  await until(page, ["Menu", "ButtonMenu"], (s) => s.objects.Menu === null && s.objects.ButtonMenu, "back to close the menu");

  await tap(cdp, [195, 560]);
  await tapControl(page, cdp, "Level1");
  await until(page, ["TextLevel"], (s) => s.scene === "Level" && s.objects.TextLevel, "level 1");
  await gameSeconds(page, 1);
  await page.goBack();
  await until(page, [], sceneIs("Lobby"), "back from the level to the lobby");

  // Every back is caught, not only the first; Escape on a keyboard is the same back.
  await gameSeconds(page, 1);
  await tapControl(page, cdp, "ButtonMenu");
  await until(page, ["Menu"], (s) => s.objects.Menu, "the menu again");
  await page.keyboard.press("Escape");
  await until(page, ["Menu"], (s) => s.objects.Menu === null, "Escape to close the menu");
  await page.goBack();
  await gameSeconds(page, 0.5);
  assert.equal((await probe(page)).scene, "Lobby");
  assert.equal(await page.evaluate(() => window.samePage), true, "the page was never left or reloaded");
  assert.equal(page.url(), served.site.url);
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

// The arrow that points most nearly from one point of the page to another: the board is a
// diamond on screen, each arrow one of its edges (CSS pixels: y grows downwards).
function arrowToward(from, to) {
  const arrows = [["ArrowUp", 1, -1], ["ArrowRight", 1, 1], ["ArrowDown", -1, 1], ["ArrowLeft", -1, -1]];
  const dx = to[0] - from[0];
  const dy = to[1] - from[1];
  return arrows.reduce((best, a) => (dx * a[1] + dy * a[2] > dx * best[1] + dy * best[2] ? a : best))[0];
}

test("a desktop browser plays level 1 to its win with the keyboard alone, and keeps the game's keys from the page", async () => {
  const game = await openGame(served.browser, served.site.url, {}, { viewport: { width: 900, height: 800 } });
  const { page } = game;
  await page.goto(served.site.url);
  await waitForFirstFrame(page);
  // What the browser would have done with each key, once the game has seen it.
  await page.evaluate(() => {
    window.keptKeys = {};
    window.addEventListener("keydown", (e) => (window.keptKeys[e.key] = e.defaultPrevented));
  });
  await until(page, [], sceneIs("Lobby"), "the lobby");
  await gameSeconds(page, 1);
  await page.keyboard.press("Enter");
  await until(page, [], sceneIs("LevelSelector"), "Enter in the lobby: the level selector");
  await gameSeconds(page, 1);
  await page.keyboard.press("Enter");
  await until(page, ["TutorialSwipe"], (s) => s.scene === "Level" && s.objects.TutorialSwipe, "Enter: level 1, its tutorial");
  await gameSeconds(page, 1.5);

  // The tutorial's swipe step passes with the board-turn key.
  const before = yawOf(await probe(page, ["World"]), "World");
  await page.keyboard.press("ArrowLeft");
  const turned = await until(page, ["World", "TutorialPath"], (s) => s.objects.TutorialPath, "the drag step");
  assert.ok(near(yawOf(turned, "World"), before - 90), "the board turned left");
  await gameSeconds(page, 0.5);
  await shoot(page, ARTIFACTS, "30-keys-level");

  await page.keyboard.press("Tab");
  await until(page, ["Cross1", "ButtonRemovePath"], (s) => s.objects.ButtonRemovePath, "Tab: the cross selected");
  for (let presses = 0; ; ++presses) {
    const s = await probe(page, ["Cross1", "TutorialPath"]);
    const [piece, cell] = [s.objects.Cross1.at, s.objects.TutorialPath.at];
    if (Math.hypot(piece[0] - cell[0], piece[1] - cell[1]) < 12) break;
    assert.ok(presses < 8, `the cross reaches the glowing cell: ${JSON.stringify(s.objects)}`);
    await page.keyboard.press(arrowToward(piece, cell));
    await gameSeconds(page, 0.05);
  }
  await shoot(page, ARTIFACTS, "31-keys-on-the-cell");
  await page.keyboard.press("Enter");
  await until(page, ["GuiMaster"], (s) => s.objects.GuiMaster === null, "Enter sets the cross down: the win");
  await page.keyboard.press("Escape");
  await until(page, ["GuiWin"], (s) => s.objects.GuiWin, "Escape: the win panel at once");
  await shoot(page, ARTIFACTS, "32-keys-won");
  await page.keyboard.press("Enter");
  await until(page, [], sceneIs("LevelSelector"), "Enter on the panel: the selector");
  assert.equal((await preferences(page)).max_unlocked_lv, 2);

  for (const key of ["Tab", "ArrowUp", "ArrowLeft", "Enter", "Escape"]) {
    assert.equal(await page.evaluate((k) => window.keptKeys[k], key), true, `${key} kept from the browser`);
  }
  await page.keyboard.press("KeyZ");
  assert.equal(await page.evaluate(() => window.keptKeys.z), false, "a key the game does not use stays the browser's");
  await page.keyboard.press("f");
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await page.keyboard.press("f");
  await page.waitForFunction(() => document.fullscreenElement === null);
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("an address the game cannot open is logged in one line; the store link opens; an opened tab has no way back to the game", async () => {
  const settings = { "privacy.url": "javascript:alert(1)" };
  const game = await openGame(served.browser, served.site.url, settings);
  const { page, cdp } = game;
  const failures = () => game.lines.filter((l) => l.includes("Could not open"));
  const openPrivacyPage = async () => {
    await until(page, ["ButtonMenu"], (s) => s.scene === "Lobby" && s.objects.ButtonMenu?.at, "the lobby");
    await gameSeconds(page, 1);
    await tapControl(page, cdp, "ButtonMenu");
    await gameSeconds(page, 0.5);
    await tapControl(page, cdp, "ButtonPrivacy");
  };
  await page.goto(served.site.url);
  await waitForFirstFrame(page);
  await openPrivacyPage();
  await until(page, [], () => failures().length === 1, "the refusal's line");
  assert.match(failures()[0], /^\[warning\] Could not open javascript:alert\(1\): refused to open/);

  // The game's own store link is no setting: its scheme opens.
  await page.evaluate(() => {
    window.opened = [];
    window.realOpen = window.open;
    window.open = (url) => (window.opened.push(url), {});
  });
  await tapControl(page, cdp, "ButtonMenuClose");
  await gameSeconds(page, 0.5);
  await tapControl(page, cdp, "ButtonRate");
  await gameSeconds(page, 0.5);
  await tapControl(page, cdp, "ButtonConfirmRate");
  await until(page, [], () => game.lines.some((l) => l.startsWith("[info] Opened market://")), "the store link's line");
  assert.deepEqual(await page.evaluate(() => window.opened), ["market://details?id=co.tidewren.mossgate"]);
  assert.equal(failures().length, 1);

  // A page the browser blocks, then one it fails to open, then one it opens.
  const privacy = (settings["privacy.url"] = `${served.site.url}privacy_policy`);
  await page.reload();
  await waitForFirstFrame(page);
  const stubs = [
    ["block", "the browser blocked the new tab"],
    ["throw", "the browser refused it (no tabs here)"],
  ];
  for (const [index, [stub, why]] of stubs.entries()) {
    await page.evaluate((kind) => {
      window.realOpen ??= window.open;
      window.open = kind === "block" ? () => null : () => {
        throw new Error("no tabs here");
      };
    }, stub);
    const before = failures().length;
    if (index === 0) await openPrivacyPage();
    else await tapControl(page, cdp, "ButtonPrivacy");
    await until(page, [], () => failures().length > before, why);
    assert.deepEqual(failures().slice(before), [`[warning] Could not open ${privacy}: ${why}`]);
  }
  await page.evaluate(() => (window.open = window.realOpen));
  const before = failures().length;
  const [tab] = await Promise.all([game.context.waitForEvent("page"), tapControl(page, cdp, "ButtonPrivacy")]);
  await tab.waitForLoadState();
  assert.equal(tab.url(), privacy);
  assert.equal(await tab.evaluate(() => window.opener), null, "the new tab cannot reach the game");
  await gameSeconds(page, 0.5);
  assert.equal(failures().length, before, "an opened tab is no failure");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("a #play= link opens its level after the splash on a phone, clears the hash, plays to its win and leads to the lobby", async () => {
  // Level 1's layout as a code: start and end base on two pads by the corner cell, one cross.
  const code = "QJ6KG4TZ3Q";
  const game = await openGame(served.browser, served.site.url, { "activity.url": reports.url });
  const { page, cdp } = game;
  const before = reports.reports.length;
  await page.goto(`${served.site.url}#play=${code.toLowerCase()}`);
  await waitForFirstFrame(page);
  await until(page, [], sceneIs("Splash"), "the splash first");
  assert.equal(await page.evaluate(() => location.hash), "", "the hash is cleared, so a reload starts as usual");

  const level = await until(page, ["TextLevel", "Cross1", "World", "base-2"],
    (s) => s.scene === "Level" && s.objects.Cross1?.at && s.objects["base-2"]?.at, "the made level after the splash");
  assert.equal(level.objects.TextLevel.text, code, "the caption shows the code");
  await gameSeconds(page, 2);
  await shoot(page, ARTIFACTS, "20-made-level");
  // The corner cell lies a quarter of the way from the end base to the board's centre.
  const at = await probe(page, ["Cross1", "World", "base-2"]);
  const [w, e] = [at.objects.World.at, at.objects["base-2"].at];
  const cell = [0.25 * w[0] + 0.75 * e[0], 0.25 * w[1] + 0.75 * e[1]];
  await touchPaths(cdp, [line(at.objects.Cross1.at, cell, 12)]);
  const win = await until(page, ["ButtonNextLevel"], (s) => s.objects.ButtonNextLevel?.at, "the win panel");
  await tap(cdp, win.objects.ButtonNextLevel.at);
  await until(page, [], sceneIs("Lobby"), "the lobby after the win");

  const stored = await preferences(page);
  assert.ok(stored[`made_level_${code}`] > 0, "the opened level is among the player's levels");
  assert.equal(stored.max_unlocked_lv, undefined, "a made level keeps no progress");
  assert.ok(!reportBodies().slice(before).some((r) => r.data.action === "level_complete"), "no level report");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("a #play= link pasted into the open page's address opens its level; a damaged one changes nothing", async () => {
  const code = "QJ6KG4TZ3Q";
  const game = await openGame(served.browser, served.site.url, {});
  const { page } = game;
  await page.goto(served.site.url);
  await waitForFirstFrame(page);
  await until(page, [], sceneIs("Lobby"), "the lobby");
  const paste = (hash) => page.evaluate((h) => { location.hash = h; }, hash);

  await paste(`#play=${code.slice(0, -1)}X`);
  await until(page, [], () => game.lines.some((l) => l.includes("Cannot open the level code from the page's address")),
    "the line for the damaged code");
  await gameSeconds(page, 0.5);
  assert.equal((await probe(page)).scene, "Lobby", "a damaged code leaves the game where it was");
  assert.equal(await page.evaluate(() => location.hash), "", "its hash is cleared too");

  await paste(`#play=${code}`);
  const level = await until(page, ["TextLevel"], (s) => s.scene === "Level" && s.objects.TextLevel, "the pasted level");
  assert.equal(level.objects.TextLevel.text, code, "the caption shows the code");
  assert.equal(await page.evaluate(() => location.hash), "");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});
