// The static server as a process of its own, so that a benchmark's browser driving does not
// slow its answers: prints the address, serves DIR until stopped.
//
//   node web/tests/support/serve.js DIR
import { startServer } from "./static-server.js";

const server = await startServer(process.argv[2]);
console.log(server.url);
