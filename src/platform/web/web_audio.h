// The sound output in a browser: the engine's mixer, run on the main thread once per frame,
// its blocks queued back to back on a Web Audio context a little ahead of the play position.
// The same mixer as the desktop, so volumes, ramps, the voice cap and the limiter behave alike
// everywhere, and the sounds made in code at start-up never need copying into the browser.
//
//   platform::WebAudio audio;          // after the page exists; silent if Web Audio is missing
//   each frame: audio.Pump(engine.audio(), engine.clock().deltaTime);
//   tab hidden: audio.SetPaused(true); back: audio.SetPaused(false);
//
// Browsers let only a gesture start sound: the context is made on the first touch end, click or
// key. Until then the mixer still runs and its blocks are dropped, so music and sounds stay in
// step with the game.
#pragma once
#include <vector>

namespace engine {
class AudioMixer;
}

namespace platform {

class WebAudio {
 public:
  // Seconds of sound queued ahead of the play position: covers a frame that runs late.
  static constexpr double LEAD_SECONDS = 0.08;
  // The most mixed in one frame; a longer gap is skipped rather than caught up.
  static constexpr int MAX_FRAMES_PER_PUMP = 8192;

  WebAudio();
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  bool Available() const { return available_; }
  void Pump(engine::AudioMixer& mixer, double frameSeconds);
  void SetPaused(bool paused);

 private:
  bool available_ = false;
  std::vector<float> block_;
};

}  // namespace platform
