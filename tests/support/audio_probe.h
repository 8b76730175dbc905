// Clips and output readings for audio tests: a clip held at one level shows by the mixer's
// peak whether it plays, and how loud.
//
//   source.clip = test_support::AudioProbe::Constant(0.3f, 4410);
//   EXPECT_NEAR(test_support::AudioProbe::Peak(e.audio(), 1024), 0.3f * volume, 1e-5f);
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace test_support {

struct AudioProbe {
  static std::shared_ptr<const engine::AudioClip> Constant(float level, int samples) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(static_cast<std::size_t>(samples), level);
    return clip;
  }

  // Mixes `frames` and returns the loudest sample of either channel.
  static float Peak(engine::AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    return peak;
  }
};

}  // namespace test_support
