# The libraries of the web build, under the names the native build finds them by, so the layers'
# CMake files stay as they are. Debian's sources are built with em++ into the build folder: SQLite's
# amalgamation made once with the host's tools, and SDL2, Bullet and Recast/Detour compiled with the
# game as plain targets. The header-only libraries and stb
# are the Debian packages' headers, which hold no machine code.
include(${CMAKE_CURRENT_LIST_DIR}/web_sources.cmake)

set(web_dir ${PROJECT_BINARY_DIR}/third_party)

# Emscripten's link runs its JavaScript optimiser under node, which finds the parser it needs
# (acorn) only where Debian keeps node's modules: every link sets that itself, so the build links
# however it is started, not only through the preset.
set(SNIPER_NODE_PATH /usr/share/nodejs CACHE PATH "Where node finds the modules emscripten's link needs")
if(NOT EXISTS ${SNIPER_NODE_PATH}/acorn)
  message(FATAL_ERROR "web build: ${SNIPER_NODE_PATH}/acorn is missing; run scripts/install-deps")
endif()
foreach(lang C CXX)
  set(CMAKE_${lang}_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${SNIPER_NODE_PATH})
endforeach()

# SDL2: only the parts the game uses (video with WebGL, events, audio, timers).
include(${CMAKE_CURRENT_LIST_DIR}/web_sdl2.cmake)
sniper_web_source(sdl2 ${web_dir} sdl_src)
sniper_web_sdl2(${sdl_src} ${web_dir}/sdl2)

# SQLite: the one-file amalgamation, made by the source tree's own makefile with the host's compiler
# and tclsh.
sniper_web_source(sqlite ${web_dir} sqlite_src)
set(sqlite_build ${web_dir}/build/sqlite)
if(NOT EXISTS ${sqlite_build}/sqlite3.c)
  message(STATUS "web build: making the SQLite amalgamation (once)")
  file(MAKE_DIRECTORY ${sqlite_build})
  execute_process(COMMAND env -u CC -u CXX -u CFLAGS sh ${sqlite_src}/configure --disable-tcl --disable-readline
                  WORKING_DIRECTORY ${sqlite_build} OUTPUT_FILE ${web_dir}/sqlite.log ERROR_FILE ${web_dir}/sqlite.log
                  RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    execute_process(COMMAND make sqlite3.c WORKING_DIRECTORY ${sqlite_build}
                    OUTPUT_FILE ${web_dir}/sqlite.log ERROR_FILE ${web_dir}/sqlite.log RESULT_VARIABLE rc)
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "web build: the SQLite amalgamation was not made (needs cc, make and tclsh); see ${web_dir}/sqlite.log")
  endif()
endif()
add_library(web_sqlite STATIC ${sqlite_build}/sqlite3.c)
target_compile_definitions(web_sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=1)
target_include_directories(web_sqlite SYSTEM INTERFACE ${sqlite_build})
add_library(SQLite::SQLite3 ALIAS web_sqlite)

# Bullet: collision, dynamics and linear maths, each from the source's own one-file build.
sniper_web_source(bullet ${web_dir} bullet_src)
add_library(web_bullet STATIC ${bullet_src}/src/btLinearMathAll.cpp ${bullet_src}/src/btBulletCollisionAll.cpp
                              ${bullet_src}/src/btBulletDynamicsAll.cpp)
target_include_directories(web_bullet SYSTEM PUBLIC ${bullet_src}/src)
target_compile_options(web_bullet PRIVATE -w)
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_link_libraries(PkgConfig::BULLET INTERFACE web_bullet)

# Recast, Detour and DetourCrowd, their headers side by side as librecast-dev installs them.
sniper_web_source(recast ${web_dir} recast_src)
file(GLOB recast_sources ${recast_src}/Recast/Source/*.cpp ${recast_src}/Detour/Source/*.cpp
     ${recast_src}/DetourCrowd/Source/*.cpp)
add_library(web_recast STATIC ${recast_sources})
target_include_directories(web_recast SYSTEM PUBLIC ${recast_src}/Recast/Include ${recast_src}/Detour/Include
                                                    ${recast_src}/DetourCrowd/Include)
target_compile_options(web_recast PRIVATE -w)
add_library(recastnavigation INTERFACE IMPORTED)
target_link_libraries(recastnavigation INTERFACE web_recast)

# Header-only libraries from the Debian packages: each folder alone, never the host's whole include
# folder, so no host header can stand in for one of emscripten's.
set(host_headers ${web_dir}/host-headers)
foreach(dir glm nlohmann CLI fmt stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "web build: /usr/include/${dir} is missing; run scripts/install-deps")
  endif()
  if(NOT EXISTS ${host_headers}/${dir})
    file(MAKE_DIRECTORY ${host_headers})
    file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
  endif()
endforeach()
foreach(lib glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${lib} INTERFACE IMPORTED)
  target_include_directories(${lib} SYSTEM INTERFACE ${host_headers})
endforeach()
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${host_headers})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

# stb: Debian ships the implementations compiled for the host, so the web build compiles its own.
file(WRITE ${web_dir}/stb_implementations.c.in
     "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n"
     "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
configure_file(${web_dir}/stb_implementations.c.in ${web_dir}/stb_implementations.c COPYONLY)
add_library(web_stb STATIC ${web_dir}/stb_implementations.c)
target_include_directories(web_stb SYSTEM PUBLIC ${host_headers}/stb)
target_compile_options(web_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS web_stb)

find_package(Threads REQUIRED)

# libcrypto's two calls the game makes, from the platform's web stand-in.
add_library(web_crypto STATIC ${PROJECT_SOURCE_DIR}/platform/web/crypto/crypto_stand_in.cpp)
target_include_directories(web_crypto SYSTEM PUBLIC ${PROJECT_SOURCE_DIR}/platform/web/crypto)
add_library(OpenSSL::Crypto ALIAS web_crypto)
