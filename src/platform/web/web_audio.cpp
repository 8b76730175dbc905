#include "platform/web/web_audio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"

namespace {

// The context is made inside the first touch end, click or key: browsers let only a gesture
// start sound, and a context made earlier would sit suspended (and be warned about).
EM_JS(int, mg_audio_open, (int sampleRate), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const audio = { context: null, rate: sampleRate, next: 0, paused: false };
  Module.mossgateAudio = audio;
  const gestures = ["touchend", "click", "keydown"];
  const unlock = () => {
    if (!audio.context) audio.context = new Context();
    if (!audio.paused) audio.context.resume();
    if (audio.context.state === "running") {
      for (const name of gestures) document.removeEventListener(name, unlock, true);
    }
  };
  for (const name of gestures) document.addEventListener(name, unlock, true);
  return 1;
});

// Frames to mix now so that LEAD seconds stay queued; -1 while the context is not playing.
EM_JS(int, mg_audio_frames_wanted, (double lead), {
  const audio = Module.mossgateAudio;
  if (!audio.context || audio.context.state !== "running") return -1;
  const now = audio.context.currentTime;
  if (audio.next < now) audio.next = now;  // a gap (a stalled frame): start again from now
  return Math.max(0, Math.ceil((now + lead - audio.next) * audio.rate));
});

EM_JS(void, mg_audio_queue, (const float* interleaved, int frames), {
  const audio = Module.mossgateAudio;
  const buffer = audio.context.createBuffer(2, frames, audio.rate);
  const left = buffer.getChannelData(0);
  const right = buffer.getChannelData(1);
  const samples = HEAPF32.subarray(interleaved >> 2, (interleaved >> 2) + frames * 2);
  for (let i = 0; i < frames; ++i) {
    left[i] = samples[2 * i];
    right[i] = samples[2 * i + 1];
  }
  const source = audio.context.createBufferSource();
  source.buffer = buffer;
  source.connect(audio.context.destination);
  source.start(audio.next);
  audio.next += frames / audio.rate;
});

EM_JS(void, mg_audio_pause, (int paused), {
  const audio = Module.mossgateAudio;
  audio.paused = paused !== 0;
  if (!audio.context) return;
  if (audio.paused) audio.context.suspend();
  else audio.context.resume();
});

}  // namespace

namespace platform {

WebAudio::WebAudio() : available_(mg_audio_open(engine::AudioMixer::SAMPLE_RATE) != 0) {
  block_.resize(static_cast<std::size_t>(MAX_FRAMES_PER_PUMP) * 2);
}

void WebAudio::Pump(engine::AudioMixer& mixer, double frameSeconds) {
  int frames = available_ ? mg_audio_frames_wanted(LEAD_SECONDS) : -1;
  // Not playing (locked, or no Web Audio): the frame's worth of sound is mixed and dropped.
  const bool drop = frames < 0;
  if (drop) frames = static_cast<int>(std::lround(frameSeconds * engine::AudioMixer::SAMPLE_RATE));
  frames = std::clamp(frames, 0, MAX_FRAMES_PER_PUMP);
  if (frames == 0) return;
  mixer.Mix(block_.data(), frames);
  if (!drop) mg_audio_queue(block_.data(), frames);
}

void WebAudio::SetPaused(bool paused) {
  if (available_) mg_audio_pause(paused ? 1 : 0);
}

}  // namespace platform
