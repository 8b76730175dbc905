/*
 * Checks the WAV encoder byte by byte against known header offsets and sample values, then checks
 * that the file writer puts the same bytes on disk. The two small readers decode fields on their
 * own, so the encoder is not tested with its own helpers.
 */
#include "support/wav_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace test_support {
namespace {

// Starts at the highest byte and shifts down to the lowest, undoing little-endian order: 0x22,
// 0x56 reads as 0x5622, which is 22050.
std::uint32_t Read(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

std::string Text(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(WavWriterTest, EncodesAMonoPcmHeaderAndRoundedClampedSamples) {
  // Six samples of 2 bytes make the 12 data bytes expected below. They cover silence, both ends of
  // the range, a value that needs rounding and one beyond each end.
  const engine::AudioClip clip{"probe", 22050, {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -2.0f}};
  const std::vector<std::uint8_t> bytes = EncodeWav(clip);
  ASSERT_EQ(bytes.size(), 44u + 12u);
  EXPECT_EQ(Text(bytes, 0), "RIFF");
  EXPECT_EQ(Read(bytes, 4, 4), 36u + 12u);
  EXPECT_EQ(Text(bytes, 8), "WAVE");
  EXPECT_EQ(Text(bytes, 12), "fmt ");
  EXPECT_EQ(Read(bytes, 16, 4), 16u);
  EXPECT_EQ(Read(bytes, 20, 2), 1u);  // PCM
  EXPECT_EQ(Read(bytes, 22, 2), 1u);  // mono
  EXPECT_EQ(Read(bytes, 24, 4), 22050u);
  EXPECT_EQ(Read(bytes, 28, 4), 44100u);
  EXPECT_EQ(Read(bytes, 32, 2), 2u);
  EXPECT_EQ(Read(bytes, 34, 2), 16u);
  EXPECT_EQ(Text(bytes, 36), "data");
  EXPECT_EQ(Read(bytes, 40, 4), 12u);
  const std::vector<std::int16_t> expected = {0, 32767, -32767, 16384, 32767, -32767};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The cast brings the sign back: -1.0 is stored as 0x8001, read as 32769, and becomes -32767
    // again.
    EXPECT_EQ(static_cast<std::int16_t>(Read(bytes, 44 + 2 * i, 2)), expected[i]) << "sample " << i;
  }
}

TEST(WavWriterTest, WritesTheEncodedBytesAndCreatesFolders) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "wav_writer_test" / "nested";
  // Leftovers of an earlier run would hide a writer that fails to create folders.
  std::filesystem::remove_all(folder.parent_path());
  const engine::AudioClip clip{"probe", 44100, {0.25f, -0.25f}};
  ASSERT_TRUE(WriteWav(folder / "probe.wav", clip));
  std::ifstream file(folder / "probe.wav", std::ios::binary);
  const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, EncodeWav(clip));
  // The parent here is the regular file just written, so no folder can be made in its place and
  // the open fails.
  EXPECT_FALSE(WriteWav(folder / "probe.wav" / "not-a-folder.wav", clip));
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace test_support
