#pragma once
// What the walkthrough tests share: a script's frames, one headless run of it with a dump and a
// store, and the texts of the dump's UI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace walkthrough_run {

namespace fs = std::filesystem;
using nlohmann::json;

/// The frame of the script's last line, and the frame it presses `claim` (-1 if it never does).
inline std::pair<int, int> script_frames(const fs::path& script, const std::string& claim_button) {
  std::ifstream in(script);
  std::string line;
  int last = 0, claim = -1;
  while (std::getline(in, line)) {
    const json j = json::parse(line, nullptr, false);
    if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer()) continue;
    last = std::max(last, j["frame"].get<int>());
    if (j.value("press", "") == claim_button) claim = j["frame"].get<int>();
  }
  return {last, claim};
}

struct run_result {
  json dump;
  fs::path data;
};

/// The game run headless with `args` (scene, level, --set...) and the script for `frames` frames, on
/// a fresh data directory under `dir`; it must end well and say nothing on stderr.
inline run_result play(const std::string& args, const fs::path& script, int frames, const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string sniper = std::string(SNIPER_BINARY_DIR) + "/app/sniper";
  const std::string cmd = "'" + sniper + "' --headless " + args + " --script '" + script.string() + "' --frames " +
                          std::to_string(frames) + " --data-dir '" + (dir / "data").string() + "' --dump-state '" +
                          (dir / "dump.json").string() + "' 2>'" + (dir / "err.txt").string() + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream err_in(dir / "err.txt");
  std::stringstream err;
  err << err_in.rdbuf();
  EXPECT_EQ(err.str(), "");
  std::ifstream dump_in(dir / "dump.json");
  return {json::parse(dump_in, nullptr, false), dir / "data"};
}

/// The text of the UI object at that path in the dump, or "" with a failure.
inline std::string ui_text(const json& dump, const std::string& path) {
  for (const auto& u : dump["ui"])
    if (u["path"] == path) return u.value("text", "");
  ADD_FAILURE() << "no UI object " << path;
  return "";
}

/// The number after `label` at the start of `text`.
inline int number_after(const std::string& text, const std::string& label) {
  EXPECT_EQ(text.rfind(label, 0), 0u) << text << " should start with " << label;
  return std::stoi(text.substr(std::min(label.size(), text.size())));
}

}  // namespace walkthrough_run
