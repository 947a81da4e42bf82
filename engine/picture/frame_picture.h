#pragma once
// The frame picture: everything a presenter needs to show and play one frame, filled by the engine
// at the end of the frame (picture_builder). It is plain data: a presenter draws and plays only
// this, never the live world, and knows no game rule (a figure's pose comes as a name).
//
// Items carry a `key`, the id of the object they came from, so a presenter can keep caches (meshes,
// particle clocks, voices) per object; keys are only unique within one scene, so every cache keyed
// by them is dropped when `scene_serial` changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/outdoor_look.h"
#include "engine/picture/canvas_transform.h"

namespace engine {

/// The view the screen shows: the scene's main camera.
struct picture_camera {
  bool present = false;  // false: no camera is shown; the screen shows only the sky's colour
  glm::mat4 view{1.0f};  // world to view space (see camera::view_matrix)
  vec3 eye{0.0f};
  float field_of_view = 60.0f;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 2000.0f;
  vec4 clear_color{0.55f, 0.7f, 0.9f, 1.0f};

  /// View to clip space for a screen of that width/height ratio.
  glm::mat4 projection(float aspect) const {
    return glm::perspective(glm::radians(field_of_view), aspect, near_clip, far_clip);
  }
};

/// One shown visual of the 3D world. `shape` says what kind of thing to draw ("box", "sphere",
/// "capsule", "cylinder", "plane", "model", or a kind a presenter adds); it is drawn at `world`
/// (object to world) after `offset`, `size` in the object's space.
struct draw_item {
  std::uint64_t key = 0;
  std::string shape;
  std::string model;  // asset path when shape is "model"
  /// A figure model's pose by name ("walk", "dead_back"), chosen from its animator by the figure's
  /// pose rules; "" for anything that is not a figure.
  std::string pose;
  float pose_time = 0.0f;  // seconds that drive the pose's cycles (a stride, a recoil)
  glm::mat4 world{1.0f};
  vec3 size{1.0f};
  vec3 offset{0.0f};
  vec4 color{1.0f};
  bool transparent = false;
  bool unlit = false;
};

/// A height field's ground: sample (c, r) at position + (c * cell, heights[r * columns + c], r * cell).
struct terrain_item {
  std::uint64_t key = 0;
  int columns = 0, rows = 0;
  float cell_size = 1.0f;
  std::shared_ptr<const std::vector<float>> heights;
  vec3 position{0.0f};
  vec4 color{1.0f};
};

/// A particle emitter's state. Every emitter of the scene is listed, shown or not, so a presenter's
/// clocks keep running for particles that are still fading out.
struct emitter_item {
  std::uint64_t key = 0;
  bool shown = false;  // the object is active and the emitter enabled
  vec3 origin{0.0f};
  quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool playing = false;
  int play_count = 0;  // grows at every play
  float time = 0.0f;   // seconds since the last play
  float emission_rate = 20.0f;
  int burst = 0;
  float lifetime = 0.6f;
  float speed = 2.0f;
  float size = 0.2f;
  vec4 color{1.0f};
  std::uint32_t seed = 0;  // play count and object, so replays and neighbours differ
};

/// A piece of UI on the canvas (1920x1080, origin bottom-left), in drawing order: an image (a flat
/// colour or a named picture, cut by its fill) or a text.
struct ui_item {
  enum class kind { image, text };
  kind what = kind::image;
  vec4 rect{0.0f};  // x, y, width, height where it is laid out, before `placement`
  vec2 pivot{0.0f};
  canvas_transform placement;
  vec4 color{1.0f};
  /// It is not cut at the reference area's edges: it covers the whole reference area and so reaches
  /// the screen's edges on a screen of another shape, or it is placed on the screen itself (a
  /// notice, a touch control); everything else is cut there, as the screen cuts it at 16:9.
  bool to_screen_edges = false;
  // Images.
  std::string picture;       // "" for a flat colour
  std::string fill = "none";  // "none", "horizontal", "vertical", "radial"
  float fill_amount = 1.0f;
  // Texts.
  std::string text;
  float font_size = 36.0f;
  std::string align = "center";  // "left", "center", "right"
  bool top = false;              // aligned to the rectangle's top rather than its middle
};

/// An audio source's state; a presenter starts a clip when `play_count` moves on and lets it play
/// while `audible`.
struct sound_item {
  std::uint64_t key = 0;
  std::string clip;  // sound asset path
  bool audible = false;  // playing, enabled and on an active object
  bool paused = false;
  bool loop = false;
  float volume = 1.0f;  // 0 to 1
  float time = 0.0f;    // seconds into the clip
  int play_count = 0;
};

struct frame_picture {
  std::uint64_t scene_serial = 0;
  std::uint64_t frame = 0;
  picture_camera camera;
  /// The scene's outdoor look; without one the presenter makes its sky of the camera's clear colour.
  std::optional<outdoor_look> look;
  std::vector<draw_item> items;  // in the scene's creation order
  std::vector<terrain_item> terrains;
  std::vector<emitter_item> emitters;
  std::vector<ui_item> ui;
  std::vector<sound_item> sounds;
  /// The part of the canvas the screen shows: UI coordinates map from it onto the whole screen.
  vec4 canvas_view{0.0f, 0.0f, 1920.0f, 1080.0f};

  /// Empties every list.
  void clear() {
    items.clear(), terrains.clear(), emitters.clear(), ui.clear(), sounds.clear();
    camera = picture_camera{};
    look.reset();
  }
};

}  // namespace engine
