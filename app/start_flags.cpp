#include "app/start_flags.h"


#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/error_line.h"
#include "engine/core/json_depth.h"
#include "engine/services/statics_registry.h"

namespace app {

std::string apply_start_flags(engine::statics_registry& statics, const start_flags& flags) {
  if (!flags.controls.empty()) {
    const std::string err = statics.set("dan_li.shou_ji_dian_nao", flags.controls == "touch");
    if (!err.empty() && flags.controls_given) return "--controls: " + err;
  }
  if (flags.level) {
    const std::string err = statics.set("dan_li.dang_qian_guan_ka", *flags.level);
    if (!err.empty()) return "--level: " + err;
  }
  for (const std::string& s : flags.sets) {
    const auto eq = s.find('=');
    if (eq == std::string::npos || eq == 0) return "--set " + s + ": expected NAME=VALUE";
    auto value = engine::json::parse(s.substr(eq + 1), nullptr, false);
    if (value.is_discarded()) return "--set " + s + ": the value is not JSON";
    // As deep as a scene file may nest, and no deeper: the value is walked to be set and printed.
    if (engine::nests_deeper_than(value, engine::max_json_depth))
      return "--set " + s.substr(0, eq) + ": the value is nested more than " + std::to_string(engine::max_json_depth) +
             " levels deep";
    const std::string err = statics.set(s.substr(0, eq), value);
    if (!err.empty()) return "--set " + s + ": " + err;
  }
  return "";
}

std::optional<int> parse_command_line(CLI::App& cli, const std::vector<std::string>& args) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    cli.parse(reversed);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help or --version, on standard output
    return fail(e.what());
  }
  return std::nullopt;
}

}  // namespace app
