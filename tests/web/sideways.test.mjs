// The front scenes on a phone held sideways (844 x 390 and 915 x 412): each lays itself out
// for the wide screen, with every control 9 mm (57 CSS px) or more, and still works; a tablet
// on its side keeps the upright frame.
//   node --test tests/web/sideways.test.mjs   (the site from scripts/build-web)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { PHONE, launch, openGame, probe, startSite } from "./browser.mjs";

const SITE = resolve(process.env.MOSSGATE_SITE || "build-web/site");
const ARTIFACTS = resolve(process.env.MOSSGATE_ARTIFACTS || "test-artifacts/web");
const FINGERTIP = 57;  // 9 mm at 160 CSS px to the inch
const PHONES_SIDEWAYS = [{ width: 844, height: 390 }, { width: 915, height: 412 }];

let site;
let browser;

before(async () => {
  if (!existsSync(resolve(SITE, "index.html"))) throw new Error(`${SITE} has no page: run scripts/build-web first`);
  site = await startSite(SITE);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  site?.close();
});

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
    const game = await openGame(browser, site.url, {}, { ...PHONE, viewport: screen });
    const { page, cdp } = game;
    await page.goto(site.url);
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
  const game = await openGame(browser, site.url, {}, { ...PHONE, viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2 });
  const { page, cdp } = game;
  await page.goto(site.url);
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

// --- workshop ---
