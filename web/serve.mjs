// Serves the built page folder for playing and testing: the right MIME types (application/wasm
// lets browsers compile while downloading), the build's .br/.gz copies sent as compressed
// transfers to browsers that accept them, nothing outside the folder, GET and HEAD only.
//
//   node web/serve.mjs build-web/site [--host 127.0.0.1] [--port 0]
//
// Port 0 picks a free one; the address is printed either way. --host 0.0.0.0 lets a phone on
// the same network in (the printed addresses include this machine's).
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json; charset=utf-8",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".txt": "text/plain; charset=utf-8",
};
const ENCODINGS = [
  ["br", ".br"],
  ["gzip", ".gz"],
];

function parseArguments(argv) {
  const options = { root: "", host: "127.0.0.1", port: 0 };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--host") options.host = argv[++i];
    else if (argv[i] === "--port") options.port = Number(argv[++i]);
    else if (!options.root) options.root = argv[i];
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  if (!options.root) throw new Error("usage: serve.mjs FOLDER [--host H] [--port P]");
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error("bad --port");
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

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

export function startServer({ root, host, port }, onListening) {
  root = resolve(root);
  const server = createServer(async (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const file = resolveInside(root, request.url || "/");
    if (!file || !(await isFile(file))) {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
      return;
    }
    const available = new Set();
    for (const [, suffix] of ENCODINGS) if (await isFile(file + suffix)) available.add(suffix);
    const [encoding, suffix] = chooseEncoding(request.headers["accept-encoding"], available);
    const body = await readFile(file + suffix);
    const headers = {
      "Content-Type": TYPES[extname(file)] || "application/octet-stream",
      "Content-Length": body.length,
      "Cache-Control": "no-cache",
      "X-Content-Type-Options": "nosniff",
      Vary: "Accept-Encoding",
    };
    if (encoding) headers["Content-Encoding"] = encoding;
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  });
  server.listen(port, host, () => onListening(server.address().port));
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
  if (!(await isFile(join(resolve(options.root), "index.html")))) {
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
