// The page server of scripts/play --web: what it sends for which request.
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { chooseEncoding, resolveInside, startServer } from "../../web/serve.mjs";

let folder;
let server;
let port;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "mossgate-serve-"));
  writeFileSync(join(folder, "index.html"), "<!doctype html>");
  writeFileSync(join(folder, "game.wasm"), "raw");
  writeFileSync(join(folder, "game.wasm.br"), "brotli");
  writeFileSync(join(folder, "game.wasm.gz"), "gzip");
  writeFileSync(join(folder, "only.js"), "plain");
  writeFileSync(join(tmpdir(), "mossgate-serve-outside.txt"), "secret");
  port = await new Promise((resolve) => {
    server = startServer({ root: folder, host: "127.0.0.1", port: 0 }, resolve);
  });
});

after(() => {
  server.close();
  rmSync(folder, { recursive: true, force: true });
  rmSync(join(tmpdir(), "mossgate-serve-outside.txt"), { force: true });
});

function get(path, { method = "GET", headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    // The path goes out as written, so "/../x" reaches the server unnormalised.
    const req = request({ host: "127.0.0.1", port, path, method, headers }, (response) => {
      let body = "";
      response.on("data", (chunk) => (body += chunk));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body }));
    });
    req.on("error", reject);
    req.end();
  });
}

test("each request gets the right file, type and encoding", async () => {
  const cases = [
    { path: "/", accept: "", status: 200, type: "text/html; charset=utf-8", encoding: undefined, body: "<!doctype html>" },
    { path: "/game.wasm", accept: "gzip, deflate, br", status: 200, type: "application/wasm", encoding: "br", body: "brotli" },
    { path: "/game.wasm", accept: "gzip", status: 200, type: "application/wasm", encoding: "gzip", body: "gzip" },
    { path: "/game.wasm", accept: "br;q=0, gzip", status: 200, type: "application/wasm", encoding: "gzip", body: "gzip" },
    { path: "/game.wasm", accept: "", status: 200, type: "application/wasm", encoding: undefined, body: "raw" },
    { path: "/only.js?v=2", accept: "br", status: 200, type: "text/javascript; charset=utf-8", encoding: undefined, body: "plain" },
    { path: "/missing.js", accept: "", status: 404 },
    { path: "/../mossgate-serve-outside.txt", accept: "", status: 404 },
    { path: "/%2e%2e/mossgate-serve-outside.txt", accept: "", status: 404 },
    { path: "/%E0%A4%A", accept: "", status: 404 },
  ];
  for (const c of cases) {
    const response = await get(c.path, { headers: { "accept-encoding": c.accept } });
    const what = `${c.path} with "${c.accept}"`;
    assert.equal(response.status, c.status, what);
    if (c.status !== 200) continue;
    assert.equal(response.headers["content-type"], c.type, what);
    assert.equal(response.headers["content-encoding"], c.encoding, what);
    assert.equal(response.headers.vary, "Accept-Encoding", what);
    assert.equal(response.body, c.body, what);
  }
});

test("only GET and HEAD are served; HEAD has no body", async () => {
  const head = await get("/game.wasm", { method: "HEAD" });
  assert.equal(head.status, 200);
  assert.equal(head.body, "");
  assert.equal(head.headers["content-length"], "3");
  const post = await get("/index.html", { method: "POST" });
  assert.equal(post.status, 405);
  assert.equal(post.headers.allow, "GET, HEAD");
});

test("paths and encodings are read strictly", () => {
  const root = "/srv/site";
  assert.equal(resolveInside(root, "/a/b.js"), "/srv/site/a/b.js");
  assert.equal(resolveInside(root, "/a/"), "/srv/site/a/index.html");
  assert.equal(resolveInside(root, "/../../etc/passwd"), "/srv/site/etc/passwd");
  assert.equal(resolveInside(root, "/x%00.js"), null);
  const both = new Set([".br", ".gz"]);
  assert.deepEqual(chooseEncoding("BR", both), ["br", ".br"]);
  assert.deepEqual(chooseEncoding("br;q=0.0, gzip;q=0.5", both), ["gzip", ".gz"]);
  assert.deepEqual(chooseEncoding(undefined, both), [null, ""]);
  assert.deepEqual(chooseEncoding("br", new Set([".gz"])), [null, ""]);
});
