// The front scenes on a phone held sideways (844 x 390 and 915 x 412): each lays itself out
// for the wide screen, with every control 9 mm (57 CSS px) or more, and still works; a tablet
// on its side keeps the upright frame.
//   node --test tests/web/sideways.test.mjs   (the site from scripts/build-web)
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { PHONE, gameSeconds, launch, openGame, probe, shoot, startSite, tap, until, waitForFirstFrame } from "./browser.mjs";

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

// --- level selector ---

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
  return measured;
}

for (const screen of PHONES_SIDEWAYS) {
  const size = `${screen.width}x${screen.height}`;
  test(`workshop sideways at ${screen.width} x ${screen.height}: the board on the left, every control 9 mm or more, edited by touch, and it turns`, async () => {
    const game = await openGame(browser, site.url, {}, { ...PHONE, viewport: screen });
    const { page, cdp } = game;
    await page.goto(site.url);
    await waitForFirstFrame(page);
    await until(page, [], (s) => s.scene === "Lobby", "the lobby");
    await gameSeconds(page, 1);
    await tapNamed(page, cdp, "ButtonMenu");
    await gameSeconds(page, 1);
    await tapNamed(page, cdp, "ButtonWorkshop");
    await until(page, [], (s) => s.scene === "Workshop", "the workshop");
    await gameSeconds(page, 2);  // faded in

    const measured = await expectFingertips(page, WORKSHOP_CONTROLS, "the workshop");
    const mm = Object.fromEntries(Object.entries(measured).map(([n, px]) => [n, `${px.toFixed(1)} px ${(px / 160 * 25.4).toFixed(1)} mm`]));
    console.log(`workshop controls at ${size}: ${JSON.stringify(mm)}`);
    assert.deepEqual(await outside(page, [...WORKSHOP_CONTROLS, ...WORKSHOP_TEXTS, ...PADS]), [], "all on screen");
    // The ring's pads stand left of every control of the panel.
    const state = await probe(page, [...PADS, "ButtonRoleStart", "ButtonWorkshopBack", "ButtonStraight", "ButtonWorkshopPlay"]);
    const panelLeft = Math.min(...["ButtonRoleStart", "ButtonWorkshopBack", "ButtonStraight", "ButtonWorkshopPlay"]
      .map((n) => state.objects[n].at[0] - state.objects[n].size[0] / 2));
    for (const pad of PADS) assert.ok(state.objects[pad].at[0] < panelLeft, `${pad} left of the panel`);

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
