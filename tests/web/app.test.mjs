// The web build as an installed app: what Chromium needs to install it, a start without any
// network after the first visit, and a new deployment taking over whole.
//   node --test tests/web/app.test.mjs   (the site from scripts/build-web)
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PHONE, SITE, gameSeconds, openGame, probe, servedGame, until, waitForFirstFrame } from "./browser.mjs";
import { stampSite } from "../../web/stamp.mjs";

let copy;
// A copy, so a second deployment can be put in its place under the same address.
const served = servedGame(() => {
  copy = mkdtempSync(join(tmpdir(), "mossgate-site-"));
  cpSync(SITE, copy, { recursive: true });
  return copy;
});

after(() => {
  if (copy) rmSync(copy, { recursive: true, force: true });
});

const cacheNames = (page) => page.evaluate(() => caches.keys());

// Polls the page's caches until they are exactly `names`.
async function cachesBecome(page, names, what, timeout = 60000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const now = await cacheNames(page);
    if (JSON.stringify(now) === JSON.stringify(names)) return;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}: caches ${JSON.stringify(now)}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}
const settingsText = (page) => page.evaluate(() => fetch("settings.json", { cache: "no-cache" }).then((r) => r.text()));

async function startGame(page) {
  await waitForFirstFrame(page);
  await until(page, [], (s) => s.scene === "Lobby", "the lobby");
  await page.evaluate(() => navigator.serviceWorker.ready);
}

// A second deployment of the same game: only its build id differs (as after a new web build).
function deploy(build) {
  rmSync(join(copy, "index.html"));
  rmSync(join(copy, "sw.js"));
  return stampSite(copy, build);
}

test("the page installs as an app with its painted icons", async () => {
  const game = await openGame(served.browser, served.site.url, null, { ...PHONE, serviceWorkers: "allow" });
  const { page, cdp } = game;
  await page.goto(served.site.url);
  await startGame(page);
  // A fresh test profile always counts as incognito; nothing else may stand in the way.
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== "in-incognito"), []);

  const manifest = await page.evaluate(() => fetch("manifest.webmanifest").then((r) => r.json()));
  assert.equal(manifest.display, "standalone");
  assert.equal(manifest.orientation, "any");
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  assert.ok(manifest.icons.some((i) => i.purpose === "maskable"), "a maskable icon");
  const pageIcons = await page.evaluate(() =>
    [...document.querySelectorAll("link[rel~=icon], link[rel=apple-touch-icon]")].map((l) => l.getAttribute("href")));
  assert.ok(pageIcons.length > 0, "the page names its icon");
  // Every icon is a picture of its stated size, opaque where a mask may cut (the maskable one).
  const icons = [
    ...manifest.icons.map((i) => ({ src: i.src, size: Number(i.sizes.split("x")[0]), opaque: i.purpose === "maskable" })),
    ...pageIcons.map((src) => ({ src, size: 0, opaque: false })),
  ];
  for (const icon of icons) {
    const look = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(0, 0, image.width, image.height);
      let transparent = 0;
      const colours = new Set();
      for (let i = 0; i < data.length; i += 4) {
        if (data[i + 3] < 250) ++transparent;
        colours.add((data[i] >> 4) * 256 + (data[i + 1] >> 4) * 16 + (data[i + 2] >> 4));
      }
      return { width: image.width, height: image.height, transparent, colours: colours.size };
    }, icon.src);
    if (icon.size) assert.deepEqual([look.width, look.height], [icon.size, icon.size], icon.src);
    assert.ok(look.colours > 12, `${icon.src} is a picture (${look.colours} colours)`);
    if (icon.opaque) assert.equal(look.transparent, 0, `${icon.src} is opaque to its edges`);
  }
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});

test("after one visit the game starts offline; a new deployment replaces the kept build whole, never in parts", async () => {
  const game = await openGame(served.browser, served.site.url, null, { ...PHONE, serviceWorkers: "allow" });
  const { page, context } = game;
  await page.goto(served.site.url);
  await startGame(page);
  const first = await page.evaluate(() => window.mossgateBuild);
  assert.match(first, /^[0-9a-f]{16}$/);
  await cachesBecome(page, [`mossgate-${first}`], "the kept build");

  // settings.json is the deployment's: online the fresh file, offline the last one seen.
  writeFileSync(join(copy, "settings.json"), '{"privacy.url": "https://example.invalid/a"}');
  rmSync(join(copy, "settings.json.br"));
  rmSync(join(copy, "settings.json.gz"));
  assert.match(await settingsText(page), /invalid\/a/);

  await context.setOffline(true);
  const seen = served.site.requests.length;
  await page.reload();
  await startGame(page);
  assert.equal(await page.evaluate(() => window.mossgateBuild), first);
  assert.deepEqual(served.site.requests.slice(seen), [], "nothing reached the network");
  assert.match(await settingsText(page), /invalid\/a/, "the kept settings offline");
  await context.setOffline(false);

  // A deployment caught half-copied (its module not the one its worker was built with) is
  // refused: the kept build goes on serving, whole.
  const wasm = readFileSync(join(copy, "mossgate.wasm"));
  const second = deploy("second-build");
  writeFileSync(join(copy, "mossgate.wasm"), Buffer.concat([wasm, Buffer.from([0])]));
  for (const suffix of [".br", ".gz"]) rmSync(join(copy, "mossgate.wasm" + suffix));
  await page.reload();
  await startGame(page);
  await gameSeconds(page, 1);
  assert.equal(await page.evaluate(() => window.mossgateBuild), first);
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update().catch(() => {})));
  await gameSeconds(page, 1);
  assert.deepEqual(await cacheNames(page), [`mossgate-${first}`], "the broken deployment is not kept");

  // Once whole, the new build installs beside the running one, takes over after this page has
  // started, and the next start is all of it.
  writeFileSync(join(copy, "mossgate.wasm"), wasm);
  await page.reload();
  await startGame(page);
  assert.equal(await page.evaluate(() => window.mossgateBuild), first, "the running build finishes its start");
  await cachesBecome(page, [`mossgate-${second}`], "the new build to replace the old one");
  await page.reload();
  await startGame(page);
  assert.equal(await page.evaluate(() => window.mossgateBuild), second);
  await context.setOffline(true);
  await page.reload();
  await startGame(page);
  assert.equal(await page.evaluate(() => window.mossgateBuild), second, "offline, the new build");
  assert.equal((await probe(page)).scene, "Lobby");
  assert.deepEqual(game.errors, [], "console errors");
  await game.context.close();
});
