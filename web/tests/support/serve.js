// The static server as a process of its own, so that a benchmark's browser driving does not
// slow its answers: prints the address, serves DIR until stopped; with a key and a certificate,
// over HTTP/2 with TLS.
//
//   node web/tests/support/serve.js DIR [KEY.pem CERT.pem]
import { readFileSync } from "node:fs";
import { startServer } from "./static-server.js";

const [root, key, cert] = process.argv.slice(2);
const server = await startServer(root, { tls: key ? { key: readFileSync(key), cert: readFileSync(cert) } : null });
console.log(server.url);
