// A mesh to bytes and back: the Detour parameters, then every tile's data in the order the tiles
// were added, so a loaded mesh hands out the same polygon references as the one that was built.

#include "engine/navigation/nav_mesh_impl.h"
#include "engine/navigation/nav_tile_build.h"

#include <cstring>
#include <utility>

namespace engine {
namespace {

// Saving flattens a mesh into raw values and length-prefixed tile blocks, and loading reads them
// back in the same order through a cursor that checks every read against the bytes left. Each tile
// block is copied into memory Detour can own and added to a fresh mesh, and queries are prepared
// once all tiles are in. Values are copied byte for byte, so both sides must agree on struct
// layout and byte order.
class byte_writer {
 public:
  template <typename value_t>
  void put(const value_t& v) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    bytes.insert(bytes.end(), p, p + sizeof v);
  }
  void put_bytes(const std::uint8_t* p, std::size_t size) { bytes.insert(bytes.end(), p, p + size); }
  std::vector<std::uint8_t> bytes;
};

class byte_reader {
 public:
  explicit byte_reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  // The cursor never passes the end, so the subtraction cannot wrap, whereas adding a huge size to
  // at_ could. A failed read leaves both v and the cursor unchanged.
  template <typename value_t>
  bool get(value_t& v) {
    if (bytes_.size() - at_ < sizeof v) return false;
    std::memcpy(&v, bytes_.data() + at_, sizeof v);
    at_ += sizeof v;
    return true;
  }
  // Returns a pointer into the caller's vector rather than a copy, so it is valid only while that
  // vector is alive and unchanged.
  const std::uint8_t* take(std::size_t size) {
    if (bytes_.size() - at_ < size) return nullptr;
    const std::uint8_t* p = bytes_.data() + at_;
    at_ += size;
    return p;
  }
  [[nodiscard]] bool at_end() const { return at_ == bytes_.size(); }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

struct detour_bytes_deleter {
  void operator()(unsigned char* p) const { dtFree(p); }
};

}  // namespace

// Without a mesh the result is empty, which load rejects at its first read.
std::vector<std::uint8_t> nav_mesh::save() const {
  if (!impl_) return {};
  const dtNavMesh& mesh = *impl_->mesh;
  byte_writer out;
  out.put(*mesh.getParams());
  std::uint32_t tiles = 0;
  // The count precedes the tiles in the output, so this test must select the same tiles as the
  // writing loop below.
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile && tile->header && tile->dataSize > 0) ++tiles;
  }
  out.put(tiles);
  // Tiles are taken from the mesh's pool in index order, so index order is the order they came in.
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (!tile || !tile->header || tile->dataSize <= 0) continue;
    out.put(static_cast<std::uint32_t>(tile->dataSize));
    out.put_bytes(tile->data, static_cast<std::size_t>(tile->dataSize));
  }
  // A member of a local is not moved implicitly on return, so without the move the whole buffer
  // would be copied.
  return std::move(out.bytes);
}

bool nav_mesh::load(const std::vector<std::uint8_t>& bytes, const nav_settings& settings,
                    std::string* error) {
  // The old mesh is dropped before parsing, so it is gone even if the new bytes are rejected.
  ++generation_;
  impl_.reset();
  std::string reason;
  auto made = impl::load(bytes, settings, reason);
  return adopt(std::move(made), reason, settings, error);
}

std::unique_ptr<nav_mesh::impl> nav_mesh::impl::load(const std::vector<std::uint8_t>& bytes,
                                                     const nav_settings& settings, std::string& error) {
  byte_reader in(bytes);
  dtNavMeshParams params{};
  std::uint32_t tiles = 0;
  if (!in.get(params) || !in.get(tiles)) {
    error = "cut short before its tiles";
    return nullptr;
  }
  // The sign is checked first because a negative maxTiles would become a huge limit once cast to
  // unsigned.
  if (params.maxTiles <= 0 || tiles > static_cast<std::uint32_t>(params.maxTiles)) {
    error = "more tiles than the mesh holds";
    return nullptr;
  }
  auto result = std::make_unique<impl>();
  result->mesh.reset(dtAllocNavMesh());
  if (!result->mesh || dtStatusFailed(result->mesh->init(&params))) {
    error = "its parameters make no mesh";
    return nullptr;
  }
  int total_polygons = 0;
  for (std::uint32_t t = 0; t < tiles; ++t) {
    std::uint32_t size = 0;
    const std::uint8_t* data = in.get(size) ? in.take(size) : nullptr;
    // The minimum size makes the header read below stay inside the copied block.
    if (!data || size < sizeof(dtMeshHeader)) {
      error = "cut short in tile " + std::to_string(t);
      return nullptr;
    }
    // Detour keeps the tile's bytes and frees them with the mesh.
    std::unique_ptr<unsigned char, detour_bytes_deleter> copy(
        static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)));
    if (!copy) {
      error = "out of memory";
      return nullptr;
    }
    std::memcpy(copy.get(), data, size);
    const auto* header = reinterpret_cast<const dtMeshHeader*>(copy.get());
    if (header->magic != DT_NAVMESH_MAGIC || header->version != DT_NAVMESH_VERSION) {
      error = "tile " + std::to_string(t) + " is not a navigation tile";
      return nullptr;
    }
    const int polygons = header->polyCount;
    // A last reference of 0 lets Detour pick the next free slot, so a fresh mesh fills slots 0, 1,
    // 2 in stored order. On failure the mesh has not taken the block, and copy still frees it.
    if (dtStatusFailed(result->mesh->addTile(copy.get(), static_cast<int>(size), DT_TILE_FREE_DATA, 0,
                                             nullptr))) {
      error = "tile " + std::to_string(t) + " does not fit the mesh";
      return nullptr;
    }
    (void)copy.release();  // owned by the mesh now
    total_polygons += polygons;
  }
  // A stored count of 2 followed by three tiles would leave the third tile's bytes unread and fail
  // here.
  if (!in.at_end()) {
    error = "bytes left over after the last tile";
    return nullptr;
  }
  if (total_polygons == 0) {
    error = "no polygons";
    return nullptr;
  }
  if (!result->finish(total_polygons, settings, error)) return nullptr;
  return result;
}

}  // namespace engine
