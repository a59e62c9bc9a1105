// emcc 3.1.6 writes an ES module whose Node branch still calls CommonJS's require and
// reads __dirname: under Node they are made here; in a browser they stay unused.
const require = typeof process == "object" && typeof process.versions?.node == "string"
  ? (await import("node:module")).createRequire(import.meta.url)
  : undefined;
const __dirname = require ? require("node:path").dirname(require("node:url").fileURLToPath(import.meta.url)) : "";
