// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page draws on a 2D canvas and never asks for WebGL. The threads'
// library of this emscripten can forward a WebGL context and a canvas size
// from a worker to the page, and so linked in the whole of emscripten's
// WebGL JavaScript (about 2 KB of the compressed download): these two
// answer on the worker instead, as a browser without WebGL would.
#include <emscripten/html5.h>

extern "C" EMSCRIPTEN_WEBGL_CONTEXT_HANDLE emscripten_webgl_create_context(const char*,
                                                                           const EmscriptenWebGLContextAttributes*)
{
    return 0;
}

extern "C" EMSCRIPTEN_RESULT emscripten_set_canvas_element_size(const char*, int, int)
{
    return EMSCRIPTEN_RESULT_NOT_SUPPORTED;
}
