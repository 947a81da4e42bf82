/*
 * Stores a built navigation mesh as a file and reads it back only if it was made for the same
 * inputs. A hash over the geometry and settings gives the key, and a file holds a fixed head
 * (magic, version, key) followed by the bytes from the mesh's save(). Reading checks the head
 * before handing the rest to load(), so a file for other inputs is turned down without being
 * decoded. Writing goes to a second file that is renamed over the target only once complete.
 */
#include "engine/navigation/nav_bake.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// "SNAV", then the format's version: a new layout gets a new version, and old files read stale.
constexpr char magic[4] = {'S', 'N', 'A', 'V'};
constexpr std::uint32_t format_version = 1;

class fnv1a {
 public:
  // FNV-1a: each byte is mixed in before the multiplication, so the same bytes in another order
  // give another hash.
  void add(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  template <typename value_t>
  void add(const value_t& v) {
    // Hashes the value's raw memory, padding included, so pass only types without padding.
    add(&v, sizeof v);
  }
  // Counts as 64 bits whatever size_t is, so a 32-bit build (the web page's) gets the same key.
  void add_count(std::size_t n) { add(static_cast<std::uint64_t>(n)); }
  [[nodiscard]] std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t nav_bake_key(const nav_geometry& geometry, const nav_settings& s) {
  fnv1a h;
  h.add(format_version);
  // The fields are copied out one by one, which leaves build_threads out of the key. A new setting
  // that changes the mesh must be added here, or old files would still match.
  const float settings[] = {s.cell_size,        s.cell_height,         s.agent_radius,
                            s.agent_height,     s.agent_max_climb,     s.agent_max_slope_degrees,
                            s.snap_half_extents.x, s.snap_half_extents.y, s.snap_half_extents.z};
  h.add(settings, sizeof settings);
  // Each count goes in before its array, so values cannot move from the end of one array to the
  // start of the next and still hash the same.
  h.add_count(geometry.vertices.size());
  h.add(geometry.vertices.data(), geometry.vertices.size() * sizeof(glm::vec3));
  h.add_count(geometry.indices.size());
  h.add(geometry.indices.data(), geometry.indices.size() * sizeof(int));
  h.add_count(geometry.solids.size());
  for (const nav_box& b : geometry.solids) {
    const float box[] = {b.centre.x,     b.centre.y,     b.centre.z,     b.rotation.w,  b.rotation.x,
                         b.rotation.y,   b.rotation.z,   b.half_extents.x, b.half_extents.y,
                         b.half_extents.z};
    h.add(box, sizeof box);
  }
  return h.value();
}

nav_bake_read read_nav_bake(const std::string& path, std::uint64_t key, const nav_settings& settings,
                            nav_mesh& mesh, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return nav_bake_read::missing;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The head is 4 + 4 + 8 = 16 bytes; the mesh's own bytes start right after it.
  constexpr std::size_t head = sizeof magic + sizeof format_version + sizeof key;
  if (bytes.size() < head || std::memcmp(bytes.data(), magic, sizeof magic) != 0) {
    if (error) *error = "not a navigation file";
    return nav_bake_read::damaged;
  }
  std::uint32_t version = 0;
  std::uint64_t made_for = 0;
  std::memcpy(&version, bytes.data() + sizeof magic, sizeof version);
  std::memcpy(&made_for, bytes.data() + sizeof magic + sizeof version, sizeof made_for);
  if (version != format_version || made_for != key) {
    if (error) *error = "built for other geometry or settings";
    return nav_bake_read::stale;
  }
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head));
  // Loaded into a temporary, because a failed load() empties the mesh it is called on and the
  // caller's mesh must stay as it was.
  nav_mesh loaded;
  if (!loaded.load(bytes, settings, error)) return nav_bake_read::damaged;
  mesh = std::move(loaded);
  return nav_bake_read::loaded;
}

bool write_nav_bake(const std::string& path, std::uint64_t key, const nav_mesh& mesh, std::string* error) {
  const std::vector<std::uint8_t> bytes = mesh.save();
  if (bytes.empty()) {
    if (error) *error = "no mesh to store";
    return false;
  }
  const std::string part = path + ".part";
  {
    // The inner scope closes the stream before the rename, since some platforms refuse to rename
    // an open file.
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file.write(magic, sizeof magic);
    file.write(reinterpret_cast<const char*>(&format_version), sizeof format_version);
    file.write(reinterpret_cast<const char*>(&key), sizeof key);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers all the
    // steps above.
    if (!file.flush()) {
      if (error) *error = "could not write " + part;
      std::remove(part.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) {
    if (error) *error = "could not rename into " + path + ": " + ec.message();
    std::remove(part.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
