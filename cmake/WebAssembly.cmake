# Settings for a build with emcmake: Debian's emscripten and the Node on the machine.

# emcc's JavaScript passes need Debian's acorn module.
set(CURVATA_NODE_PATH /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${CURVATA_NODE_PATH})

# The loader emcc 3.1.6 writes would fetch() its .wasm by file path under Node 18 or later.
find_program(CURVATA_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CURVATA_NODE} --no-experimental-fetch)
