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

// --- level selector ---

// --- workshop ---
