#pragma once
// Runs the real game executable headless on a scene with a script, as a player or a checker would,
// and hands back its exit code and its state dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace runner_test {

using nlohmann::json;

/// The first object of the dump with that name, or nullptr.
inline const json* object_named(const json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

struct run_result {
  int code = -1;
  json dump;
  std::string dump_text;  // the dump's bytes as written
};

/// `sniper --headless --scene SCENE FLAGS --script <script>` in a fresh data directory; expects nothing on
/// standard error.
inline run_result run_scene(const std::string& scene, const std::string& script, const std::string& flags) {
  namespace fs = std::filesystem;
  static int serial = 0;
  const fs::path dir = fs::temp_directory_path() /
                       ("sniper-run-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.jsonl") << script;
  const std::string sniper = std::string(SNIPER_BINARY_DIR) + "/app/sniper";
  const std::string cmd = "'" + sniper + "' --headless --scene " + scene + " " + flags + " --script '" +
                          (dir / "script.jsonl").string() + "' --data-dir '" + (dir / "data").string() +
                          "' --dump-state '" + (dir / "dump.json").string() + "' 2>'" + (dir / "err.txt").string() + "'";
  run_result r;
  r.code = std::system(cmd.c_str());
  std::ifstream in(dir / "dump.json", std::ios::binary);
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    r.dump_text = text.str();
    r.dump = json::parse(r.dump_text, nullptr, false);
  }
  std::ifstream err(dir / "err.txt");
  std::stringstream ss;
  ss << err.rdbuf();
  EXPECT_EQ(ss.str(), "");
  fs::remove_all(dir);
  return r;
}

}  // namespace runner_test
