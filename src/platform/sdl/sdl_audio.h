// The sound device, fed by the engine's mixer from SDL's audio thread (the mixer is safe
// against that). Without sound hardware SDL's "dummy" driver stands in, so the game runs the
// same everywhere.
//
//   auto audio = platform::SdlAudio::Open(mixer, error);   // plays until destroyed
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AudioMixer;
}

namespace platform {

class SdlAudio {
 public:
  static constexpr int CHANNELS = 2;
  static constexpr int BLOCK_FRAMES = 1024;

  static std::unique_ptr<SdlAudio> Open(engine::AudioMixer& mixer, std::string& error);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  // The driver in use, e.g. "pulseaudio" or "dummy".
  std::string DriverName() const;

 private:
  explicit SdlAudio(engine::AudioMixer& mixer) : mixer_(mixer) {}
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  engine::AudioMixer& mixer_;
  std::uint32_t device_ = 0;
  bool subsystem_ = false;  // opened through SDL_InitSubSystem rather than the dummy fallback
};

}  // namespace platform
