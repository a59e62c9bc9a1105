// Under Node the loader reads its .wasm by file path, which the default, a URL, is not.
if (typeof process == "object" && !Module["locateFile"]) Module["locateFile"] = (file, directory) => directory + file;
