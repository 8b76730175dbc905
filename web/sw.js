// The game for offline play: one build kept whole in a cache named for it. A new build's worker
// fills its own cache (every file checked against the hash it was built with) while the old one
// keeps serving; it takes over only when a fully started page lets it (or no page of the old one
// is left) and then drops every older build, so a page never gets one build's page or script with
// another's module. settings.json is the deployment's: fetched fresh, the kept copy offline.
"use strict";
const BUILD = "@BUILD_ID@";
const CACHE = "mossgate-" + BUILD;
const CACHE_PREFIX = "mossgate-";
const FILES = @FILES@;
const SETTINGS = "settings.json";
const PAGE = "index.html";

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");

// The build's files, each checked: a deployment caught half-copied fails the install whole and
// leaves no cache behind; the browser tries again on a later start.
async function fetchChecked(name, expected) {
  // Revalidated, not re-downloaded, when the browser's own cache holds the same file.
  const response = await fetch(name, { cache: "no-cache" });
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  if (expected !== null) {
    const actual = hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
    if (actual !== expected) throw new Error(`${name} is not the one of build ${BUILD}`);
  }
  return [name, response];
}

async function keepBuild() {
  const responses = await Promise.all(Object.entries(FILES).map(([name, hash]) => fetchChecked(name, hash)));
  const cache = await caches.open(CACHE);
  await Promise.all(responses.map(([name, response]) => cache.put(name, response)));
}

self.addEventListener("install", (event) => event.waitUntil(keepBuild()));

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith(CACHE_PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

async function settings(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request, { cache: "no-cache" });
    if (response.ok) await cache.put(SETTINGS, response.clone());
    return response;
  } catch (offline) {
    return (await cache.match(SETTINGS)) || Response.error();
  }
}

async function kept(request, name) {
  const cache = await caches.open(CACHE);
  return (await cache.match(name)) || fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length);
  if (request.mode === "navigate") {
    if (name === "" || name === PAGE) event.respondWith(kept(request, PAGE));
  }
  else if (name === SETTINGS) event.respondWith(settings(request));
  else if (name in FILES) event.respondWith(kept(request, name));
});
