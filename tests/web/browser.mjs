// What the browser tests share: the page served from the built folder, a local activity
// service, Debian's Chromium in a phone context, touches through the DevTools protocol (the
// page sees real touch events and nothing else), the game's probe, and screenshots that are
// checked for content.
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { startServer } from "../../web/serve.mjs";

// The site scripts/build-web made, and where the tests' screenshots go.
export const SITE = resolve(process.env.MOSSGATE_SITE || "build-web/site");
export const ARTIFACTS = resolve(process.env.MOSSGATE_ARTIFACTS || "test-artifacts/web");

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Chromium without any traffic of its own: a test machine may have no network at all.
const CLOSED_NETWORK_FLAGS = [
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-domain-reliability",
  "--disable-sync",
  "--no-first-run",
  "--no-default-browser-check",
  "--no-pings",
];

function findChromium() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH: run scripts/setup");
}

function listen(server) {
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server.address().port)));
}

// The activity service: answers the browser's preflight and records every report body.
export async function startReportServer() {
  const reports = [];
  const server = createServer((request, response) => {
    const cors = {
      "Access-Control-Allow-Origin": "*",
      "Access-Control-Allow-Methods": "POST, OPTIONS",
      "Access-Control-Allow-Headers": "Content-Type",
    };
    if (request.method === "OPTIONS") {
      response.writeHead(204, cors).end();
      return;
    }
    let body = "";
    request.on("data", (chunk) => (body += chunk));
    request.on("end", () => {
      reports.push({ method: request.method, path: request.url, type: request.headers["content-type"], body });
      response.writeHead(200, { ...cors, "Content-Type": "application/json" }).end('{"ok":true}');
    });
  });
  const port = await listen(server);
  return { url: `http://127.0.0.1:${port}`, reports, close: () => server.close() };
}

// The page server; `requests` lists every path asked for, so a test can tell what the network saw.
export async function startSite(root) {
  let server;
  const port = await new Promise((resolve) => {
    server = startServer({ root, host: "127.0.0.1", port: 0 }, resolve);
  });
  const requests = [];
  server.on("request", (request) => requests.push(request.url));
  return { url: `http://127.0.0.1:${port}/`, requests, close: () => server.close() };
}

export async function launch() {
  return chromium.launch({ executablePath: findChromium(), args: CLOSED_NETWORK_FLAGS });
}

// The site and a browser for the tests of one file: served before its first test, closed
// after its last. `folder` gives the folder to serve (the built site unless a test needs
// its own copy).
export function servedGame(folder = () => SITE) {
  const served = {};
  before(async () => {
    if (!existsSync(resolve(SITE, "index.html"))) throw new Error(`${SITE} has no page: run scripts/build-web first`);
    served.site = await startSite(folder());
    served.browser = await launch();
  });
  after(async () => {
    await served.browser?.close();
    served.site?.close();
  });
  return served;
}

// A page of the game with its console watched; settings.json is answered with `settings`
// (null: the site's own). Service workers are blocked unless the options allow them: a page
// they serve is out of the test's routes.
export async function openGame(browser, siteUrl, settings, contextOptions = PHONE) {
  const context = await browser.newContext({ serviceWorkers: "block", ...contextOptions });
  const page = await context.newPage();
  const errors = [];
  const lines = [];
  page.on("console", (message) => {
    lines.push(message.text());
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(error.message));
  if (settings !== null) {
    await page.route("**/settings.json", (route) =>
      route.fulfill({ contentType: "application/json", body: JSON.stringify(settings) }),
    );
  }
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, errors, lines };
}

export async function waitForFirstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.mossgateFirstFrame !== undefined, null, { timeout });
}

export async function probe(page, names = []) {
  return page.evaluate((list) => window.mossgate.probe(list), names.join(","));
}

// Waits until the game's own clock has run `seconds` on: slow software rendering stretches
// real time, never game time.
export async function gameSeconds(page, seconds, timeout = 120000) {
  const start = (await probe(page)).time;
  await page.waitForFunction((until) => window.mossgate.probe("").time >= until, start + seconds, {
    timeout,
    polling: 50,
  });
}

// Polls the probe until check(state) holds; the last state goes into the failure.
export async function until(page, names, check, what, timeout = 120000) {
  const deadline = Date.now() + timeout;
  let state;
  for (;;) {
    state = await probe(page, names);
    if (check(state)) return state;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(state)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function points(list) {
  return list.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 }));
}

// One finger per path; each path is a list of [x, y] CSS points visited one per step, stepMs
// apart. Each event waits until the page has taken it.
export async function touchPaths(cdp, paths, stepMs = 33) {
  const steps = Math.max(...paths.map((p) => p.length));
  const at = (step) => paths.map((p) => p[Math.min(step, p.length - 1)]);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points(at(0)) });
  for (let step = 1; step < steps; ++step) {
    await pause(stepMs);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: points(at(step)) });
  }
  await pause(stepMs);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// A quick flick. A swipe has to end within a fraction of a second of game time, and software
// rendering makes frames long, so the events go out together rather than each waiting for the
// page to take the one before (they still arrive in order).
export async function swipe(cdp, from, to) {
  const [start, middle, end] = line(from, to, 2);
  await Promise.all([
    cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points([start]) }),
    cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: points([middle]) }),
    cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: points([end]) }),
    cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] }),
  ]);
}

export function line(from, to, steps) {
  return Array.from({ length: steps + 1 }, (_, i) => [
    from[0] + ((to[0] - from[0]) * i) / steps,
    from[1] + ((to[1] - from[1]) * i) / steps,
  ]);
}

export async function tap(cdp, point) {
  await touchPaths(cdp, [[point]]);
}

// Writes the page's screenshot to the artifacts and fails when it is blank: one colour over
// nearly all of it, or hardly any colours at all.
export async function shoot(page, folder, name) {
  mkdirSync(folder, { recursive: true });
  const png = await page.screenshot();
  writeFileSync(join(folder, `${name}.png`), png);
  const look = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = 120;
    canvas.height = 260;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const key = ((data[i] >> 3) << 10) | ((data[i + 1] >> 3) << 5) | (data[i + 2] >> 3);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return { colours: counts.size, commonest: Math.max(...counts.values()) / (data.length / 4) };
  }, png.toString("base64"));
  if (look.colours < 12 || look.commonest > 0.97) {
    throw new Error(`screenshot ${name} looks blank: ${JSON.stringify(look)}`);
  }
  return look;
}
