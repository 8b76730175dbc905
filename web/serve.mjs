// Serves the built page folder for playing and testing: the right MIME types (application/wasm
// lets browsers compile while downloading), the build's .br/.gz copies sent as compressed
// transfers to browsers that accept them, nothing outside the folder (links that lead out
// included), GET and HEAD only. A file it cannot read is refused, never the end of the server;
// files are streamed, so their size does not matter. Connections that are slow to send their
// request, or sit idle, are closed, so a crowd of them cannot use up the file descriptors.
// Every file goes out with its validators (ETag, Last-Modified): a reload asks whether it
// changed and gets a bodiless 304 when it did not.
//
//   node web/serve.mjs build-web/site [--host 127.0.0.1] [--port 0]
//
// Port 0 picks a free one; the address is printed either way. --host 0.0.0.0 lets a phone on
// the same network in (the printed addresses include this machine's).
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
import { constants } from "node:fs";
import { open, realpath, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".txt": "text/plain; charset=utf-8",
};
const ENCODINGS = [
  ["br", ".br"],
  ["gzip", ".gz"],
];

// Time a client has to send its whole request head, and that a connection may sit silent.
const TIMEOUTS = { headerSeconds: 10, idleSeconds: 15 };

export function parseArguments(argv) {
  const options = { root: "", host: "127.0.0.1", port: 0 };
  // An option's value; a missing or empty one (or the next option) is refused, never guessed.
  const valueOf = (i) => {
    const value = argv[i + 1];
    if (value === undefined || value === "" || value.startsWith("-")) throw new Error(`${argv[i]} needs a value`);
    return value;
  };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--host") options.host = valueOf(i++);
    else if (argv[i] === "--port") {
      const text = valueOf(i++);
      options.port = /^[0-9]{1,5}$/.test(text) ? Number(text) : NaN;
      if (!(options.port <= 65535)) throw new Error(`bad --port ${text} (0 to 65535)`);
    } else if (!options.root && !argv[i].startsWith("-")) options.root = argv[i];
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  if (!options.root) throw new Error("usage: serve.mjs FOLDER [--host H] [--port P]");
  return options;
}

// Which of the folder's files a request path names, or null for anything outside it.
export function resolveInside(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  if (path.endsWith("/")) path += "index.html";
  const file = resolve(root, "." + normalize("/" + path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

// The encoded copy to send for a request's Accept-Encoding, or the file itself.
export function chooseEncoding(acceptEncoding, available) {
  const accepted = new Set(
    (acceptEncoding || "")
      .split(",")
      .map((part) => part.trim().split(";"))
      .filter(([, q]) => !q || !/^q=0(\.0*)?$/.test(q.trim()))
      .map(([name]) => name.trim().toLowerCase()),
  );
  for (const [name, suffix] of ENCODINGS) {
    if (accepted.has(name) && available.has(suffix)) return [name, suffix];
  }
  return [null, ""];
}

// The regular file at `path`, open, with its size and time; null when there is none to serve: missing,
// a folder, a FIFO or a device, or a link that leads out of `root` (a real path).
// Throws when the file is there but cannot be opened.
async function openInside(root, path) {
  let real;
  try {
    real = await realpath(path);
  } catch {
    return null;
  }
  if (!real.startsWith(root + sep)) return null;
  let handle;
  try {
    // Non-blocking, so a FIFO that appears here in the meantime cannot hold a thread for ever.
    handle = await open(real, constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK);
  } catch (error) {
    if (error.code === "ENOENT" || error.code === "ELOOP") return null;
    throw error;
  }
  const info = await handle.stat();
  if (!info.isFile()) {
    await handle.close();
    return null;
  }
  return { handle, size: info.size, modified: info.mtimeMs };
}

// The file a request gets: its plain form or the encoded copy the client accepts. Every copy
// but the chosen one is closed again.
async function openForRequest(root, file, acceptEncoding) {
  const plain = await openInside(root, file);
  if (!plain) return null;
  const copies = new Map();
  try {
    for (const [, suffix] of ENCODINGS) {
      const copy = await openInside(root, file + suffix);
      if (copy) copies.set(suffix, copy);
    }
  } catch (error) {
    for (const copy of [plain, ...copies.values()]) await copy.handle.close();
    throw error;
  }
  const [encoding, suffix] = chooseEncoding(acceptEncoding, new Set(copies.keys()));
  const chosen = encoding ? copies.get(suffix) : plain;
  for (const other of [plain, ...copies.values()]) if (other !== chosen) await other.handle.close();
  return { ...chosen, encoding };
}

// One tag per copy sent: its size and time, and its encoding (each copy is its own body).
export function entityTag({ size, modified, encoding }) {
  return `"${size.toString(16)}-${Math.floor(modified).toString(16)}${encoding ? "-" + encoding : ""}"`;
}

// Whether a conditional request's copy is the one the client holds. If-None-Match decides when
// sent (weak comparison, as for GET); If-Modified-Since only without it, to the second.
export function isUnchanged(headers, tag, modified) {
  const match = headers["if-none-match"];
  if (match !== undefined) {
    const strip = (t) => t.trim().replace(/^W\//, "");
    return match.split(",").some((t) => t.trim() === "*" || strip(t) === tag);
  }
  const since = Date.parse(headers["if-modified-since"] ?? "");
  return Number.isFinite(since) && Math.floor(modified / 1000) * 1000 <= since;
}

function answer(response, status, text) {
  response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" }).end(text);
}

async function serve(root, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, { Allow: "GET, HEAD" }).end();
    return;
  }
  const file = resolveInside(root, request.url || "/");
  let found;
  try {
    found = file && (await openForRequest(root, file, request.headers["accept-encoding"]));
  } catch (error) {
    console.error(`serve: cannot read ${file}: ${error.message}`);
    answer(response, 500, "cannot read this file\n");
    return;
  }
  if (!found) {
    answer(response, 404, "not found\n");
    return;
  }
  const tag = entityTag(found);
  const validators = {
    "Cache-Control": "no-cache",
    ETag: tag,
    "Last-Modified": new Date(found.modified).toUTCString(),
    Vary: "Accept-Encoding",
  };
  if (isUnchanged(request.headers, tag, found.modified)) {
    await found.handle.close();
    response.writeHead(304, validators).end();
    return;
  }
  const headers = {
    ...validators,
    "Content-Type": TYPES[extname(file)] || "application/octet-stream",
    "Content-Length": found.size,
    "X-Content-Type-Options": "nosniff",
  };
  if (found.encoding) headers["Content-Encoding"] = found.encoding;
  response.writeHead(200, headers);
  if (request.method === "HEAD" || found.size === 0) {
    await found.handle.close();
    response.end();
    return;
  }
  // No more than the length announced, should the file grow meanwhile. A read that fails
  // half-way can only cut the transfer short: the status has gone out.
  const body = found.handle.createReadStream({ start: 0, end: found.size - 1 });
  body.on("error", () => response.destroy());
  response.on("close", () => body.destroy());
  body.pipe(response);
}

export function startServer({ root, host, port, timeouts = TIMEOUTS }, onListening) {
  const headerMs = timeouts.headerSeconds * 1000;
  const server = createServer(
    { headersTimeout: headerMs, requestTimeout: headerMs, connectionsCheckingInterval: Math.min(1000, headerMs / 2) },
    (request, response) => {
      serve(root, request, response).catch((error) => {
        console.error(`serve: ${request.url}: ${error.message}`);
        response.destroy();
      });
    },
  );
  server.keepAliveTimeout = timeouts.idleSeconds * 1000;
  server.timeout = timeouts.idleSeconds * 1000;
  // The folder's real path: links inside it are followed only as far as they stay inside.
  realpath(resolve(root)).then(
    (real) => {
      root = real;
      server.listen(port, host, () => onListening(server.address().port));
    },
    (error) => server.emit("error", error),
  );
  return server;
}

function lanAddresses() {
  return Object.values(networkInterfaces())
    .flat()
    .filter((a) => a && a.family === "IPv4" && !a.internal)
    .map((a) => a.address);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`serve: ${error.message}`);
    process.exit(2);
  }
  const index = await stat(join(resolve(options.root), "index.html")).catch(() => null);
  if (!index?.isFile()) {
    console.error(`serve: ${options.root} has no index.html (run scripts/build-web)`);
    process.exit(1);
  }
  const server = startServer(options, (port) => {
    const hosts = options.host === "0.0.0.0" ? ["127.0.0.1", ...lanAddresses()] : [options.host];
    for (const host of hosts) console.log(`serving ${options.root} at http://${host}:${port}/`);
  });
  server.on("error", (error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
  process.on("SIGINT", () => server.close(() => process.exit(0)));
}
