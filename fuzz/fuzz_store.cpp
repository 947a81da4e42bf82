// libFuzzer entry: any bytes as the progress file must open (perhaps moved aside for a fresh store)
// or fail with a one-line notice, and reading the game's keys must never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/storage/kv_store.h"

namespace {
// One folder per process in memory-backed storage, emptied before each input.
const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("sniper-fuzz-store-" + std::to_string(::getpid()));
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ignored;
  std::filesystem::remove_all(folder(), ignored);
  std::filesystem::create_directories(folder(), ignored);
  const std::filesystem::path file = folder() / "progress.db";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::kv_store store;
  store.open(file.string());
  if (store.notice().find('\n') != std::string::npos) std::abort();
  for (const char* key : {"You_Xi_Ci_Shu", "Tong_Guo_Guan_Ka", "Jin_Bi", "Zhuan_Shi", "Wu_Qi", "Zi_ji_wu_qi",
                          "ju_ji_qiang_deng_ji0", "guan_ka_xun_zhang_shu_liang_huo_de119", "kv", ""})
    (void)store.get(key);
  (void)store.take_unreadable_keys();
  store.set("Jin_Bi", 1);
  return 0;
}
