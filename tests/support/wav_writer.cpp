/*
 * Turns an audio clip into a complete WAV image in memory, then writes that image to disk with a
 * single call. The header is appended field by field in file order, so each size is worked out
 * from the sample count before the first byte goes out.
 */
#include "support/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

namespace test_support {

namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

// Shifts instead of copying memory, so the result does not depend on the host's byte order: 22050
// (0x5622) in 2 bytes becomes 0x22, 0x56. Bits above the requested bytes are dropped.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const engine::AudioClip& clip) {
  static constexpr std::uint32_t BYTES_PER_SAMPLE = 2;
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * BYTES_PER_SAMPLE);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutText(out, "RIFF");
  // The RIFF size leaves out its own 4 bytes and the tag before it: 44 - 8 = 36 header bytes plus
  // the samples.
  PutLittleEndian(out, 36 + dataBytes, 4);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutLittleEndian(out, 16, 4);  // format chunk size
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, 1, 2);   // mono
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * BYTES_PER_SAMPLE, 4);  // bytes per second
  PutLittleEndian(out, BYTES_PER_SAMPLE, 2);         // block align
  PutLittleEndian(out, 16, 2);                       // bits per sample
  PutText(out, "data");
  PutLittleEndian(out, dataBytes, 4);
  for (float sample : clip.samples) {
    // The clamp has to come before the scaling, since 2.0 would become 65534 and not fit 16 bits.
    // Halves round away from zero: 0.5 gives 16383.5, stored as 16384.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

bool WriteWav(const std::filesystem::path& path, const engine::AudioClip& clip) {
  // The error code keeps this call from throwing; a folder that could not be made shows up as a
  // failed open below.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  const std::vector<std::uint8_t> bytes = EncodeWav(clip);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace test_support
