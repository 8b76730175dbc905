// Finishes a built site folder: writes the page, the app manifest and the service worker from
// their templates in web/ with the build's id, the module's size and the files the worker keeps
// for offline play (each with its SHA-256, so a half-copied deployment is never cached), then
// adds a .gz and a .br copy of every file for servers that send them as they are.
//
//   node web/stamp.mjs SITE [--build ID]     (the id defaults to a hash of the site's contents)
import { createHash } from "node:crypto";
import { readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const TEMPLATES = dirname(fileURLToPath(import.meta.url));
const PAGES = ["index.html", "manifest.webmanifest", "sw.js"];
const COMPRESSED = [".gz", ".br"];
// Kept for offline play but never checked: each deployment writes its own, fetched fresh.
const SETTINGS = "settings.json";

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

function template(name, values) {
  let text = readFileSync(join(TEMPLATES, name), "utf8");
  for (const [key, value] of Object.entries(values)) text = text.replaceAll(`@${key}@`, value);
  const left = text.match(/@[A-Z_]+@/);
  if (left) throw new Error(`${name}: ${left[0]} was not filled in`);
  return text;
}

export function stampSite(site, build) {
  for (const name of readdirSync(site)) {
    if (COMPRESSED.some((suffix) => name.endsWith(suffix))) rmSync(join(site, name));
  }
  const built = readdirSync(site).filter((name) => !PAGES.includes(name) && statSync(join(site, name)).isFile()).sort();
  const hashes = Object.fromEntries(built.filter((name) => name !== SETTINGS).map((name) => [name, sha256(readFileSync(join(site, name)))]));
  if (!build) {
    const templates = PAGES.map((name) => sha256(readFileSync(join(TEMPLATES, name))));
    build = sha256(JSON.stringify([hashes, templates])).slice(0, 16);
  }
  const wasmBytes = statSync(join(site, "mossgate.wasm")).size;
  writeFileSync(join(site, "index.html"), template("index.html", { BUILD_ID: build, WASM_BYTES: String(wasmBytes) }));
  writeFileSync(join(site, "manifest.webmanifest"), template("manifest.webmanifest", {}));
  for (const name of ["index.html", "manifest.webmanifest"]) hashes[name] = sha256(readFileSync(join(site, name)));
  const files = { ...hashes, [SETTINGS]: null };
  writeFileSync(join(site, "sw.js"), template("sw.js", { BUILD_ID: build, FILES: JSON.stringify(files, null, 2) }));
  for (const name of readdirSync(site)) {
    const bytes = readFileSync(join(site, name));
    writeFileSync(join(site, name + ".gz"), gzipSync(bytes, { level: 9 }));
    writeFileSync(join(site, name + ".br"), brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }));
  }
  return build;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [site, flag, id] = process.argv.slice(2);
  if (!site || (flag && (flag !== "--build" || !/^[\w.-]+$/.test(id || "")))) {
    console.error("usage: stamp.mjs SITE [--build ID]   (ID: letters, digits, '.', '-', '_')");
    process.exit(2);
  }
  try {
    console.log(`stamp: build ${stampSite(site, id)}`);
  } catch (error) {
    console.error(`stamp: ${error.message}`);
    process.exit(1);
  }
}
