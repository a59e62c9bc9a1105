# Debian's nlohmann-json as the target curvata_json: through its CMake package natively; under
# emcmake, which searches only its own sysroot, as its header folder alone.
add_library(curvata_json INTERFACE)
if(EMSCRIPTEN)
  set(json_include ${CMAKE_BINARY_DIR}/json-include)
  file(MAKE_DIRECTORY ${json_include})
  file(CREATE_LINK /usr/include/nlohmann ${json_include}/nlohmann SYMBOLIC)
  target_include_directories(curvata_json SYSTEM INTERFACE ${json_include})
else()
  find_package(nlohmann_json 3 REQUIRED)
  target_link_libraries(curvata_json INTERFACE nlohmann_json::nlohmann_json)
endif()
