#pragma once
// The GL entry points, for the renderer's own .cpp files only (never a public header).
#include <epoxy/gl.h>
