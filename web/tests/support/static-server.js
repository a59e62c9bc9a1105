// A static file server as a plain web host runs one: the right content types, gzip for text,
// validators for revalidation; over HTTP/1.1, or over HTTP/2 with TLS as static hosts serve
// (given a key and a certificate). `types` sends some files as another host's type table does,
// e.g. { ".wasm": "document/unknown" }, null for no type at all. It counts the bytes it sends,
// so benchmarks read what a first visit transfers, and it can be stopped to take the network away.
import { createHash } from "node:crypto";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { createSecureServer } from "node:http2";
import path from "node:path";
import { gzipSync } from "node:zlib";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};
// Types that gain from compression; fonts, images and wasm are sent as they are, except wasm,
// which compresses well and which static hosts compress too.
const kCompressed = new Set([".html", ".css", ".js", ".json", ".webmanifest", ".svg", ".txt", ".wasm"]);

// A file's body as sent, compressed once per content as a host's precompressed files are.
const compressedBodies = new Map();
function compressed(body, tag) {
  if (!compressedBodies.has(tag)) compressedBodies.set(tag, gzipSync(body, { level: 9 }));
  return compressedBodies.get(tag);
}

export async function startServer(root, { gzip = true, tls = null, types = {} } = {}) {
  const typeOf = (extension) => (extension in types ? types[extension] : kTypes[extension] ?? "application/octet-stream");
  const sent = { bytes: 0, requests: [] };
  const serve = async (request, response) => {
    const url = new URL(request.url, "http://localhost");
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) return end(response, 403);
    try {
      if ((await stat(file)).isDirectory()) file = path.join(file, "index.html");
      const extension = path.extname(file);
      let body = await readFile(file);
      const tag = `"${createHash("sha1").update(body).digest("hex")}"`;
      const type = typeOf(extension);
      const headers = { ...(type === null ? {} : { "Content-Type": type }), ETag: tag };
      if (request.headers["if-none-match"] === tag) return end(response, 304, headers);
      if (gzip && kCompressed.has(extension) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
        body = compressed(body, tag);
        headers["Content-Encoding"] = "gzip";
      }
      headers["Content-Length"] = body.length;
      sent.bytes += body.length;
      sent.requests.push({ path: url.pathname, bytes: body.length });
      response.writeHead(200, headers).end(body);
    } catch {
      end(response, 404);
    }
  };
  const server = tls ? createSecureServer({ ...tls, allowHTTP1: true }, serve) : createServer(serve);
  // An HTTP/2 server has no closeAllConnections: its sessions are closed one by one.
  const sessions = new Set();
  server.on("session", (session) => {
    sessions.add(session);
    session.on("close", () => sessions.delete(session));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const closeConnections = () => (tls ? sessions.forEach((session) => session.destroy()) : server.closeAllConnections());
  return {
    url: `${tls ? "https" : "http"}://127.0.0.1:${server.address().port}/`,
    sent,
    close: () => new Promise((resolve) => { closeConnections(); server.close(resolve); }),
  };
}

function end(response, status, headers = {}) {
  response.writeHead(status, headers).end();
}
