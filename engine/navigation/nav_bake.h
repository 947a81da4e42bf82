#pragma once
// Navigation meshes built ahead: a scene's mesh is built by a tool and stored in content beside the
// scene, under a key made from the geometry and settings it was built from, so loading a scene reads
// its mesh in milliseconds instead of voxelising its terrain, and a changed scene is noticed.

#include "engine/navigation/nav_mesh.h"

#include <cstdint>
#include <string>

namespace engine {

/// A fingerprint of what a mesh is built from: the same geometry and settings (the thread count
/// aside) give the same key, and any change to a vertex, a triangle, a box or a setting another.
[[nodiscard]] std::uint64_t nav_bake_key(const nav_geometry& geometry, const nav_settings& settings);

/// What reading a stored mesh found.
enum class nav_bake_read {
  loaded,   // the file was there, made for this key, and is now the mesh
  missing,  // no file: nothing was built ahead for this scene
  stale,    // made for other geometry or settings: the mesh is left as it was
  damaged,  // unreadable or cut short: the mesh is left as it was
};

/// Reads the mesh stored at `path` into `mesh` if it was made for `key`; `error` (if given) says
/// what was wrong for stale and damaged files.
nav_bake_read read_nav_bake(const std::string& path, std::uint64_t key, const nav_settings& settings,
                            nav_mesh& mesh, std::string* error);

/// Stores `mesh` at `path` under `key` (written beside and renamed into place, so a reader never
/// sees half a file); false with a reason in `error` (if given).
bool write_nav_bake(const std::string& path, std::uint64_t key, const nav_mesh& mesh, std::string* error);

}  // namespace engine
