#include "engine/services/preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/services/memory_preference_storage.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  // With echo off the lines are still recorded, and the tests read them back.
  PreferencesTest() { log.SetEcho(false); }

  // A fresh Preferences on the shared store, as the next start of the game would see it.
  std::unique_ptr<Preferences> Open() {
    // Shares the contents rather than copying them, so a test can look at or alter the store while
    // preferences are open. A test that replaces contents has to do so before calling this.
    return std::make_unique<Preferences>(std::make_unique<MemoryPreferenceStorage>(contents), log);
  }

  // Throws, and so fails the test, if nothing has been stored.
  nlohmann::json Stored() const { return nlohmann::json::parse(contents->text.value()); }

  std::shared_ptr<MemoryPreferenceStorage::Contents> contents =
      std::make_shared<MemoryPreferenceStorage::Contents>();
  Log log;
};

TEST_F(PreferencesTest, MissingKeysGiveTheDefault) {
  auto prefs = Open();
  EXPECT_FALSE(prefs->HasKey("level"));
  EXPECT_EQ(prefs->GetInt("level"), 0);
  EXPECT_EQ(prefs->GetInt("level", 5), 5);
  EXPECT_EQ(prefs->GetString("name"), "");
  EXPECT_EQ(prefs->GetString("name", "guest"), "guest");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferencesTest, SavedValuesSurviveAReopen) {
  auto prefs = Open();
  prefs->SetInt("level", 12);
  prefs->SetInt("lowest", INT_MIN);
  prefs->SetInt("highest", INT_MAX);
  prefs->SetString("client", "0f8fad5b-d9cb-469f-a165-70867728950e");
  prefs->SetString("quoted", "a \"b\" \\ c\nd");
  prefs->SetString("unicode", "m\xc3\xb8ss");
  // The empty string is a key like any other.
  prefs->SetString("", "empty key");
  ASSERT_TRUE(prefs->Save());
  // Closed before reopening, so the values below can come from nowhere but the store.
  prefs.reset();

  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("level"), 12);
  EXPECT_EQ(reopened->GetInt("lowest"), INT_MIN);
  EXPECT_EQ(reopened->GetInt("highest"), INT_MAX);
  EXPECT_EQ(reopened->GetString("client"), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(reopened->GetString("quoted"), "a \"b\" \\ c\nd");
  EXPECT_EQ(reopened->GetString("unicode"), "m\xc3\xb8ss");
  EXPECT_EQ(reopened->GetString(""), "empty key");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferencesTest, StoreIsOneJsonObjectOfIntsAndStrings) {
  auto prefs = Open();
  prefs->SetInt("level", 3);
  prefs->SetString("client", "abc");
  ASSERT_TRUE(prefs->Save());
  EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"level": 3, "client": "abc"})"));
}

TEST_F(PreferencesTest, ChangesWithoutSaveStoreNothing) {
  contents->text = R"({"level": 2})";
  auto prefs = Open();
  prefs->SetInt("level", 9);
  prefs->SetString("client", "abc");
  prefs->DeleteAll();
  EXPECT_EQ(contents->text, R"({"level": 2})");
  // Closing must not save either: the stored level is still 2 afterwards, not 9 and not deleted.
  prefs.reset();
  EXPECT_EQ(Open()->GetInt("level"), 2);
}

TEST_F(PreferencesTest, SettingOneTypeReplacesTheOther) {
  auto prefs = Open();
  prefs->SetString("key", "text");
  // A key holds one value of one type, so the int takes the string's place, and reading the old
  // type falls back to the default.
  prefs->SetInt("key", 4);
  EXPECT_EQ(prefs->GetInt("key", -1), 4);
  EXPECT_EQ(prefs->GetString("key", "default"), "default");
  ASSERT_TRUE(prefs->Save());
  EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"key": 4})"));

  prefs->SetString("key", "back");
  EXPECT_EQ(prefs->GetInt("key", -1), -1);
  EXPECT_EQ(prefs->GetString("key", "default"), "back");
  EXPECT_TRUE(prefs->HasKey("key"));
  ASSERT_TRUE(prefs->Save());
  EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"key": "back"})"));
}

TEST_F(PreferencesTest, ReadingTheOtherTypeOfAStoredKeyGivesTheDefault) {
  contents->text = R"({"count": 7, "name": "moss", "digits": "42"})";
  auto prefs = Open();
  EXPECT_EQ(prefs->GetString("count", "none"), "none");
  EXPECT_EQ(prefs->GetInt("name", -1), -1);
  EXPECT_EQ(prefs->GetInt("digits", -1), -1);  // no conversion of numeric text
  EXPECT_EQ(prefs->GetInt("count"), 7);
  EXPECT_EQ(prefs->GetString("name"), "moss");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAll) {
  auto prefs = Open();
  prefs->SetInt("a", 1);
  prefs->SetString("b", "two");
  prefs->SetInt("c", 3);
  prefs->DeleteKey("b");
  // Deleting a key that is not there does nothing.
  prefs->DeleteKey("missing");
  EXPECT_FALSE(prefs->HasKey("b"));
  EXPECT_EQ(prefs->GetString("b", "gone"), "gone");
  ASSERT_TRUE(prefs->Save());
  EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"a": 1, "c": 3})"));

  prefs->DeleteAll();
  EXPECT_FALSE(prefs->HasKey("a"));
  ASSERT_TRUE(prefs->Save());
  // Saving with no keys writes an empty object and does not remove the text.
  EXPECT_EQ(contents->text, "{}");
}

TEST_F(PreferencesTest, CorruptStoreIsLoggedMovedAsideAndReplacedByDefaults) {
  // Pairs a store that cannot be used with a part of the log line it must cause.
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"", "empty or unreadable"},
      {"{\"level\": 3", "not valid JSON"},
      {"level=3", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {"42", "not a JSON object"},
      {"\"level\"", "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // New contents for each case, as texts moved aside would otherwise pile up from one case to
    // the next.
    contents = std::make_shared<MemoryPreferenceStorage::Contents>();
    contents->text = c.text;
    log.ClearLines();

    auto prefs = Open();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Preferences store memory is corrupt")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains(c.problem)) << log.Lines()[0];
    // The damaged text is kept word for word, and the store counts as having none until the next
    // Save.
    EXPECT_EQ(contents->movedAside, std::vector<std::string>{c.text});
    EXPECT_EQ(contents->text, std::nullopt);
    EXPECT_FALSE(prefs->HasKey("level"));

    prefs->SetInt("level", 1);
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"level": 1})"));
  }
}

TEST_F(PreferencesTest, BadValueDropsOnlyItsKeyWithALogLine) {
  // 1.0 is refused although it is whole, because JSON reads it as a floating-point number. The
  // last two lie one beyond either end of the int range.
  const char* badValues[] = {"1.5", "1.0", "true", "null", "[1]", R"({"a": 1})", "2147483648", "-2147483649"};
  for (const char* bad : badValues) {
    SCOPED_TRACE(bad);
    contents = std::make_shared<MemoryPreferenceStorage::Contents>();
    contents->text = std::string(R"({"key_client_id": "c0ffee", "level": 3, "bad": )") + bad + "}";
    log.ClearLines();

    auto prefs = Open();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "Preferences store memory: dropped \"bad\": its value is neither an int nor a string"});
    // The text as a whole was a valid object, so it stays in place and its other keys are kept.
    EXPECT_TRUE(contents->movedAside.empty());
    EXPECT_EQ(prefs->GetInt("level"), 3);
    EXPECT_EQ(prefs->GetString("key_client_id"), "c0ffee");
    EXPECT_FALSE(prefs->HasKey("bad"));
    // Saving writes just the keys that were kept, so the bad one is gone from the store for good.
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"key_client_id": "c0ffee", "level": 3})"));
  }
}

TEST_F(PreferencesTest, EmptyObjectAndUnsignedIntsAreFine) {
  contents->text = "{}";
  EXPECT_FALSE(Open()->HasKey("level"));
  // The JSON library parses non-negative numbers as unsigned and negative ones as signed, so both
  // kinds have to be accepted up to the limits of int.
  contents->text = R"({"level": 2147483647, "low": -2147483648})";
  auto prefs = Open();
  EXPECT_EQ(prefs->GetInt("level"), INT_MAX);
  EXPECT_EQ(prefs->GetInt("low"), INT_MIN);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(contents->movedAside.empty());
}

TEST_F(PreferencesTest, FailedSaveIsLoggedAndCanBeRetried) {
  auto prefs = Open();
  prefs->SetInt("level", 5);
  contents->failWrites = true;
  EXPECT_FALSE(prefs->Save());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "Could not save preferences to memory");
  EXPECT_EQ(contents->text, std::nullopt);

  contents->failWrites = false;
  // The failed Save left the value in memory, so trying again needs no new SetInt.
  EXPECT_TRUE(prefs->Save());
  EXPECT_EQ(Open()->GetInt("level"), 5);
}

TEST_F(PreferencesTest, ASaveThatFindsTheStoreBusyIsTriedAgainInTheNextFrame) {
  EngineOptions options;
  options.preferences = std::make_unique<MemoryPreferenceStorage>(contents);
  Engine engine(std::move(options));
  engine.Tick();
  contents->busyUpdates = 2;
  engine.preferences().SetInt("level", 2);
  EXPECT_FALSE(engine.preferences().Save());
  EXPECT_EQ(contents->text, std::nullopt);
  engine.Tick();  // still busy
  EXPECT_EQ(contents->text, std::nullopt);
  engine.Tick();
  EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"level": 2})"));
  EXPECT_FALSE(engine.preferences().SaveIsWaiting());
  EXPECT_TRUE(engine.log().Lines().empty()) << engine.log().Lines().front();
}

TEST_F(PreferencesTest, KeepHighestHoldsAnotherCopysHigherValueButLetsACopyLowerItsOwn) {
  contents->text = R"({"level": 4, "sound": 0})";
  auto first = Open();
  auto second = Open();
  first->KeepHighest("level");
  second->KeepHighest("level");

  second->SetInt("level", 3);  // nobody else touched it: a copy may lower its own value (a reset)
  ASSERT_TRUE(second->Save());
  EXPECT_EQ(Stored()["level"], 3);
  first->SetInt("level", 2);  // `first` read 4, the store now holds 3: someone else changed it
  ASSERT_TRUE(first->Save());
  EXPECT_EQ(Stored()["level"], 3);
  EXPECT_EQ(first->GetInt("level"), 3);
  first->DeleteKey("level");  // nobody changed it since first's save: the deletion stands
  first->SetInt("sound", 1);  // keys without the rule: the last save wins
  second->SetInt("sound", 0);
  ASSERT_TRUE(first->Save());
  ASSERT_TRUE(second->Save());
  EXPECT_EQ(Stored(), nlohmann::json::parse(R"({"sound": 0})"));
}

TEST_F(PreferencesTest, InvalidUtf8StillSaves) {
  auto prefs = Open();
  // The byte 0xff cannot occur in UTF-8, and the JSON library by default throws when writing such
  // text. Save has to succeed all the same; the test asks that the key survives, not what its text
  // becomes.
  prefs->SetString("name", "bad \xff byte");
  ASSERT_TRUE(prefs->Save());
  auto reopened = Open();
  EXPECT_TRUE(reopened->HasKey("name"));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace engine
