# SDL2 for the web build, compiled with the game as a plain target. Its configuration is SDL's own
# SDL_config_emscripten.h with the game's choices over it, not SDL's CMake: that one runs some three
# hundred configure checks, each an em++ start, which took longer than building the whole game on a
# two-core machine. The sources are those SDL's CMake picks for emscripten with the same choices.
#   sniper_web_sdl2(source_dir work_dir): defines SDL2::SDL2.
function(sniper_web_sdl2 sdl_src work_dir)
  set(include_dir ${work_dir}/include/SDL2)
  file(GLOB headers ${sdl_src}/include/*.h)
  list(FILTER headers EXCLUDE REGEX "/SDL_config\\.h$")
  file(COPY ${headers} DESTINATION ${include_dir})
  # Only what the game uses: video through WebGL, events, Web Audio (and the silent driver), timers.
  # SDL's threads stay off as its CMake leaves them for emscripten; the game's own threads are
  # std::thread. The HAVE_ lines are what SDL's checks find in emscripten's C library beyond the
  # stock header.
  file(CONFIGURE OUTPUT ${include_dir}/SDL_config.h @ONLY CONTENT [[
#ifndef SDL_config_h_
#define SDL_config_h_
#include "SDL_config_emscripten.h"

#define HAVE_LIBC 1
#define HAVE_FLOAT_H 1
#define HAVE_STDDEF_H 1
#define HAVE_FOPEN64 1
#define HAVE_GETAUXVAL 1
#define HAVE_INDEX 1
#define HAVE_RINDEX 1
#define HAVE_STRCASESTR 1
#define HAVE_O_CLOEXEC 1
#define HAVE_POLL 1
#define HAVE__EXIT 1

#undef SDL_THREAD_PTHREAD
#undef SDL_THREAD_PTHREAD_RECURSIVE_MUTEX
#define SDL_THREADS_DISABLED 1
#define SDL_ATOMIC_DISABLED 1

#undef SDL_AUDIO_DRIVER_DISK
#undef SDL_JOYSTICK_EMSCRIPTEN
#define SDL_JOYSTICK_DISABLED 1
#define SDL_JOYSTICK_DUMMY 1
#define SDL_HAPTIC_DUMMY 1
#undef SDL_SENSOR_DUMMY
#define SDL_SENSOR_DISABLED 1
#undef SDL_POWER_EMSCRIPTEN
#define SDL_POWER_DISABLED 1
#undef SDL_VIDEO_RENDER_OGL_ES2
#define SDL_RENDER_DISABLED 1
#define SDL_LOCALE_DISABLED 1
#define SDL_LOCALE_DUMMY 1
#undef SDL_LOADSO_DLOPEN
#define SDL_LOADSO_DISABLED 1
#define SDL_LOADSO_DUMMY 1
#define SDL_VIDEO_DRIVER_DUMMY 1
#endif
]])

  set(s ${sdl_src}/src)
  file(GLOB sources
    ${s}/*.c ${s}/atomic/*.c ${s}/audio/*.c ${s}/cpuinfo/*.c ${s}/dynapi/*.c ${s}/events/*.c ${s}/file/*.c
    ${s}/joystick/*.c ${s}/haptic/*.c ${s}/hidapi/*.c ${s}/libm/*.c ${s}/locale/*.c ${s}/misc/*.c
    ${s}/power/*.c ${s}/render/*.c ${s}/render/*/*.c ${s}/sensor/*.c ${s}/stdlib/*.c ${s}/thread/*.c
    ${s}/timer/*.c ${s}/video/*.c ${s}/video/yuv2rgb/*.c
    # the emscripten back ends, and the stand-ins of what is switched off
    ${s}/audio/emscripten/*.c ${s}/audio/dummy/*.c ${s}/filesystem/emscripten/*.c ${s}/misc/emscripten/*.c
    ${s}/timer/unix/*.c ${s}/video/emscripten/*.c ${s}/video/dummy/*.c ${s}/thread/generic/*.c
    ${s}/haptic/dummy/*.c ${s}/joystick/dummy/*.c ${s}/loadso/dummy/*.c ${s}/locale/dummy/*.c
    ${s}/main/dummy/*.c ${s}/sensor/dummy/*.c)
  add_library(web_sdl2 STATIC ${sources})
  target_include_directories(web_sdl2 SYSTEM PUBLIC ${include_dir})
  target_compile_options(web_sdl2 PRIVATE -w -fno-strict-aliasing -fvisibility=hidden
                         "SHELL:-idirafter ${s}/video/khronos")
  target_compile_definitions(web_sdl2 PRIVATE SDL_STATIC_LIB)
  add_library(SDL2::SDL2 ALIAS web_sdl2)
endfunction()
