#pragma once
// The process-wide state of the game: progress, the hand-over between menu and level, the flags a level
// shares between its components, and the rifle catalogue. Every member is static and outlives scenes.
#include <array>
#include <memory>
#include <string>

namespace engine {
class asset_library;
class log_sink;
class scene_load;
class statics_registry;
}  // namespace engine

namespace game {

class dan_li {
 public:
  static constexpr int rifle_count = 12;
  static constexpr int model_count = 24;
  static constexpr int medal_flag_count = 120;
  static constexpr int attribute_columns = 9;

  // Progress and hand-over.
  static int shi_fou_shi_yong_wu_qi;
  static int wu_qi;
  static int zi_ji_wu_qi;
  static int shi_yong_wu_qi;
  static int shi_yong_qian_xie_deng_ji;
  static int zai_na_li_kan_guang_gao;
  static int you_xi_ci_shu;
  static bool shou_ji_dian_nao;
  static int xun_zhang;
  static int jin_bi;
  static int zhuan_shi;
  static int dang_qian_guan_ka;
  static int tong_guo_guan_ka;
  static bool kai_qi_jie_mian_cao_zuo;
  static bool bao_jing_K;
  static bool you_xi_shi_bai;
  static std::shared_ptr<engine::scene_load> jin_du;

  // Rifle catalogue.
  static std::array<std::array<float, attribute_columns>, rifle_count> ju_ji_qiang_shu_xing;
  static std::array<std::array<int, 4>, rifle_count> ju_ji_qiang_gou_mai_jia_qian;
  static std::array<int, rifle_count> qiang_xie_de_fen;
  static std::array<int, rifle_count> _ju_ji_qiang_huo_de;
  static std::array<std::string, rifle_count> ju_ji_qiang_bei_jing;
  /// Model asset paths, "" where the asset is missing or not a model.
  static std::array<std::string, model_count> ju_ji_qiang_MO_XING;
  /// The silenced shot's sound asset path, "" if missing or not a sound.
  static std::string xiao_yin_kai_huo;
  static std::array<int, medal_flag_count> guan_ka_xun_zhang_shu_liang;

  // The stand-alone missions keep their progress apart from the campaign's, whose level codes they
  // share: three medal flags for each full mission of each band (3 x (10 x band + place) + task),
  // and each band's highest opened place, 0 to 10 (10 opens its last code).
  static constexpr int stand_alone_bands = 3;
  static constexpr int stand_alone_missions_per_band = 10;
  static constexpr int stand_alone_medal_count = 3 * stand_alone_missions_per_band * stand_alone_bands;
  static std::array<int, stand_alone_medal_count> te_bie_xing_dong_xun_zhang;
  static std::array<int, stand_alone_bands> te_bie_xing_dong_tong_guo;

  /// The asset paths of the rifle models, in catalogue order, and of the firing sound.
  static const std::array<const char*, model_count> model_paths;
  static constexpr const char* firing_sound_path = "yin_yue/xiao_yin_kai_huo";

  /// Starts loading the named scene; the handle goes into jin_du. Does nothing without a world.
  static void jia_zai_chuang_jing(const std::string& chang_jing_ming);
  /// Writes the saved progress in one store batch: all of it reaches the file, or none.
  static void bao_cun_shu_ju();
  /// Reads the saved progress back; a key never written reads as 0.
  static void jia_zai_shu_ju();

  /// Every static back to its start-of-process value (the catalogue's assets are loaded apart).
  static void reset();
  /// Fills the model and sound entries from the asset library (empty where missing); a file that is
  /// there but damaged is named in one line on `log` each.
  static void load_assets(const engine::asset_library& assets, engine::log_sink& log);
  /// Adds every static to the registry, with reset().
  static void register_statics(engine::statics_registry& statics);

  /// "" or which rifle attribute (or lent-rifle level) lies outside the range the game can play with.
  static std::string catalogue_problem();

  /// The upgraded value of a rifle attribute: base + base x growth x level, cut to a whole number for
  /// damage (column 0) and magazine (column 3, whose base is whole rounds). Recoil (column 1) falls
  /// instead of growing.
  static float upgraded_attribute(int rifle, int column, float level);
  /// The fire interval in play, which upgrades shorten.
  static float interval_in_play(int rifle, float level);
};

}  // namespace game
