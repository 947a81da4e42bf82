/*
 * Drives the headless runner inside the test process and checks what a caller would see: the exit
 * code, the text on stderr and the JSON state dump. A test hands flags to run, which adds a data
 * folder and a dump path, captures stderr around the call and returns the three results together.
 * Scripts and altered content folders are written to disk first and passed by path. These share
 * one temporary area, keyed by name and emptied whenever a name is used again, so a run must not
 * reuse the name of a script or content folder it still needs. The help test goes straight to the
 * flag reader instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_runtime.h"
#include "app/headless_runner.h"
#include "app/run_flags.h"
#include "engine/runner/script.h"

namespace fs = std::filesystem;

namespace {

// What one run left behind; err is kept even on success, since a run can end with code 0 and still
// print a warning.
struct run_result {
  int code = 0;
  // Raw text rather than parsed JSON, so two runs can be compared byte for byte. Empty when the
  // run wrote no dump file.
  std::string dump;
  std::string err;
};

// Returns an empty folder, for example sniper_runner_demo_4321 for the name "demo" in process
// 4321. The process id keeps test processes running side by side apart. Clearing happens on entry,
// so what a run leaves behind stays until the same process asks for that name again.
fs::path scratch_dir(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("sniper_runner_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Binary mode keeps the bytes exactly as written, which the byte-identity test relies on. A file
// that cannot be opened gives an empty string.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// Runs the runner in-process with a fresh runtime, a private data directory and a dump file.
run_result run(std::vector<std::string> args, const std::string& tag) {
  const fs::path dir = scratch_dir(tag);
  const fs::path dump = dir / "dump.json";
  // The dump sits beside the data folder, not in it, so the runner is handed a data path that does
  // not exist yet.
  args.insert(args.end(), {"--data-dir", (dir / "data").string(), "--dump-state", dump.string()});
  app::runtime rt;
  app::register_everything(rt);
  // Capture must start before the runner is called and be collected before the next run, because
  // GoogleTest allows one stderr capture at a time.
  testing::internal::CaptureStderr();
  run_result r;
  r.code = app::run_headless(rt, args);
  r.err = testing::internal::GetCapturedStderr();
  // A run refused at the start has no dump; leaving the string empty lets the caller still check
  // the code and the message.
  if (fs::exists(dump)) r.dump = read(dump);
  return r;
}

// Returns the path of a fresh script file. The tag must differ from the tag of the run that reads
// it, or scratch_dir would delete the script before the runner opens it.
std::string write_script(const std::string& tag, const std::string& text) {
  const fs::path p = scratch_dir(tag) / "script.jsonl";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // path is handed out.
  std::ofstream(p) << text;
  return p.string();
}

// Finds the first object with that name by a linear search, or null. The pointer leads into the
// dump passed in, so that JSON value must outlive it; passing a temporary would leave it dangling.
const nlohmann::json* object_named(const nlohmann::json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

TEST(HeadlessRunner, HelpListsEveryFlagOfBothWays) {
  app::run_flags f;
  testing::internal::CaptureStdout();
  const auto code = app::read_run_flags({"--help"}, f);
  const std::string help = testing::internal::GetCapturedStdout();
  // A value here means the program should stop with that exit code instead of going on to a run;
  // for help that code is 0.
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0);
  for (const char* flag : {"--headless", "--scene", "--level", "--controls", "--script", "--frames", "--seed",
                           "--data-dir", "--dump-state", "--set", "--resolution", "--fullscreen", "--font",
                           "--screenshot-after-frames", "--exit", "--bench-frames"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

}  // namespace

TEST(HeadlessRunner, DemoShowsEveryPieceWorking) {
  const run_result r = run({"--headless", "--scene", "demo", "--frames", "900"}, "demo");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto d = nlohmann::json::parse(r.dump);
  // The dump shows the state after the last of the 900 frames, so the checks below read the end
  // result and not a moment along the way.
  EXPECT_EQ(d["frame"], 900);
  EXPECT_EQ(d["scene"], "demo");
  const auto* walker = object_named(d, "walker");
  const auto* box = object_named(d, "falling_box");
  const auto* zone = object_named(d, "counting_zone");
  // Stops here if an object is missing, since the checks below dereference all three pointers.
  ASSERT_TRUE(walker && box && zone);
  // Lower bounds, so the walker may get round more than once within the 900 frames without failing
  // the test.
  EXPECT_GE((*walker)["components"]["demo_walker"]["points_reached"].get<int>(), 1);
  EXPECT_GE((*zone)["components"]["demo_trigger_counter"]["entered"].get<int>(), 1);
  EXPECT_EQ((*zone)["components"]["demo_trigger_counter"]["last_entered"], "walker");
  EXPECT_TRUE((*box)["components"]["rigid_body"]["resting"].get<bool>());
  // The tolerance accepts a resting height from 0.4 to 0.6; together with the resting flag it
  // shows that the box landed rather than being still in the air or having dropped through.
  EXPECT_NEAR((*box)["position"][1].get<double>(), 0.5, 0.1);
}

TEST(HeadlessRunner, SameSceneSeedAndScriptGiveByteIdenticalDumps) {
  // Touch, key and mouse input are mixed, with two events sharing frame 9, so their order within a
  // frame counts too. What is pressed is released by frame 10, long before the 240 frames end.
  const std::string script = write_script("det", R"({"frame": 3, "touch_down": [100, 200], "id": 1}
{"frame": 5, "touch_move": [120, 210], "id": 1}
{"frame": 6, "touch_up": 1}
{"frame": 7, "key_down": "R"}
{"frame": 8, "key_up": "R"}
{"frame": 9, "mouse_move": [12.5, -3]}
{"frame": 9, "mouse_down": 0}
{"frame": 10, "mouse_up": 0}
)");
  const std::vector<std::string> args = {"--headless", "--scene", "demo", "--frames", "240", "--seed", "9",
                                         "--script", script};
  // Separate tags give the two runs separate data folders, so the second cannot pick up progress
  // saved by the first. It also means that a folder path leaking into the dump would make the two
  // differ.
  const run_result a = run(args, "det_a");
  const run_result b = run(args, "det_b");
  ASSERT_EQ(a.code, 0) << a.err;
  ASSERT_EQ(b.code, 0) << b.err;
  // Two missing dumps would compare equal as empty strings, so the comparison below means
  // something only after this check.
  ASSERT_FALSE(a.dump.empty());
  EXPECT_EQ(a.dump, b.dump);
}

// Table of refused command lines. A row passes when the exit code is not 0, the expected fragment
// appears in stderr and stderr holds exactly one line.
TEST(HeadlessRunner, BadInputGivesOneClearMessageAndNonZeroExit) {
  struct bad_case {
    const char* label;
    std::vector<std::string> args;
    const char* message;
  };
  // The first line is valid and the second is not, so the expected ":2:" shows that script lines
  // are counted from 1 and that the message points at the failing one.
  const std::string bad_json = write_script("bad_json", "{\"frame\": 1, \"touch_down\": [1, 2]}\nnot json\n");
  const std::string bad_action = write_script("bad_action", "{\"frame\": 1, \"jump\": true}\n");
  const std::string two_actions = write_script("two", "{\"frame\": 1, \"key_down\": \"R\", \"key_up\": \"R\"}\n");
  const std::string bad_frame = write_script("bad_frame", "{\"frame\": -1, \"key_down\": \"R\"}\n");
  const std::string missing_button = write_script("no_button", "{\"frame\": 2, \"press\": \"que_ren_an_niu\"}\n");
  const std::string no_view = write_script("no_view", "{\"frame\": 2, \"look_at\": \"walker\"}\n");
  // 1e39 fits a double but is beyond the largest float, about 3.4e38, so it parses as valid JSON
  // and has to be refused by a range check afterwards. The look and touch scripts below do the
  // same with -1e39 and 1e300.
  const std::string huge_move = write_script("huge_move", "{\"frame\": 1, \"key_down\": \"R\"}\n{\"frame\": 2, \"mouse_move\": [1e39, 0]}\n");
  const std::string huge_look = write_script("huge_look", "{\"frame\": 2, \"look_at\": [0, -1e39, 0]}\n");
  const std::string huge_touch = write_script("huge_touch", "{\"frame\": 2, \"touch_move\": [1e300, 5], \"id\": 0}\n");
  const std::string script_dir = scratch_dir("script_dir").string();
  const bad_case cases[] = {
      {"unknown flag", {"--headless", "--scene", "demo", "--colour", "red"}, "--colour"},
      {"no scene", {"--headless"}, "--scene"},
      {"unknown scene", {"--headless", "--scene", "moon"}, "scene \"moon\": scenes/moon.json: no such file"},
      {"scene path escape", {"--headless", "--scene", "../content/scenes/demo"}, "not a content path"},
      {"bad controls", {"--headless", "--scene", "demo", "--controls", "gamepad"}, "--controls"},
      {"bad frames", {"--headless", "--scene", "demo", "--frames", "-5"}, "--frames"},
      {"missing script", {"--headless", "--scene", "demo", "--script", "/nonexistent/s.jsonl"}, "cannot read script"},
      {"bad script json", {"--headless", "--scene", "demo", "--script", bad_json}, ":2: expected one JSON object"},
      {"unknown action", {"--headless", "--scene", "demo", "--script", bad_action}, "unknown action \"jump\""},
      {"two actions", {"--headless", "--scene", "demo", "--script", two_actions}, "one action per line"},
      {"negative frame", {"--headless", "--scene", "demo", "--script", bad_frame}, "\"frame\""},
      {"missing button", {"--headless", "--scene", "demo", "--script", missing_button}, "no button \"que_ren_an_niu\""},
      {"look without a view", {"--headless", "--scene", "demo", "--script", no_view}, "nothing in this scene turns the view"},
      {"bad set syntax", {"--headless", "--scene", "demo", "--set", "jin_bi"}, "expected NAME=VALUE"},
      {"bad set json", {"--headless", "--scene", "demo", "--set", "dan_li.jin_bi={"}, "not JSON"},
      {"unknown static", {"--headless", "--scene", "demo", "--set", "nobody.gold=5"}, "unknown class \"nobody\""},
      {"set beyond a whole number", {"--headless", "--scene", "demo", "--set", "dan_li.jin_bi=18446744073709551615"},
       "integer out of range"},
      {"script is a directory", {"--headless", "--scene", "demo", "--script", script_dir}, "is a directory"},
      {"scene name with a newline", {"--headless", "--scene", "de\nmo"}, "scene \"de\\nmo\""},
      {"move beyond a float", {"--headless", "--scene", "demo", "--script", huge_move}, ":2: mouse_move: numbers must be finite"},
      {"look beyond a float", {"--headless", "--scene", "demo", "--script", huge_look}, ":1: look_at: numbers must be finite"},
      {"touch beyond a float", {"--headless", "--scene", "demo", "--script", huge_touch}, ":1: touch_move: numbers must be finite"},
      {"window flag headless", {"--headless", "--scene", "demo", "--resolution", "800x600"}, "--resolution needs a window"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The tag is shared by all rows, and run empties its folder each time, so no row sees data
    // from the one before. The scripts live under other names and survive.
    const run_result r = run(c.args, "bad");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Counting line breaks catches a second message as well as input echoed raw: the scene name
    // "de\nmo" has to come out escaped, or it would split the message in two.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// Hostile files and inputs: each is named in one line of its own, and a run that cannot be what was
// asked for stops with exit code 2 before it starts.
TEST(HeadlessRunner, HostileFilesAndInputsAreNamedInOneLine) {
  // Unlike the table above, a row names its exact exit code, because a damaged model is only a
  // warning and that run still ends with 0.
  struct hostile_case {
    const char* label;
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  // A content folder whose first rifle model is cut off halfway.
  const fs::path content = scratch_dir("cut_content") / "content";
  // Works on a copy, so the real content folder stays intact for the other tests.
  fs::copy(SNIPER_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path model = content / "assets/wu_qi/M21.json";
  // Half of a JSON file lacks its closing brackets, so the file still exists and opens but fails
  // to parse.
  fs::resize_file(model, fs::file_size(model) / 2);
  // A content folder with two levels that cannot be made: a misspelt field, a route through a point
  // that is not there.
  const fs::path broken = scratch_dir("broken_levels") / "content";
  // A second copy, apart from the cut model, so that the model's warning cannot add a line to the
  // level errors and upset the one-line count.
  fs::copy(SNIPER_CONTENT_DIR, broken, fs::copy_options::recursive);
  // Replaces the first occurrence of a text in a level file. The assertion catches a level whose
  // wording has changed, which would otherwise leave it unbroken; it leaves only this lambda, so
  // the test goes on with the failure recorded.
  const auto plant = [&](const char* file, const std::string& from, const std::string& to) {
    const fs::path p = broken / "templates/levels" / file;
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    ASSERT_NE(s.find(from), std::string::npos) << file;
    s.replace(s.find(from), from.size(), to);
    std::ofstream(p) << s;
  };
  // The correct field stays and the misspelt one is added beside it, so the file is still valid
  // JSON and the unknown name is what gets reported.
  plant("he_bian_03.json", "\"mu_biao\": true", "\"mu_biao\": true, \"mu_bioa\": true");
  // Only the name of the target changes, so the reference keeps its form and fails when it is
  // looked up; the expected message gives its place in the route as [2].
  plant("he_bian_05.json", "\"he_bian_05/guo_qiao/lu_dian_2\"", "\"he_bian_05/guo_qiao/lu_dian_7\"");
  // From the menu into the broken level: the run stops when its scene has loaded.
  const std::string menu_to_5 = write_script("menu_to_5", "{\"frame\": 1, \"press\": \"guan_ka_5\"}\n"
                                                          "{\"frame\": 2, \"press\": \"kai_shi_an_niu\"}\n");
  // One line of digits past the longest line a script may have, ending in an action nobody knows.
  const std::string long_line = write_script(
      "long_line", "{\"frame\": 1, \"key_down\": \"R\"}\n{\"frame\": 2, \"jump\": [" +
                       std::string(engine::script::max_line_bytes, '1') + "]}\n");
  // After the C++ escapes, the file holds a JSON name with an escaped line break and an escaped
  // quote. The parsed name therefore contains both characters, and the message must escape them
  // again to stay on one line.
  const std::string escaped_name = write_script("escaped_name", "{\"frame\": 1, \"ju\\nmp\\\"s\": 1}\n");
  // The brackets balance, 60000 opened and 60000 closed, so the text is well-formed and only its
  // depth, far over the limit of 160, can be the reason for refusal.
  const std::string deep_value = std::string(60000, '[') + std::string(60000, ']');
  // The level rows probe both sides of the ranges, 0 to 19 for he_bian and 20 to 39 for yao_shai:
  // 5 is good in the first and refused in the second. Setting the level through --set must meet
  // the same check as --level.
  const hostile_case cases[] = {
      {"level beyond the first campaign", {"--headless", "--scene", "he_bian", "--level", "40"}, 2,
       "level 40 is not a level of \"he_bian\" (it holds levels 0 to 19)"},
      {"negative level", {"--headless", "--scene", "he_bian", "--level", "-1"}, 2, "level -1 is not a level of \"he_bian\""},
      {"largest level", {"--headless", "--scene", "he_bian", "--level", "2147483647"}, 2,
       "level 2147483647 is not a level of \"he_bian\""},
      {"first campaign's level in the second", {"--headless", "--scene", "yao_shai", "--level", "5"}, 2,
       "level 5 is not a level of \"yao_shai\" (it holds levels 20 to 39)"},
      {"level set as a static", {"--headless", "--scene", "yao_shai", "--set", "dan_li.dang_qian_guan_ka=-2147483648"}, 2,
       "level -2147483648 is not a level of \"yao_shai\""},
      {"script line too long", {"--headless", "--scene", "demo", "--script", long_line}, 2,
       ":2: the line is longer than 1 MB"},
      {"escaped action name", {"--headless", "--scene", "demo", "--script", escaped_name}, 2,
       ":1: unknown action \"ju\\nmp\\\"s\""},
      {"deeply nested set", {"--headless", "--scene", "demo", "--set", "dan_li.jin_bi=" + deep_value}, 2,
       "--set dan_li.jin_bi: the value is nested more than 160 levels deep"},
      {"misspelt field in a level",
       {"--headless", "--scene", "he_bian", "--level", "3", "--content-dir", broken.string()}, 2,
       "sniper: the level could not be made: templates/levels/he_bian_03.json: object \"he_bian_03/hb03_mu_biao\": "
       "unknown field \"TU_guai_wu__zhu_yao_mu_biao.mu_bioa\"\n"},
      {"level started from the menu refers to nothing",
       {"--headless", "--scene", "UI_jie_miao", "--set", "dan_li.tong_guo_guan_ka=5", "--script", menu_to_5,
        "--frames", "300", "--content-dir", broken.string()},
       2,
       "the level could not be made: templates/levels/he_bian_05.json: object \"he_bian_05/hb05_jing_wei_a\": "
       "field \"jing_wei.xun_luo_lu_xian\": [2]: refers to nothing: \"he_bian_05/guo_qiao/lu_dian_7\""},
      {"rifle model cut in half", {"--headless", "--scene", "demo", "--frames", "2", "--content-dir", content.string()}, 0,
       "model \"wu_qi/M21\" (assets/wu_qi/M21.json): not valid JSON: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const run_result r = run(c.args, "hostile");
    EXPECT_EQ(r.code, c.code) << r.err;
    // Some rows pass in very long input, such as 120000 brackets, so the failure text is cut to
    // 300 characters in case the message repeats it.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err.substr(0, 300);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 300);
  }
  // The cut model is named with what the player gets instead, and its slot stays empty.
  const run_result cut = run({"--headless", "--scene", "demo", "--frames", "2", "--content-dir", content.string()}, "cut");
  EXPECT_NE(cut.err.find("; rifle 0 is drawn without a model in levels below 20"), std::string::npos) << cut.err;
  // Parsing an empty string would throw, so a missing dump is reported here as a plain failure.
  ASSERT_FALSE(cut.dump.empty());
  EXPECT_EQ(nlohmann::json::parse(cut.dump)["statics"]["dan_li"]["ju_ji_qiang_MO_XING"][0], "");
}
