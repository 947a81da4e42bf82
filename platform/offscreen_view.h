#pragma once
// An offscreen colour and depth target the 3D view is drawn into at fewer pixels than the window,
// then stretched over the window with linear filtering, before the UI is drawn at full resolution.
namespace platform {

class offscreen_view {
 public:
  offscreen_view() = default;
  offscreen_view(const offscreen_view&) = delete;
  offscreen_view& operator=(const offscreen_view&) = delete;
  ~offscreen_view();

  /// Binds the target for drawing, (re)made at `width` x `height` pixels when its size changed.
  void bind(int width, int height);
  /// Stretches what was drawn over the window's `width` x `height` pixels and binds the window again.
  void show(int width, int height);

 private:
  void release();
  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
