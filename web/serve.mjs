// Serves a folder on the loopback address only, as any static web server would serve the
// page: `node web/serve.mjs DIR [PORT]` prints http://127.0.0.1:PORT/ once it serves (a
// free port unless one is given). The tests import serve() for a server of their own.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".png": "image/png",
};

export function serve(dir, port = 0) {
  const root = resolve(dir);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(root, path));
    let stat = null;
    try {
      stat = statSync(file);
    } catch {}
    if ((file !== root && !file.startsWith(root + sep)) || !stat || !stat.isFile() || request.method !== "GET") {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    response.writeHead(200, {
      "Content-Type": TYPES[extname(file)] || "application/octet-stream",
      "Content-Length": stat.size,
      "Cache-Control": "no-cache",
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((ready, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      ready({ url, close: () => new Promise((done) => (server.closeAllConnections?.(), server.close(done))) });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] || "").href) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error("usage: node web/serve.mjs DIR [PORT]");
    process.exit(2);
  }
  serve(dir, Number(port || 0)).then(
    ({ url }) => console.log(url),
    (e) => {
      console.error(`serve: ${e.message}`);
      process.exit(1);
    });
  for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) process.on(signal, () => process.exit(0));
}
