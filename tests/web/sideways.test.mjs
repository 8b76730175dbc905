// The front scenes on a phone held sideways (844 x 390 and 915 x 412): each lays itself out
// for the wide screen, with every control 9 mm (57 CSS px) or more, and still works; a tablet
// on its side keeps the upright frame.
//   node --test tests/web/sideways.test.mjs   (the site from scripts/build-web)
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  ARTIFACTS, PHONE, gameSeconds, openGame, probe, servedGame, shoot, tap, until, waitForFirstFrame
} from "./browser.mjs";

const FINGERTIP = 57;  // 9 mm at 160 CSS px to the inch
const PHONES_SIDEWAYS = [{ width: 844, height: 390 }, { width: 915, height: 412 }];

const served = servedGame();

// The smaller side, in CSS px, of each named interface element that shows now.
async function controlSizes(page, names) {
  const state = await probe(page, names);
  const out = {};
  for (const [name, o] of Object.entries(state.objects)) {
    if (o?.active && o.size) out[name] = Math.min(...o.size);
  }
  return out;
}

// --- lobby ---

import * as lobbyPage from "./browser.mjs";
const LOBBY_STONES = ["RegionGreenwood", "RegionFrostmere", "RegionRedrock", "RegionDreamvale"];
const LOBBY_STONE_ACROSS = 2 * 1.2;  // a region stone's block, in its own units (LevelBlockArt::HALF)

// The named controls' and the region stones' sizes in CSS px, each checked on screen.
async function lobbySizes(page, names) {
  const { width, height } = page.viewportSize();
  const state = await probe(page, [...names, ...LOBBY_STONES]);
  const out = await controlSizes(page, names);
  for (const name of LOBBY_STONES) {
    const o = state.objects[name];
    if (o?.active) out[name] = LOBBY_STONE_ACROSS * o.scale * state.pixelsPerUnit;
  }
  for (const name of names) assert.ok(out[name] !== undefined, `${name} shows`);
  for (const [name, o] of Object.entries(state.objects)) {
    if (!o?.active) continue;
    const half = o.size ? o.size.map((v) => v / 2) : [0, 0];
    assert.ok(o.at[0] - half[0] >= 0 && o.at[0] + half[0] <= width && o.at[1] - half[1] >= 0 && o.at[1] + half[1] <= height,
      `${name} on screen: at ${o.at}, ${o.size}`);
  }
  return out;
}

function lobbyAssertFingertips(sizes, what) {
  for (const [name, size] of Object.entries(sizes)) {
    assert.ok(size >= FINGERTIP, `${what}: ${name} is ${size.toFixed(1)} CSS px across`);
  }
}

// The page's own input element (for a phone's keyboard) lies over the code field.
async function lobbyAssertInputOverField(page, what) {
  const field = (await probe(page, ["CodeField"])).objects.CodeField;
  const box = await page.evaluate(() => {
    const r = document.getElementById("mossgate-text")?.getBoundingClientRect();
    return r && { x: r.x + r.width / 2, y: r.y + r.height / 2, width: r.width, height: r.height };
  });
  assert.ok(box, `${what}: the input element is there`);
  assert.ok(Math.abs(box.x - field.at[0]) < 2 && Math.abs(box.y - field.at[1]) < 2 &&
    Math.abs(box.width - field.size[0]) < 2 && Math.abs(box.height - field.size[1]) < 2,
    `${what}: input ${JSON.stringify(box)} over the field at ${field.at}, ${field.size}`);
}

async function lobbyTap(page, cdp, name) {
  const o = (await probe(page, [name])).objects[name];
  assert.ok(o?.active, `${name} to tap`);
  await lobbyPage.tap(cdp, o.at);
}

for (const screen of PHONES_SIDEWAYS) {
  const tag = `${screen.width}x${screen.height}`;
  test(`lobby sideways at ${screen.width} x ${screen.height}: stones, corner buttons, menu and panels 9 mm or more, by touch, turned and back`, async () => {
    const game = await openGame(served.browser, served.site.url, {}, { ...PHONE, viewport: screen });
    const { page, cdp } = game;
    await page.goto(served.site.url);
    await lobbyPage.waitForFirstFrame(page);
    await lobbyPage.until(page, [], (s) => s.scene === "Lobby", "the lobby");
    await lobbyPage.gameSeconds(page, 7);  // the title has faded in and the trees are in leaf
    const measured = { lobby: await lobbySizes(page, ["ButtonMenu", "ButtonRate"]) };
    await lobbyPage.shoot(page, ARTIFACTS, `sideways-lobby-${tag}`);

    await lobbyTap(page, cdp, "ButtonMenu");
    const rows = ["ButtonSound", "ButtonMotion", "ButtonEnterCode", "ButtonWorkshop", "ButtonPrivacy", "ButtonMenuClose"];
    await lobbyPage.until(page, ["Menu"], (s) => s.objects.Menu?.active, "the menu");
    measured.menu = await controlSizes(page, rows);
    await lobbyPage.shoot(page, ARTIFACTS, `sideways-lobby-${tag}-menu`);

    await lobbyTap(page, cdp, "ButtonEnterCode");
    await lobbyPage.until(page, ["CodePanel"], (s) => s.objects.CodePanel?.active, "the code panel");
    measured.code = await controlSizes(page, ["CodeField", "ButtonPlayCode", "ButtonCloseCode"]);
    await lobbyAssertInputOverField(page, "sideways");
    await page.keyboard.type("ABC");
    await lobbyPage.until(page, ["TextCode"], (s) => s.objects.TextCode?.text === "ABC", "the typed code");
    await lobbyPage.shoot(page, ARTIFACTS, `sideways-lobby-${tag}-code`);
    await page.setViewportSize({ width: screen.height, height: screen.width });
    await lobbyPage.gameSeconds(page, 0.3);
    await lobbyAssertInputOverField(page, "turned upright");
    await page.setViewportSize(screen);
    await lobbyPage.gameSeconds(page, 0.3);
    await lobbyAssertInputOverField(page, "sideways again");
    assert.equal((await probe(page, ["TextCode"])).objects.TextCode.text, "ABC", "the code kept over the turns");
    lobbyAssertFingertips(await controlSizes(page, ["CodeField", "ButtonPlayCode", "ButtonCloseCode"]), "code panel after turns");
    await lobbyTap(page, cdp, "ButtonCloseCode");
    await lobbyPage.until(page, ["CodePanel"], (s) => !s.objects.CodePanel?.active, "the code panel to close");

    await lobbyTap(page, cdp, "ButtonRate");
    await lobbyPage.until(page, ["RatePanel"], (s) => s.objects.RatePanel?.active, "the rate panel");
    measured.rate = await controlSizes(page, ["ButtonConfirmRate", "ButtonCloseRate"]);
    await lobbyPage.shoot(page, ARTIFACTS, `sideways-lobby-${tag}-rate`);
    await lobbyTap(page, cdp, "ButtonCloseRate");
    await lobbyPage.until(page, ["RatePanel"], (s) => !s.objects.RatePanel?.active, "the rate panel to close");

    console.log(`lobby sizes at ${screen.width} x ${screen.height} (CSS px): ${JSON.stringify(measured)}`);
    for (const [what, sizes] of Object.entries(measured)) lobbyAssertFingertips(sizes, what);

    // A touch on the open stone starts the game.
    await lobbyTap(page, cdp, "RegionGreenwood");
    await lobbyPage.until(page, [], (s) => s.scene === "LevelSelector", "the level selector");
    assert.deepEqual(game.errors, [], "console errors");
    await game.context.close();
  });
}

// A framed screen (a tablet on its side) that widens moves the frame on the page, not the
// field inside it: the input element moves with the frame.
test("lobby on a tablet on its side keeps the upright frame, and the code field's input follows the frame when it moves", async () => {
  const game = await openGame(served.browser, served.site.url, {}, { ...PHONE, viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2 });
  const { page, cdp } = game;
  await page.goto(served.site.url);
  await lobbyPage.waitForFirstFrame(page);
  await lobbyPage.until(page, [], (s) => s.scene === "Lobby", "the lobby");
  await lobbyPage.gameSeconds(page, 1);
  const menu = (await probe(page, ["ButtonMenu"])).objects.ButtonMenu;
  assert.ok(menu.size[0] < 100, `the frame's own corner button (${menu.size[0]} CSS px), not the sideways one`);
  await lobbyTap(page, cdp, "ButtonMenu");
  await lobbyTap(page, cdp, "ButtonEnterCode");
  await lobbyPage.until(page, ["CodePanel"], (s) => s.objects.CodePanel?.active, "the code panel");
  await lobbyAssertInputOverField(page, "framed");
  await page.setViewportSize({ width: 1280, height: 820 });
  await lobbyPage.gameSeconds(page, 0.3);
  await lobbyAssertInputOverField(page, "the frame moved");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

// --- level selector ---

import * as selectorPage from "./browser.mjs";
const SELECTOR_BLOCK_ACROSS = 2 * 1.2;  // a level block, in its own units (LevelBlockArt::HALF)
const SELECTOR_CONTROLS = ["ButtonHome", "ButtonPrevious", "ButtonNext"];

// The selector on the page of level `open`, reached from the lobby by a touch on its stone.
async function selectorOpen(game, open) {
  const { page, cdp } = game;
  await page.addInitScript((level) => {
    localStorage.setItem("mossgate.preferences", JSON.stringify({ max_unlocked_lv: level, already_rated: 1 }));
  }, open);
  await page.goto(served.site.url);
  await selectorPage.waitForFirstFrame(page);
  const lobby = await selectorPage.until(page, ["RegionGreenwood"], (s) => s.scene === "Lobby" && s.objects.RegionGreenwood?.at, "the lobby");
  await selectorPage.gameSeconds(page, 1);
  await selectorPage.tap(cdp, lobby.objects.RegionGreenwood.at);
  await selectorPage.until(page, [], (s) => s.scene === "LevelSelector", "the level selector");
  // The opening fade takes a step a frame, 67 of them, however long software rendering makes a frame.
  await selectorPage.gameSeconds(page, 1.5);
  await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const next = () => (++frames >= 80 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
}

// The blocks of levels `levels` (their foot's centre on screen) and the controls, each in CSS
// px across as they show now; every one must show, on screen.
async function selectorMeasure(page, levels) {
  const { width, height } = page.viewportSize();
  const names = levels.map((n) => `Level${n}`);
  const state = await probe(page, [...SELECTOR_CONTROLS, ...names]);
  const sizes = await controlSizes(page, SELECTOR_CONTROLS);
  const at = {};
  for (const name of [...SELECTOR_CONTROLS, ...names]) {
    const o = state.objects[name];
    assert.ok(o?.active, `${name} shows`);
    const half = o.size ? o.size.map((v) => v / 2) : [0, 0];
    assert.ok(o.at[0] - half[0] >= 0 && o.at[0] + half[0] <= width && o.at[1] - half[1] >= 0 && o.at[1] + half[1] <= height,
      `${name} on screen: at ${o.at}, ${o.size}`);
    at[name] = o.at;
    if (!o.size) sizes[name] = SELECTOR_BLOCK_ACROSS * o.scale * state.pixelsPerUnit;
  }
  return { sizes, at };
}

function selectorAssertFingertips(sizes, what) {
  for (const [name, size] of Object.entries(sizes)) assert.ok(size >= FINGERTIP, `${what}: ${name} is ${size.toFixed(1)} CSS px across`);
}

async function selectorTap(page, cdp, name) {
  const o = (await probe(page, [name])).objects[name];
  assert.ok(o?.active, `${name} to tap`);
  await selectorPage.tap(cdp, o.at);
}

const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => from + i);

for (const screen of PHONES_SIDEWAYS) {
  const tag = `${screen.width}x${screen.height}`;
  test(`level selector sideways at ${screen.width} x ${screen.height}: the trail across, blocks and controls 9 mm or more, by touch, turned and back`, async () => {
    const game = await openGame(served.browser, served.site.url, {}, { ...PHONE, viewport: screen });
    const { page, cdp } = game;
    await selectorOpen(game, 32);  // page 3: levels 30 to 39, 30 and 31 cleared, 32 open
    const levels = range(30, 39);
    const { sizes, at } = await selectorMeasure(page, levels);
    console.log(`level selector sizes at ${screen.width} x ${screen.height} (CSS px): ${JSON.stringify(sizes)}`);
    selectorAssertFingertips(sizes, "sideways");
    // Each block a step right of the one before, in the other row.
    for (let i = 1; i < levels.length; ++i) {
      const [before, now] = [at[`Level${levels[i - 1]}`], at[`Level${levels[i]}`]];
      assert.ok(now[0] > before[0], `Level${levels[i]} right of the one before: ${now} after ${before}`);
      assert.equal(now[1] > before[1], i % 2 === 1, `Level${levels[i]} in the other row: ${now} after ${before}`);
    }
    await selectorPage.shoot(page, ARTIFACTS, `sideways-selector-${tag}`);

    // The arrows turn the page by touch.
    await selectorTap(page, cdp, "ButtonNext");
    await selectorPage.until(page, ["Level40"], (s) => s.objects.Level40?.active, "the next page");
    await selectorTap(page, cdp, "ButtonPrevious");
    await selectorPage.until(page, ["Level30"], (s) => s.objects.Level30?.active, "the page before");

    // A cleared block above the last playable level shows the coming-soon panel, closed by touch.
    await selectorTap(page, cdp, "Level31");
    await selectorPage.until(page, ["PanelComingSoon"], (s) => s.objects.PanelComingSoon?.active, "the coming-soon panel");
    const panel = await controlSizes(page, ["ButtonCloseComingSoon"]);
    console.log(`level selector coming-soon panel at ${screen.width} x ${screen.height} (CSS px): ${JSON.stringify(panel)}`);
    selectorAssertFingertips(panel, "coming-soon panel");
    await selectorPage.shoot(page, ARTIFACTS, `sideways-selector-${tag}-coming-soon`);

    // Turned upright the trail winds down the screen again; the page and the panel stay.
    await page.setViewportSize({ width: screen.height, height: screen.width });
    await selectorPage.gameSeconds(page, 0.3);
    const upright = await selectorMeasure(page, levels);
    for (let i = 1; i < levels.length; ++i) {
      assert.ok(upright.at[`Level${levels[i]}`][1] > upright.at[`Level${levels[i - 1]}`][1], `Level${levels[i]} further down upright`);
    }
    assert.ok((await probe(page, ["PanelComingSoon"])).objects.PanelComingSoon?.active, "the panel stays open upright");
    await selectorPage.shoot(page, ARTIFACTS, `sideways-selector-${tag}-upright`);
    await page.setViewportSize(screen);
    await selectorPage.gameSeconds(page, 0.3);
    const again = await selectorMeasure(page, levels);
    selectorAssertFingertips(again.sizes, "sideways again");
    for (const [name, [x, y]] of Object.entries(at)) {
      assert.ok(Math.hypot(again.at[name][0] - x, again.at[name][1] - y) < 0.5, `${name} back where it stood before the turns`);
    }
    await selectorTap(page, cdp, "ButtonCloseComingSoon");
    await selectorPage.until(page, ["PanelComingSoon"], (s) => !s.objects.PanelComingSoon?.active, "the panel to close");

    // A touch on a cleared block starts its level.
    await selectorTap(page, cdp, "Level30");
    await selectorPage.until(page, [], (s) => s.scene === "Level", "level 30");
    assert.deepEqual(game.errors, [], "console errors");
    await game.context.close();
  });
}


// --- workshop ---

const WORKSHOP_CONTROLS = [
  "ButtonWorkshopBack", "ButtonUndo", "ButtonBoardLeft", "ButtonBoardRight", "ButtonRoleStart", "ButtonRoleEnd",
  "ButtonRoleMiddle", "ButtonStraight", "ButtonCorner", "ButtonTee", "ButtonCross", "ButtonWorkshopPlay",
  "ButtonShare", "ButtonMyLevels",
];
const WORKSHOP_TEXTS = ["TextWorkshop", "TextBoardTurn", "TextVerdict"];
const LEVELS_CONTROLS = ["ButtonCloseLevels", "ButtonLevelsPrevious", "ButtonLevelsNext", "ButtonPlayLevel0",
  "ButtonEditLevel0", "ButtonDeleteLevel0"];
const PADS = Array.from({ length: 16 }, (_, i) => `Pad${i}`);

// Named rects that reach past the viewport's edges, or a point for a world object.
async function outside(page, names) {
  const { width, height } = page.viewportSize();
  const state = await probe(page, names);
  return Object.entries(state.objects)
    .filter(([, o]) => o?.active)
    .filter(([, o]) => {
      const [w, h] = o.size || [0, 0];
      return o.at[0] - w / 2 < 0 || o.at[0] + w / 2 > width || o.at[1] - h / 2 < 0 || o.at[1] + h / 2 > height;
    })
    .map(([name, o]) => `${name} at ${o.at.map(Math.round)}`);
}

// Waits for `count` of the page's frames.
async function workshopFrames(page, count) {
  await page.evaluate((n) => new Promise((done) => {
    const next = () => (--n <= 0 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), count);
}

async function tapNamed(page, cdp, name) {
  const state = await until(page, [name], (s) => s.objects[name]?.active, name);
  await tap(cdp, state.objects[name].at);
}

async function verdict(page) {
  return (await probe(page, ["TextVerdict"])).objects.TextVerdict.text;
}

async function expectFingertips(page, names, what) {
  const measured = await controlSizes(page, names);
  assert.deepEqual(Object.keys(measured).sort(), [...names].sort(), `${what}: every control shows`);
  for (const [name, size] of Object.entries(measured)) {
    assert.ok(size >= FINGERTIP, `${what}: ${name} is ${size.toFixed(1)} CSS px across`);
  }
  const mm = Object.entries(measured).map(([n, px]) => `${n} ${px.toFixed(1)} px ${(px / 160 * 25.4).toFixed(1)} mm`);
  console.log(`${what} at ${page.viewportSize().width}x${page.viewportSize().height}: ${mm.join(", ")}`);
  return measured;
}

for (const screen of PHONES_SIDEWAYS) {
  const size = `${screen.width}x${screen.height}`;
  test(`workshop sideways at ${screen.width} x ${screen.height}: the board on the left, every control 9 mm or more, edited by touch, and it turns`, async () => {
    const game = await openGame(served.browser, served.site.url, {}, { ...PHONE, viewport: screen });
    const { page, cdp } = game;
    await page.goto(served.site.url);
    await waitForFirstFrame(page);
    await until(page, [], (s) => s.scene === "Lobby", "the lobby");
    await gameSeconds(page, 1);
    await tapNamed(page, cdp, "ButtonMenu");
    await gameSeconds(page, 1);
    await tapNamed(page, cdp, "ButtonWorkshop");
    await until(page, [], (s) => s.scene === "Workshop", "the workshop");
    await workshopFrames(page, 110);  // the fade steps once a frame at most: 100 steps to clear

    const measured = await expectFingertips(page, WORKSHOP_CONTROLS, "the workshop");
    assert.deepEqual(await outside(page, [...WORKSHOP_CONTROLS, ...WORKSHOP_TEXTS, ...PADS]), [], "all on screen");
    // The ring's pads stand left of every control of the panel.
    const state = await probe(page, [...PADS, "ButtonRoleStart", "ButtonWorkshopBack", "ButtonStraight", "ButtonWorkshopPlay"]);
    const panelLeft = Math.min(...["ButtonRoleStart", "ButtonWorkshopBack", "ButtonStraight", "ButtonWorkshopPlay"]
      .map((n) => state.objects[n].at[0] - state.objects[n].size[0] / 2));
    for (const pad of PADS) assert.ok(state.objects[pad].at[0] < panelLeft, `${pad} left of the panel`);
    const cell = 3 * Math.SQRT2 * state.pixelsPerUnit;  // a board cell's diamond across, half that high
    console.log(`board cells at ${size}: ${cell.toFixed(1)} x ${(cell / 2).toFixed(1)} px`);

    // By touch: the start base on a pad, the end base on another, one corner offered.
    assert.equal(await verdict(page), "Put the start and the end base on the ring.");
    await tap(cdp, state.objects.Pad3.at);
    await gameSeconds(page, 0.2);
    await tapNamed(page, cdp, "ButtonRoleEnd");
    await tap(cdp, state.objects.Pad12.at);
    await until(page, ["TextVerdict"], (s) => s.objects.TextVerdict.text === "The level offers no piece.", "the verdict on two bases");
    await tapNamed(page, cdp, "ButtonCorner");
    const solvable = await until(page, ["TextVerdict"], (s) => s.objects.TextVerdict.text.startsWith("Solvable"), "a solvable verdict");
    await shoot(page, ARTIFACTS, `sideways-workshop-${size}`);

    // Shared, then listed: the panels fit and are touched sideways too.
    await tapNamed(page, cdp, "ButtonShare");
    await expectFingertips(page, ["ButtonCloseShare"], "the share panel");
    assert.deepEqual(await outside(page, ["SharePanel", "ButtonCloseShare", "TextShare"]), [], "the share panel on screen");
    await tapNamed(page, cdp, "ButtonCloseShare");
    await tapNamed(page, cdp, "ButtonMyLevels");
    await expectFingertips(page, LEVELS_CONTROLS, "the levels panel");
    assert.deepEqual(await outside(page, ["LevelsPanel", ...LEVELS_CONTROLS, "TextLevelCode0"]), [], "the levels panel on screen");
    await shoot(page, ARTIFACTS, `sideways-workshop-${size}-levels`);

    // Upright and back: the open panel and the draft stay, and the layout comes back.
    await page.setViewportSize({ width: screen.height, height: screen.width });
    await gameSeconds(page, 0.3);
    const upright = await probe(page, ["LevelsPanel", "TextVerdict", "ButtonCloseLevels"]);
    assert.ok(upright.objects.LevelsPanel?.active, "the levels panel stays open upright");
    assert.equal(upright.objects.TextVerdict.text, solvable.objects.TextVerdict.text);
    await page.setViewportSize(screen);
    await gameSeconds(page, 0.3);
    await expectFingertips(page, LEVELS_CONTROLS, "the levels panel turned back");
    await tapNamed(page, cdp, "ButtonCloseLevels");
    await gameSeconds(page, 0.3);
    assert.deepEqual(await controlSizes(page, WORKSHOP_CONTROLS), measured, "the sideways layout again");
    assert.equal(await verdict(page), solvable.objects.TextVerdict.text, "the draft kept");
    assert.deepEqual(game.errors, [], "console errors");
    await game.context.close();
  });
}
