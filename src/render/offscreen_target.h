// A framebuffer of our own, multisampled when the driver can, for drawing without a window
// and reading the picture back (screenshots, tests, benchmarks). GLES 3.0 only.
//
//   render::OffscreenTarget target(1080, 1920);
//   target.Bind();                 // then draw, e.g. engine.Tick() with a GlRenderer
//   std::vector<std::uint8_t> rgba;
//   target.ReadPixels(rgba);       // width * height * 4 bytes, bottom row first
#pragma once
#include <cstdint>
#include <vector>

namespace render {

class OffscreenTarget {
 public:
  static constexpr int DEFAULT_SAMPLES = 4;

  OffscreenTarget(int width, int height, int samples = DEFAULT_SAMPLES);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget();

  bool IsComplete() const { return complete_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Samples() const { return samples_; }

  void Bind() const;
  // Resolves the samples and reads RGBA8 rows, bottom row first (GL order: row y is screen y).
  void ReadPixels(std::vector<std::uint8_t>& rgba) const;

 private:
  int width_;
  int height_;
  int samples_ = 0;
  bool complete_ = false;
  unsigned drawFramebuffer_ = 0;
  unsigned resolveFramebuffer_ = 0;  // the same as drawFramebuffer_ without multisampling
  unsigned renderbuffers_[3] = {0, 0, 0};
};

}  // namespace render
