#pragma once
// Render data in one include: cameras, materials, mesh renderers, particle emitters and the
// registry a front end draws from. Nothing here draws; app/ does.
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_system.h"
