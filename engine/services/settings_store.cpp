/*
 * Keeps every setting as text in one map and turns it into a number, flag or size only when it is
 * read. Definitions fill the key list and the map with defaults; later writes, from callers or
 * from file text, pass the key's own check first and are stored in the normal form it gives.
 * Reading text also records its lines, which writing then merges with the current values. Keys
 * must be defined before text is read, or their lines are reported and kept as unknown. The
 * revision counter moves on definitions, changes, resets and loads.
 */
#include "engine/services/settings_store.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

namespace engine {

namespace {

// Dropping "\r" lets files with Windows line ends parse; "\n" is not in the set because
// std::getline has already removed it.
std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Counts the single-character inserts, deletes and replacements that turn one string into the
// other, ignoring case, and keeps just one row of the table. "volum" to "volume" gives 1.
std::size_t edit_distance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // row[j] still holds the previous row's value here; it is saved before being overwritten
      // because the next column needs it as its diagonal.
      const std::size_t above = row[j];
      // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
      // bytes, hence the casts.
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// A damaged file can have thousands of bad lines; the player needs the first few and a count.
constexpr std::size_t max_reported_lines = 8;

setting_key make_key(const std::string& name, setting_kind kind, std::string fallback) {
  setting_key k;
  k.name = name;
  k.kind = kind;
  k.fallback = std::move(fallback);
  return k;
}

}  // namespace

// The fallback is stored without being checked, so the caller must give a default that the key's
// own range or choices accept.
void settings_store::define(setting_key key) {
  if (find(key.name)) return;
  // Has to come before the push_back, which moves the key's strings away.
  values_[key.name] = key.fallback;
  keys_.push_back(std::move(key));
  ++revision_;
}

void settings_store::define_choice(const std::string& name, const std::string& fallback,
                                   std::vector<std::string> choices) {
  setting_key k = make_key(name, setting_kind::choice, fallback);
  k.choices = std::move(choices);
  define(std::move(k));
}

void settings_store::define_number(const std::string& name, float fallback, float min, float max) {
  setting_key k = make_key(name, setting_kind::number, format_setting_number(fallback));
  k.min = min, k.max = max;
  define(std::move(k));
}

void settings_store::define_number_or_word(const std::string& name, const std::string& word, float min, float max) {
  setting_key k = make_key(name, setting_kind::number, word);
  k.choices = {word};
  k.min = min, k.max = max;
  define(std::move(k));
}

void settings_store::define_flag(const std::string& name, bool fallback) {
  define(make_key(name, setting_kind::flag, fallback ? "true" : "false"));
}

void settings_store::define_resolution(const std::string& name, screen_size fallback) {
  define(make_key(name, setting_kind::resolution, fmt::format("{}x{}", fallback.width, fallback.height)));
}

void settings_store::define_text(const std::string& name, const std::string& fallback) {
  define(make_key(name, setting_kind::text, fallback));
}

// The result points into keys_, so a later definition can move the vector's storage and leave it
// dangling; use it at once rather than storing it.
const setting_key* settings_store::find(const std::string& name) const {
  for (const auto& k : keys_)
    if (k.name == name) return &k;
  return nullptr;
}

std::string settings_store::text(const std::string& name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? "" : it->second;
}

float settings_store::number(const std::string& name) const {
  const setting_key* k = find(name);
  // A word such as "auto" has no leading digits, so strtof gives 0. A caller of a number-or-word
  // key has to look at text() to tell the word from a number.
  return k && k->kind == setting_kind::number ? std::strtof(text(name).c_str(), nullptr) : 0.0f;
}

bool settings_store::flag(const std::string& name) const {
  const setting_key* k = find(name);
  return k && k->kind == setting_kind::flag && text(name) == "true";
}

screen_size settings_store::resolution(const std::string& name) const {
  const setting_key* k = find(name);
  screen_size s;
  if (k && k->kind == setting_kind::resolution) parse_resolution(text(name), s);
  return s;
}

std::string settings_store::set(const std::string& name, const std::string& value) {
  const setting_key* k = find(name);
  if (!k) return "unknown setting \"" + printable(name) + "\"" + nearest_key(name);
  std::string normal;
  if (std::string why = k->check(value, normal); !why.empty()) return why;
  // Compares normal forms, so writing the same value again leaves the revision alone and readers
  // have nothing to apply.
  if (values_[name] != normal) {
    values_[name] = normal;
    ++revision_;
  }
  return "";
}

// Goes through text so that the same check applies as for a typed value; a number out of range is
// refused, not clamped.
std::string settings_store::set_number(const std::string& name, float value) {
  return set(name, format_setting_number(value));
}

std::string settings_store::set_flag(const std::string& name, bool value) { return set(name, value ? "true" : "false"); }

void settings_store::reset_all() {
  for (const auto& k : keys_) values_[k.name] = k.fallback;
  ++revision_;
}

std::string settings_store::nearest_key(const std::string& name) const {
  const setting_key* best = nullptr;
  std::size_t best_distance = 0;
  for (const auto& k : keys_) {
    const std::size_t d = edit_distance(name, k.name);
    // The strict comparison lets the key defined first win a tie.
    if (!best || d < best_distance) best = &k, best_distance = d;
  }
  // Close enough to be a slip of the keyboard, not just another word.
  if (!best || best_distance > std::max<std::size_t>(2, best->name.size() / 4)) return "";
  return " (did you mean " + best->name + "?)";
}

std::vector<std::string> settings_store::read_text(const std::string& file_text) {
  // Starting from defaults is what gives keys absent from the text their default, rather than a
  // value left from an earlier read.
  reset_all();
  lines_.clear();
  foreign_text_ = false;
  std::vector<std::string> problems;
  if (!is_printable_text(file_text, true)) {
    problems.push_back("not a settings file (it holds control bytes or broken UTF-8); using the defaults");
    return problems;
  }
  std::istringstream in(file_text);
  std::string raw;
  int number = 0, understood = 0, not_understood = 0;
  while (std::getline(in, raw)) {
    ++number;
    line l;
    l.raw = raw;
    const std::string t = trim(raw);
    // Leaves l.key empty, which is how write_text() knows to copy the raw line through unchanged.
    const auto keep = [&](const std::string& why) {
      problems.push_back(fmt::format("settings line {}: {}", number, why));
      ++not_understood;
      lines_.push_back(l);
    };
    if (t.empty() || t[0] == '#') {
      lines_.push_back(l);
      continue;
    }
    // Splits at the first "=", so a value may itself contain more of them.
    const auto eq = t.find('=');
    if (eq == std::string::npos) {
      keep("expected key=value, kept as it is");
      continue;
    }
    const std::string key = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
    // The line is not added to lines_, so the next write drops it. It still counts as understood,
    // so a file of nothing but old keys is not taken for a foreign one.
    if (std::find(retired_.begin(), retired_.end(), key) != retired_.end()) {
      ++understood;
      continue;
    }
    const setting_key* k = find(key);
    if (!k) {
      keep("unknown key \"" + printable(key) + "\"" + nearest_key(key) + ", kept as it is");
      continue;
    }
    // Counted before the value is checked: a known key with a bad value is still evidence that
    // this is a settings file.
    ++understood;
    l.key = key;
    std::string normal;
    if (std::string why = k->check(value, normal); !why.empty()) {
      problems.push_back(fmt::format("settings line {}: {}; using {}", number, why, text(key)));
    } else {
      // A key given twice takes its last accepted value. With volume=0.5 and then volume=0.8 the
      // store holds 0.8, and write_text() rewrites the first line to match.
      values_[key] = normal;
      l.value = normal;
      l.valid = true;
    }
    lines_.push_back(l);
  }
  ++revision_;
  // A file that is some other text altogether gets one line, not one per line; it is kept whole.
  if (understood == 0 && not_understood >= 3) {
    foreign_text_ = true;
    return {fmt::format("not a settings file ({} lines, none of them a known key=value); using the defaults",
                        not_understood)};
  }
  // The last slot goes to the count, so the list never exceeds the limit: 20 problems become the
  // first 7 and "... and 13 more problems", while exactly 8 are all shown.
  if (problems.size() > max_reported_lines) {
    const std::size_t more = problems.size() - (max_reported_lines - 1);
    problems.resize(max_reported_lines - 1);
    problems.push_back(fmt::format("... and {} more problems", more));
  }
  return problems;
}

std::string settings_store::write_text() const {
  std::string out;
  if (lines_.empty()) out += "# sniper settings: key=value, one a line; lines starting with # are kept\n";
  std::vector<std::string> written;
  for (const auto& l : lines_) {
    if (l.key.empty()) {
      out += l.raw + "\n";
      continue;
    }
    const std::string now = text(l.key);
    // The raw line, with the player's own spacing, survives only if its value was accepted and is
    // still current; otherwise it is rebuilt as plain key=value.
    out += (l.valid && l.value == now ? l.raw : l.key + "=" + now) + "\n";
    written.push_back(l.key);
  }
  // Appends the keys no line mentioned, in definition order; with no lines read, that is the whole
  // set.
  for (const auto& k : keys_)
    if (std::find(written.begin(), written.end(), k.name) == written.end()) out += k.name + "=" + text(k.name) + "\n";
  return out;
}

}  // namespace engine
