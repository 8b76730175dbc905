#include "game/frontend/progress_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/scenes/level_selector_scene.h"
#include "game/scenes/lobby_scene.h"
#include "support/front_harness.h"

namespace {

int LinesContaining(engine::Engine& engine, const std::string& part) {
  int count = 0;
  for (const std::string& line : engine.log().Lines()) count += line.find(part) != std::string::npos;
  return count;
}

// Whatever the store holds, the lobby's regions and the selector's pages work from a playable
// level, and a value that needed mending is mended once, with one warning.
TEST(ProgressReader, StoredProgressOfAnyShapeIsHeldToPlayableLevelsWithOneWarning) {
  struct Case {
    const char* stored;
    int read;
    const char* warning;  // nullptr: none
    std::optional<int> saved;
  };
  const Case cases[] = {
      {"0", 1, "was 0, outside 1 to 51: it is 1 now", 1},
      {"-5", 1, "was -5, outside 1 to 51: it is 1 now", 1},
      {"1", 1, nullptr, 1},
      {"51", 51, nullptr, 51},
      {"52", 51, "was 52, outside 1 to 51: it is 51 now", 51},
      {"2147483647", 51, "was 2147483647, outside 1 to 51: it is 51 now", 51},
      {"\"5\"", 1, "is not an integer: dropped it, level 1 is open", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    FrontHarness h(FrontOptions().Prefs(std::string(R"({"max_unlocked_lv": )") + c.stored + "}"));
    h.game.LoadScene(LobbyScene::NAME);
    h.game.Frames(2);
    h.game.LoadScene(LevelSelectorScene::NAME);
    h.game.Frames(2);
    EXPECT_EQ(ProgressReader::MaxUnlockedLevel(h.engine()), c.read);

    const std::string key = "Stored progress \"max_unlocked_lv\" ";
    EXPECT_EQ(LinesContaining(h.engine(), key), c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_EQ(LinesContaining(h.engine(), key + c.warning), 1);
    }
    EXPECT_EQ(LinesContaining(h.engine(), "no page colour"), 0);
    EXPECT_EQ(h.Saved("max_unlocked_lv"), c.saved);
  }
}

// Two copies of the game on one store, as the game sets them up: the one that read the store
// before the other's win cannot take that win back with an older one of its own.
TEST(ProgressReader, ACopyThatReadTheStoreEarlierNeverLowersAnothersProgress) {
  FrontHarness a(FrontOptions().Prefs(R"({"max_unlocked_lv": 4})"));
  platform::HeadlessOptions options;
  options.preferences = std::make_unique<engine::MemoryPreferenceStorage>(a.store);
  platform::HeadlessDriver b(std::move(options));
  RegisterGameScenes(b.engine());

  a.engine().preferences().SetInt("max_unlocked_lv", 9);
  a.engine().preferences().Save();
  b.engine().preferences().SetInt("max_unlocked_lv", 5);
  b.engine().preferences().Save();
  EXPECT_EQ(a.Saved("max_unlocked_lv"), 9);
  EXPECT_EQ(ProgressReader::MaxUnlockedLevel(b.engine()), 9);
}

}  // namespace
