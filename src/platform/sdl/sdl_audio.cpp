/*
 * Opens a sound device whose callback pulls samples from the mixer on SDL's audio thread. Open
 * tries the normal driver first and the dummy one second, and subsystem_ records which of them the
 * destructor has to shut down.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include "engine/audio/audio_mixer.h"

namespace platform {

std::unique_ptr<SdlAudio> SdlAudio::Open(engine::AudioMixer& mixer, std::string& error) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio(mixer));
  SDL_AudioSpec want{};
  want.freq = engine::AudioMixer::SAMPLE_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = CHANNELS;
  want.samples = BLOCK_FRAMES;
  want.callback = &SdlAudio::Callback;
  want.userdata = audio.get();
  // No format changes are allowed, so SDL converts for the hardware and the callback gets the
  // format asked for.
  auto open = [&] { return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0); };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    audio->subsystem_ = true;
    audio->device_ = open();
  }
  if (audio->device_ == 0) {
    // No sound hardware (a server, a container): the dummy driver keeps the mixer running.
    if (audio->subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio->subsystem_ = false;
    if (SDL_AudioInit("dummy") == 0) audio->device_ = open();
  }
  if (audio->device_ == 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL opens devices paused; the callback starts from here.
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  // Closing the device first stops the callback before the audio system goes.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    SDL_AudioQuit();
  }
}

std::string SdlAudio::DriverName() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

void SdlAudio::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  // A stereo float frame is 8 bytes, so 8192 bytes are 1024 frames.
  int frames = bytes / static_cast<int>(sizeof(float) * CHANNELS);
  audio->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform
