// The web build on a phone that is turned: during play and during a drag, every piece and
// control stays on screen, the camera is fitted again and the drag lands under the finger.
//   node --test tests/web/screen.test.mjs   (the site from scripts/build-web)
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  ARTIFACTS, PHONE, gameSeconds, line, openGame, probe, servedGame, shoot, tap, until, waitForFirstFrame
} from "./browser.mjs";

const PIECES = ["Straight1", "Straight2", "Straight3", "Corner1", "Corner2", "Corner3", "Corner4", "Tee1", "Tee2", "Cross1"];
const CONTROLS = ["ButtonPause", "ButtonRestart", "ButtonHint", "ButtonRotateWorldLeft", "ButtonRotateWorldRight", "TextLevel"];
const UPRIGHT = { width: 390, height: 844 };
const SIDEWAYS = { width: 844, height: 390 };

const served = servedGame();

// The game with `level` open and the tutorial done, played from the selector.
async function startLevel(game, level) {
  const { page, cdp } = game;
  await page.addInitScript((open) => {
    localStorage.setItem("mossgate.preferences", JSON.stringify({ max_unlocked_lv: open, key_tutorial_done: 1 }));
  }, level);
  await page.goto(served.site.url);
  await waitForFirstFrame(page);
  await until(page, [], (s) => s.scene === "Lobby", "the lobby");
  await gameSeconds(page, 1);
  await tap(cdp, [page.viewportSize().width / 2, page.viewportSize().height * 0.66]);
  const name = `Level${level}`;
  const selector = await until(page, [name], (s) => s.scene === "LevelSelector" && s.objects[name]?.at, name);
  await gameSeconds(page, 1);
  await tap(cdp, selector.objects[name].at);
  await until(page, ["TextLevel"], (s) => s.scene === "Level" && s.objects.TextLevel, `level ${level}`);
  await gameSeconds(page, 2);  // the fade is over and every piece has popped in
}

async function turn(page, size) {
  await page.setViewportSize(size);
  await gameSeconds(page, 0.3);
}

// Every offered piece and every control, with its centre inside the viewport by `margin`.
async function offScreen(page, margin = 8) {
  const { width, height } = page.viewportSize();
  const state = await probe(page, [...PIECES, ...CONTROLS]);
  const shown = Object.entries(state.objects).filter(([, o]) => o?.active);
  assert.ok(shown.length >= CONTROLS.length + 2, `pieces and controls to check: ${shown.map(([n]) => n)}`);
  return shown
    .filter(([, o]) => !(o.at[0] >= margin && o.at[0] <= width - margin && o.at[1] >= margin && o.at[1] <= height - margin))
    .map(([name, o]) => `${name} at ${o.at.map(Math.round)}`);
}

const pinch = (cdp, centre, from, to) =>
  import("./browser.mjs").then(({ touchPaths }) =>
    touchPaths(cdp, [
      line([centre[0] - from, centre[1]], [centre[0] - to, centre[1]], 12),
      line([centre[0] + from, centre[1]], [centre[0] + to, centre[1]], 12),
    ]));

test("a level started sideways and turned upright is fitted again: nothing off screen, the zoom's share kept", async () => {
  const game = await openGame(served.browser, served.site.url, {}, { ...PHONE, viewport: SIDEWAYS });
  const { page, cdp } = game;
  await startLevel(game, 16);
  assert.deepEqual(await offScreen(page), [], "started sideways");
  const fullSideways = (await probe(page)).cameraSize;
  await shoot(page, ARTIFACTS, "screen-01-sideways-level-16");

  await turn(page, UPRIGHT);
  assert.deepEqual(await offScreen(page), [], "turned upright");
  const full = (await probe(page)).cameraSize;
  await pinch(cdp, [195, 420], 30, 110);
  await until(page, [], (s) => s.cameraSize < full - 0.5, "the pinch to zoom in");
  await gameSeconds(page, 0.3);
  const share = (await probe(page)).cameraSize / full;
  await turn(page, SIDEWAYS);
  const sideways = (await probe(page)).cameraSize / fullSideways;
  await turn(page, UPRIGHT);
  const back = (await probe(page)).cameraSize / full;
  assert.ok(Math.abs(sideways - share) < 0.01 && Math.abs(back - share) < 0.01,
    `zoom share ${share} upright, ${sideways} sideways, ${back} upright again`);

  // The pinch reaches the new fit, and fully zoomed out everything is in view either way up.
  for (let i = 0; i < 2; ++i) await pinch(cdp, [195, 420], 110, 10);
  await gameSeconds(page, 0.3);
  assert.ok(Math.abs((await probe(page)).cameraSize - full) < 0.01, "fully zoomed out upright");
  await turn(page, SIDEWAYS);
  assert.ok(Math.abs((await probe(page)).cameraSize - fullSideways) < 0.01, "the sideways fit again");
  assert.deepEqual(await offScreen(page), [], "sideways again");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("a piece held while the phone turns stays under the finger, and the drag lands where the finger lifts", async () => {
  const game = await openGame(served.browser, served.site.url, {}, PHONE);
  const { page, cdp } = game;
  await startLevel(game, 16);
  const start = await probe(page, ["Corner1"]);
  const from = start.objects.Corner1.at;
  // A point that lies on screen both ways up (and inside the frame of a framed sideways screen).
  const held = [300, 330];
  const send = (type, points) =>
    cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map(([x, y]) => ({ x, y, id: 0, radiusX: 4, radiusY: 4, force: 1 })),
    });
  await send("touchStart", [from]);
  for (const point of line(from, held, 10).slice(1)) {
    await send("touchMove", [point]);
    await page.waitForTimeout(33);
  }
  await gameSeconds(page, 0.2);
  const near = (a, b, what, within = 12) =>
    assert.ok(Math.hypot(a[0] - b[0], a[1] - b[1]) < within, `${what}: ${a.map(Math.round)} vs ${b.map(Math.round)}`);
  near((await probe(page, ["Corner1"])).objects.Corner1.at, held, "held upright");

  await turn(page, SIDEWAYS);
  near((await probe(page, ["Corner1"])).objects.Corner1.at, held, "still under the finger after the turn");
  // On to the board's centre as it now lies, and lifted there: the piece rests on a cell by it.
  const board = (await probe(page, ["World"])).objects.World.at;
  for (const point of line(held, board, 10).slice(1)) {
    await send("touchMove", [point]);
    await page.waitForTimeout(33);
  }
  await send("touchEnd", []);
  await gameSeconds(page, 0.5);
  const landed = (await probe(page, ["Corner1", "World"])).objects;
  near(landed.Corner1.at, landed.World.at, "dropped by the board's centre", 60);
  await shoot(page, ARTIFACTS, "screen-02-sideways-dropped");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

// A fingertip: 9 mm at the 160 CSS px to the inch of a phone.
const FINGERTIP = 57;
// A floating piece's touch circle across, in its own units (LevelSceneLayout: 3.4 at scale 0.8).
const PIECE_TOUCH = 3.4 / 0.8;

// Control and piece sizes in CSS px (smaller side) as the game lays them out now.
async function sizes(page) {
  const state = await probe(page, [...PIECES, ...CONTROLS, "ButtonRotatePathLeft", "ButtonRemovePath", "ButtonRotatePathRight"]);
  const out = {};
  for (const [name, o] of Object.entries(state.objects)) {
    if (!o?.active) continue;
    out[name] = o.size ? Math.min(...o.size) : PIECE_TOUCH * o.scale * state.pixelsPerUnit;
  }
  return out;
}

for (const screen of [SIDEWAYS, { width: 915, height: 412 }]) {
  test(`sideways at ${screen.width} x ${screen.height}: board on the left, every piece and control 9 mm or more, and it plays`, async () => {
    const game = await openGame(served.browser, served.site.url, {}, { ...PHONE, viewport: screen });
    const { page, cdp } = game;
    await startLevel(game, 16);
    await shoot(page, ARTIFACTS, `screen-${screen.width}x${screen.height}-level-16`);
    assert.deepEqual(await offScreen(page), []);
    const measured = await sizes(page);
    console.log(`sizes at ${screen.width} x ${screen.height} (CSS px): ${JSON.stringify(measured)}`);
    for (const [name, size] of Object.entries(measured)) {
      if (name === "TextLevel") continue;
      assert.ok(size >= FINGERTIP, `${name} is ${size.toFixed(1)} CSS px across`);
    }
    // The board stands left of every piece and control.
    const state = await probe(page, ["World", ...PIECES, "ButtonPause"]);
    for (const [name, o] of Object.entries(state.objects)) {
      if (name !== "World" && o?.active) assert.ok(o.at[0] > state.objects.World.at[0], `${name} right of the board`);
    }
    // It plays: a turn button turns the board, a piece dragged to the board's centre lands on it.
    const yaw = (await probe(page, ["World"])).objects.World.yaw;
    await tap(cdp, (await probe(page, ["ButtonRotateWorldLeft"])).objects.ButtonRotateWorldLeft.at);
    await until(page, ["World"], (s) => Math.abs(s.objects.World.yaw - yaw) > 45, "the board to turn");
    await gameSeconds(page, 1);
    const piece = (await probe(page, ["Corner1"])).objects.Corner1.at;
    const { touchPaths } = await import("./browser.mjs");
    await touchPaths(cdp, [line(piece, state.objects.World.at, 12)]);
    await gameSeconds(page, 0.5);
    const placed = await sizes(page);
    const landed = (await probe(page, ["Corner1", "World", "ButtonRemovePath"])).objects;
    assert.ok(Math.hypot(landed.Corner1.at[0] - landed.World.at[0], landed.Corner1.at[1] - landed.World.at[1]) < 80,
      `the piece on the board by its centre: ${landed.Corner1.at}`);
    assert.ok(landed.ButtonRemovePath?.active, "the selected piece's controls show");
    assert.ok(placed.ButtonRemovePath >= FINGERTIP, `its controls are ${placed.ButtonRemovePath} CSS px across`);
    await shoot(page, ARTIFACTS, `screen-${screen.width}x${screen.height}-piece-placed`);
    assert.deepEqual(game.errors, [], "console errors");
    await game.context.close();
  });
}
