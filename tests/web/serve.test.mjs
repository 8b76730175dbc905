// The page server of scripts/play --web: what it sends for which request, and what it
// survives (files it cannot send, links out, bad options, a crowd of slow connections).
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, symlinkSync, truncateSync, utimesSync, writeFileSync, rmSync } from "node:fs";
import { request } from "node:http";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { chooseEncoding, parseArguments, resolveInside, startServer } from "../../web/serve.mjs";

const SERVE = new URL("../../web/serve.mjs", import.meta.url).pathname;

let folder;
let server;
let port;
let outside;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "mossgate-serve-"));
  writeFileSync(join(folder, "index.html"), "<!doctype html>");
  writeFileSync(join(folder, "game.wasm"), "raw");
  writeFileSync(join(folder, "game.wasm.br"), "brotli");
  writeFileSync(join(folder, "game.wasm.gz"), "gzip");
  writeFileSync(join(folder, "only.js"), "plain");
  writeFileSync(join(tmpdir(), "mossgate-serve-outside.txt"), "secret");
  outside = mkdtempSync(join(tmpdir(), "mossgate-serve-outside-"));
  writeFileSync(join(outside, "shadow"), "secret");
  port = await new Promise((resolve) => {
    server = startServer({ root: folder, host: "127.0.0.1", port: 0 }, resolve);
  });
});

after(() => {
  server.close();
  rmSync(folder, { recursive: true, force: true });
  rmSync(join(tmpdir(), "mossgate-serve-outside.txt"), { force: true });
  rmSync(outside, { recursive: true, force: true });
});

// `firstChunkOnly` hangs up after the first bytes of the body, for files too big to fetch.
function get(path, { method = "GET", headers = {}, at = port, firstChunkOnly = false } = {}) {
  return new Promise((resolve, reject) => {
    // The path goes out as written, so "/../x" reaches the server unnormalised.
    const req = request({ host: "127.0.0.1", port: at, path, method, headers }, (response) => {
      let body = "";
      const done = () => resolve({ status: response.statusCode, headers: response.headers, body });
      response.on("data", (chunk) => {
        body += chunk;
        if (firstChunkOnly) {
          req.destroy();
          done();
        }
      });
      response.on("end", done);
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

test("every copy goes out with its validators, and a reload of an unchanged one gets a bodiless 304", async () => {
  writeFileSync(join(folder, "tagged.js"), "one");
  writeFileSync(join(folder, "tagged.js.br"), "one, in brotli");
  const first = await get("/tagged.js", { headers: { "accept-encoding": "br" } });
  const plain = await get("/tagged.js");
  const tag = first.headers.etag;
  const modified = first.headers["last-modified"];
  assert.match(tag, /^"[^"]+"$/);
  assert.notEqual(plain.headers.etag, tag, "the plain and the encoded copy are told apart");
  const earlier = new Date(Date.parse(modified) - 10000).toUTCString();
  const cases = [
    { headers: { "if-none-match": tag }, status: 304 },
    { headers: { "if-none-match": `W/${tag}` }, status: 304 },
    { headers: { "if-none-match": `"other", ${tag}` }, status: 304 },
    { headers: { "if-none-match": "*" }, status: 304 },
    { headers: { "if-none-match": '"other"' }, status: 200 },
    // The tag decides when both are sent.
    { headers: { "if-none-match": '"other"', "if-modified-since": modified }, status: 200 },
    { headers: { "if-modified-since": modified }, status: 304 },
    { headers: { "if-modified-since": earlier }, status: 200 },
    { headers: { "if-modified-since": "not a date" }, status: 200 },
    { headers: { "if-none-match": tag }, method: "HEAD", status: 304 },
    // Another copy than the one the tag names.
    { headers: { "if-none-match": tag }, accept: "", status: 200 },
  ];
  for (const c of cases) {
    const what = JSON.stringify(c);
    const response = await get("/tagged.js", {
      method: c.method,
      headers: { "accept-encoding": c.accept ?? "br", ...c.headers },
    });
    assert.equal(response.status, c.status, what);
    if (c.status === 304) {
      assert.equal(response.body, "", what);
      assert.equal(response.headers.etag, tag, what);
      assert.equal(response.headers["cache-control"], "no-cache", what);
    }
  }
  // A new file under the same name is sent whole again.
  writeFileSync(join(folder, "tagged.js.br"), "two, in brotli");
  const later = new Date(Date.parse(modified) + 5000);
  utimesSync(join(folder, "tagged.js.br"), later, later);
  const changed = await get("/tagged.js", { headers: { "accept-encoding": "br", "if-none-match": tag, "if-modified-since": modified } });
  assert.equal(changed.status, 200);
  assert.equal(changed.body, "two, in brotli");
  assert.notEqual(changed.headers.etag, tag);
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

test("a file that cannot be sent is refused and the server goes on serving", async () => {
  mkdirSync(join(folder, "folder.js"));
  execFileSync("mkfifo", [join(folder, "fifo.js")]);
  writeFileSync(join(folder, "copies.js"), "plain copy");
  mkdirSync(join(folder, "copies.js.br"));
  execFileSync("mkfifo", [join(folder, "copies.js.gz")]);
  // Sparse: over 2 GiB without the disk space, more than one read of the whole file can take.
  writeFileSync(join(folder, "huge.bin"), "");
  truncateSync(join(folder, "huge.bin"), 2 ** 31 + 1);
  for (const path of ["/folder.js", "/fifo.js", "/folder.js/"]) {
    assert.equal((await get(path)).status, 404, path);
  }
  const copies = await get("/copies.js", { headers: { "accept-encoding": "br, gzip" } });
  assert.equal(copies.body, "plain copy", "the copies that are no files are passed over");
  assert.equal(copies.headers["content-encoding"], undefined);
  const head = await get("/huge.bin", { method: "HEAD" });
  assert.equal(head.headers["content-length"], String(2 ** 31 + 1));
  const huge = await get("/huge.bin", { firstChunkOnly: true });
  assert.equal(huge.status, 200);
  assert.ok(huge.body.length > 0 && /^\0+$/.test(huge.body));
  assert.equal((await get("/")).body, "<!doctype html>", "still serving");
});

test("links are followed only as far as they stay inside the folder", async () => {
  symlinkSync(outside, join(folder, "etc"));
  symlinkSync(join(outside, "shadow"), join(folder, "shadow.txt"));
  symlinkSync(join(folder, "only.js"), join(folder, "alias.js"));
  symlinkSync("only.js", join(folder, "relative.js"));
  for (const path of ["/etc/shadow", "/shadow.txt", "/etc/"]) {
    assert.equal((await get(path)).status, 404, path);
  }
  for (const path of ["/alias.js", "/relative.js"]) {
    assert.equal((await get(path)).body, "plain", path);
  }
});

test("an option without a value is refused, never read as every interface", () => {
  const refused = [
    [["site", "--host"], "--host needs a value"],
    [["site", "--host", ""], "--host needs a value"],
    [["site", "--host", "--port", "8080"], "--host needs a value"],
    [["site", "--port"], "--port needs a value"],
    [["site", "--port", ""], "--port needs a value"],
    [["site", "--port", "1e3"], "bad --port 1e3 (0 to 65535)"],
    [["site", "--port", "65536"], "bad --port 65536 (0 to 65535)"],
    [["site", "--verbose"], "unknown argument --verbose"],
    [["--port", "80"], "usage: serve.mjs FOLDER [--host H] [--port P]"],
  ];
  for (const [argv, message] of refused) {
    assert.throws(() => parseArguments(argv), { message }, argv.join(" "));
  }
  assert.deepEqual(parseArguments(["site", "--host", "0.0.0.0", "--port", "8080"]), {
    root: "site",
    host: "0.0.0.0",
    port: 8080,
  });
  // The command itself: one line, status 2, and nothing listening.
  const run = spawnSync(process.execPath, [SERVE, folder, "--host"], { encoding: "utf8", timeout: 10000 });
  assert.equal(run.status, 2);
  assert.equal(run.stderr, "serve: --host needs a value\n");
  assert.equal(run.stdout, "");
});

// 300 connections that never finish their request, against a server allowed 256 descriptors:
// without time-outs they would hold every descriptor and real requests would be turned away
// for as long as they stayed.
test("a crowd of slow connections is timed out and a real request is answered", async (t) => {
  const code = `import(${JSON.stringify(SERVE)}).then((m) => m.startServer({ root: ${JSON.stringify(folder)},
    host: "127.0.0.1", port: 0, timeouts: { headerSeconds: 1, idleSeconds: 1 } }, (p) => console.log(p)));`;
  const server = spawn("sh", ["-c", 'ulimit -n 256 && exec "$0" --input-type=module -e "$1"', process.execPath, code], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  t.after(() => server.kill());
  const at = await new Promise((resolve) => server.stdout.once("data", (text) => resolve(Number(String(text)))));

  const crowd = [];
  for (let i = 0; i < 300; ++i) {
    const socket = connect(at, "127.0.0.1");
    socket.on("error", () => {});
    socket.on("connect", () => { socket.connectedAt = Date.now(); });
    // Half say nothing; half trickle a header that never ends.
    if (i % 2) {
      socket.on("connect", () => {
        socket.write("GET / HTTP/1.1\r\nX-Slow: ");
        const trickle = setInterval(() => socket.write("a"), 200);
        socket.on("close", () => clearInterval(trickle));
      });
    }
    crowd.push(socket);
  }
  t.after(() => crowd.forEach((socket) => socket.destroy()));

  const watchdog = Date.now() + 20000;
  let answered = null;
  while (!answered && Date.now() < watchdog) {
    answered = await get("/", { at }).catch(() => null);
    if (!answered) await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.equal(answered?.body, "<!doctype html>", "a real request got through");
  // A connection the listen queue turned away is still retrying its handshake on a loaded
  // machine: it holds nothing of the server's yet. Every connected one must be closed soon after
  // it connected, however late that was.
  const HELD_MS = 5000;
  const held = () => crowd.filter((s) => !s.closed && s.connectedAt && Date.now() - s.connectedAt > HELD_MS);
  while (crowd.some((socket) => !socket.closed && !socket.connecting) && Date.now() < watchdog) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.equal(held().length, 0, "every slow connection was closed");
});
