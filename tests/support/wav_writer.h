// Test-only WAV output so people can listen to synthesized clips: 16-bit PCM, mono.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace test_support {

// The whole file: a 44-byte header, then the samples clamped to [-1, 1] and rounded.
std::vector<std::uint8_t> EncodeWav(const engine::AudioClip& clip);

// Creates missing parent folders; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip);

}  // namespace test_support
