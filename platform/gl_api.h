#pragma once
// OpenGL for the renderers: 3.3 core through epoxy on the desktop, OpenGL ES 3 (WebGL 2) in the
// browser. The renderers use only what both offer, plus depth clamping where the driver has it.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// EXT_depth_clamp's name for it; without the extension, enabling it is a harmless error.
#ifndef GL_DEPTH_CLAMP
#define GL_DEPTH_CLAMP 0x864F
#endif
#else
#include <epoxy/gl.h>
#endif
