#include "engine/services/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/services/embedded_resources.h"

namespace engine {
namespace {

// The data pointers carry more bytes than size on purpose: size alone decides the text.
const EmbeddedResource TABLE[] = {
    {"Levels/lv1", "{\"level\": 1}", 12},
    {"Levels/lv12", "{\"level\": 12}", 13},
    {"Levels/lv12", "{\"duplicate\": true}", 19},
    {"notes", "abcdef", 3},
    {"empty", "", 0},
};

TEST(ResourcesTest, FindsExactPathsOnly) {
  const Resources resources(TABLE);
  EXPECT_EQ(resources.LoadText("Levels/lv1"), "{\"level\": 1}");
  EXPECT_EQ(resources.LoadText("Levels/lv12"), "{\"level\": 12}");  // first of two wins
  EXPECT_EQ(resources.LoadText("notes"), "abc");
  EXPECT_EQ(resources.LoadText("empty"), "");

  const std::string_view misses[] = {"Levels/lv", "Levels/lv123", "Levels/lv12.json", "levels/lv12",
                                     "/Levels/lv12", "Levels/lv12 ", "lv12", ""};
  for (std::string_view path : misses) {
    EXPECT_EQ(resources.LoadText(path), std::nullopt) << '"' << path << '"';
  }
}

TEST(ResourcesTest, EmptyTableFindsNothing) {
  const Resources resources(std::span<const EmbeddedResource>{});
  EXPECT_EQ(resources.LoadText("Levels/lv1"), std::nullopt);
}

// The embedded table must be exactly the assets/ folder: every file under its path without the
// extension, byte for byte, each text zero-terminated as the table promises.
TEST(ResourcesTest, EmbeddedTableMatchesTheAssetsFolder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> onDisk;
  const fs::path assets = fs::path(MOSSGATE_SOURCE_DIR) / "assets";
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    if (!entry.is_regular_file()) {
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    onDisk[fs::relative(entry.path(), assets).replace_extension().generic_string()] = bytes.str();
  }

  const std::span<const EmbeddedResource> table = EmbeddedResources();
  ASSERT_EQ(table.size(), onDisk.size());
  const Resources resources(table);
  for (const EmbeddedResource& resource : table) {
    SCOPED_TRACE(resource.path);
    ASSERT_TRUE(onDisk.contains(resource.path));
    EXPECT_EQ(resource.data[resource.size], '\0');
    EXPECT_EQ(std::string_view(resource.data, resource.size), onDisk[resource.path]);
    EXPECT_EQ(resources.LoadText(resource.path), onDisk[resource.path]);
  }
}

}  // namespace
}  // namespace engine
