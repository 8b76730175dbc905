/*
 * Runs the sound manager inside a headless engine and judges it by what the mixer puts out. The
 * fixture plants a preference text, registers two scenes that each bring their own manager, and
 * loads the first. Clips are constant levels or a silent half followed by a loud one, so a
 * measured peak tells which clip plays, at what scale and from which position. Each measurement
 * also moves playback forward, so the order and the sample counts of the Peak calls are part of
 * the tests.
 */
#include "game/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/audio_probe.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services/memory_preference_storage.h"
#include "platform/headless/headless_driver.h"

namespace {

using Clip = SoundManager::Clip;

Clip Level(float level) { return test_support::AudioProbe::Constant(level, 8820); }

// Silent for the first 1000 samples, loud for the next 1000: where a loop stands shows
// whether it was restarted.
Clip SilentThenLoud() {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->samples.assign(1000, 0.0f);
  clip->samples.resize(2000, 0.5f);
  return clip;
}

// Every effect clip at its own level, so the output tells which clip played at what scale.
constexpr Clip SoundManager::*EFFECT_CLIPS[] = {
    &SoundManager::soundButton,     &SoundManager::soundMagic1,      &SoundManager::soundMagic2,
    &SoundManager::soundSpell1,     &SoundManager::soundPlacePath,   &SoundManager::soundRotatePath,
    &SoundManager::soundAppearPath, &SoundManager::soundPickUpPath,  &SoundManager::soundRotateWorld,
    &SoundManager::soundImpact,     &SoundManager::soundForest,      &SoundManager::soundSwoosh,
};
// Runs from 0.30 to 0.63 in steps of 0.03, far wider than the 1e-5 tolerance of the check, so
// neighbouring clips cannot be confused.
float EffectLevel(std::size_t index) { return 0.30f + 0.03f * static_cast<float>(index); }

SoundManager& AddSoundManager(engine::Scene& scene, const std::string& name, Clip music) {
  auto& holder = scene.CreateObject(name);
  // The source has to sit on the same object as the manager, because the tests reach it through
  // the manager's GetComponent.
  holder.AddComponent<engine::AudioSource>().clip = std::move(music);
  auto& sound = holder.AddComponent<SoundManager>();
  for (std::size_t i = 0; i < std::size(EFFECT_CLIPS); ++i) sound.*EFFECT_CLIPS[i] = Level(EffectLevel(i));
  return sound;
}

struct SoundFixture {
  explicit SoundFixture(std::optional<std::string> storedText = std::nullopt)
      : contents(Planted(std::move(storedText))) {
    // The callbacks hold this and run later, so the fixture must stay where it was built and not
    // be copied or moved.
    e.RegisterScene("Splash", [this](engine::Scene& s) { AddSoundManager(s, "SoundManager", music); });
    e.RegisterScene("Lobby", [this](engine::Scene& s) {
      // The lobby's music has a level of its own, 0.7, so it cannot be mistaken for the 0.5 of the
      // first scene's loop.
      AddSoundManager(s, "LobbySoundManager", Level(0.7f));
      s.CreateObject("Title");
    });
    game.LoadScene("Splash");
  }
  static std::shared_ptr<engine::MemoryPreferenceStorage::Contents> Planted(std::optional<std::string> text) {
    auto planted = std::make_shared<engine::MemoryPreferenceStorage::Contents>();
    planted->text = std::move(text);
    return planted;
  }
  platform::HeadlessOptions Options() {
    platform::HeadlessOptions options;
    // The storage shares contents with the fixture, which is how SavedSwitch can see what the
    // engine saved.
    options.preferences = std::make_unique<engine::MemoryPreferenceStorage>(contents);
    return options;
  }
  SoundManager& Sound() const { return *SoundManager::Instance; }
  float Volume() const { return Sound().GetComponent<engine::AudioSource>()->Volume(); }
  // The switch as last saved to the store; nothing when never saved.
  std::optional<int> SavedSwitch() const {
    if (!contents->text) return std::nullopt;
    // With these arguments the parser does not throw on bad text but returns a discarded value.
    // That value contains no key, so broken text reads as never saved.
    const auto stored = nlohmann::json::parse(*contents->text, nullptr, false);
    if (!stored.contains(SoundManager::KEY_DISABLED)) return std::nullopt;
    return stored[SoundManager::KEY_DISABLED].get<int>();
  }

  std::shared_ptr<engine::MemoryPreferenceStorage::Contents> contents;  // planted before the engine loads it
  Clip music = SilentThenLoud();
  // Options() reads contents, so contents must be declared above this member; e refers into game
  // and must stay below it.
  platform::HeadlessDriver game{Options()};
  engine::Engine& e = game.engine();
};

struct SwitchCase {
  const char* stored;  // the store's text before the run; nullptr: empty store
  bool on;
  float volume;
  int afterToggle;
};

class SoundManagerSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(SoundManagerSwitch, ReadsTheStoreAndTogglesIt) {
  const SwitchCase c = GetParam();
  SoundFixture f(c.stored ? std::optional<std::string>(c.stored) : std::nullopt);
  ASSERT_TRUE(SoundManager::Instance);
  EXPECT_EQ(f.Sound().VolumeIsOn(), c.on);
  EXPECT_EQ(f.Volume(), c.volume) << "set before the first frame";

  f.Sound().ToggleVolume();
  EXPECT_EQ(f.SavedSwitch(), c.afterToggle) << "written and saved";
  EXPECT_EQ(f.Volume(), c.volume) << "the volume waits for RefreshVolume";
  f.Sound().RefreshVolume();
  EXPECT_EQ(f.Volume(), c.afterToggle == 1 ? 0.0f : 1.0f);
}

// An empty store behaves like a stored 0: on, full volume, and the first toggle saves 1. A stored
// 1 is off and mute, and toggling saves 0. The row with 2 shows that the switch and the volume are
// judged separately, as only one of them treats it as off.
INSTANTIATE_TEST_SUITE_P(SoundManager, SoundManagerSwitch,
                         testing::Values(SwitchCase{nullptr, true, 1, 1},
                                         SwitchCase{R"({"sound_disabled":0})", true, 1, 1},
                                         SwitchCase{R"({"sound_disabled":1})", false, 0, 0},
                                         // never written by the game: off, yet full volume
                                         SwitchCase{R"({"sound_disabled":2})", false, 1, 0}));

TEST(SoundManager, SwitchAlternatesAndSavesEachTime) {
  SoundFixture f;
  std::vector<std::optional<int>> saved;
  for (int i = 0; i < 3; ++i) {
    f.Sound().ToggleVolume();
    saved.push_back(f.SavedSwitch());
  }
  EXPECT_EQ(saved, (std::vector<std::optional<int>>{1, 0, 1}));
}

TEST(SoundManager, EachEffectPlaysItsClipOnceAtItsScale) {
  struct EffectCase {
    void (SoundManager::*play)();
    std::size_t clip;
    float scale;
  };
  const EffectCase cases[] = {
      {&SoundManager::PlaySoundButton, 0, 1},      {&SoundManager::PlaySoundMagic1, 1, 0.5f},
      {&SoundManager::PlaySoundMagic2, 2, 1},      {&SoundManager::PlaySoundSpell1, 3, 1},
      {&SoundManager::PlaySoundPlacePath, 4, 1},   {&SoundManager::PlaySoundRotatePath, 5, 1},
      {&SoundManager::PlaySoundAppearPath, 6, 1},  {&SoundManager::PlaySoundPickUpPath, 7, 1},
      {&SoundManager::PlaySoundRotateWorld, 8, 1}, {&SoundManager::PlaySoundImpact, 9, 0.4f},
      {&SoundManager::PlaySoundForest, 10, 1},     {&SoundManager::PlaySoundSwoosh, 11, 1},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.clip);
    // A new fixture for each case keeps voices of the previous effect out of the count and the
    // peak.
    SoundFixture f;
    (f.Sound().*c.play)();
    EXPECT_EQ(f.e.audio().ActiveVoiceCount(), 1);
    // The music was not started and the volume is 1, so the peak is level times scale: for clip 9,
    // 0.57 * 0.4 = 0.228.
    EXPECT_NEAR(test_support::AudioProbe::Peak(f.e.audio(), 1024), EffectLevel(c.clip) * c.scale, 1e-5f);
    // The result is not needed; the call only plays past the end of the 8820-sample clip.
    test_support::AudioProbe::Peak(f.e.audio(), 8820);
    EXPECT_EQ(f.e.audio().ActiveVoiceCount(), 0) << "played once";
  }
}

TEST(SoundManager, PlayBgmNeverRestartsTheMusic) {
  SoundFixture f;
  f.Sound().PlayBGM();
  EXPECT_EQ(test_support::AudioProbe::Peak(f.e.audio(), 500), 0.0f);
  // Plays samples 500 to 1499 of the loop, the second half of them loud. The next 100 samples are
  // loud only if the second PlayBGM leaves the position at 1500; from the start they would be
  // silent.
  EXPECT_NEAR(test_support::AudioProbe::Peak(f.e.audio(), 1000), 0.5f, 1e-5f);  // now in the loud half
  f.Sound().PlayBGM();
  EXPECT_NEAR(test_support::AudioProbe::Peak(f.e.audio(), 100), 0.5f, 1e-5f) << "restarted: back in the silent half";
  f.Sound().StopBGM();
  EXPECT_FALSE(f.Sound().GetComponent<engine::AudioSource>()->IsPlaying());
}

TEST(SoundManager, SwitchedOffSilencesEverythingButStillStartsTheMusic) {
  SoundFixture f(R"({"sound_disabled":1})");
  f.Sound().PlayBGM();
  f.Sound().PlaySoundButton();
  EXPECT_TRUE(f.Sound().GetComponent<engine::AudioSource>()->IsPlaying());
  // 9500 samples outlast the effect's 8820 and cross the loud half of the music several times, so
  // a peak of zero can only come from the volume. They also leave the 2000-sample loop at 1500, in
  // its loud half, for the check after the switch is turned back on.
  EXPECT_EQ(test_support::AudioProbe::Peak(f.e.audio(), 9500), 0.0f);
  EXPECT_EQ(f.e.audio().ActiveVoiceCount(), 1) << "the effect played through, the music goes on";

  f.Sound().ToggleVolume();
  f.Sound().RefreshVolume();
  test_support::AudioProbe::Peak(f.e.audio(), 100);  // the volume ramps up over one block
  EXPECT_NEAR(test_support::AudioProbe::Peak(f.e.audio(), 100), 0.5f, 1e-5f) << "heard as soon as the switch is back on";
}

TEST(SoundManager, LaterManagerRemovesItselfAndTheMusicPlaysOnThroughALoad) {
  SoundFixture f;
  SoundManager* first = SoundManager::Instance.Get();
  f.Sound().PlayBGM();
  // Moves the loop to sample 1500, in the loud half, so that a restart during the load would show
  // up as silence.
  test_support::AudioProbe::Peak(f.e.audio(), 1500);

  f.e.LoadScene("Lobby");
  f.e.Tick();
  ASSERT_NE(f.e.scene().Find("Title"), nullptr) << "the lobby is loaded";
  EXPECT_EQ(SoundManager::Instance.Get(), first);
  EXPECT_EQ(f.e.scene().Find("LobbySoundManager"), nullptr);
  EXPECT_EQ(f.e.scene().FindAll<SoundManager>().size(), 1u);
  EXPECT_EQ(f.e.scene().FindAll<engine::AudioSource>().size(), 1u) << "with everything on it";
  EXPECT_NEAR(test_support::AudioProbe::Peak(f.e.audio(), 100), 0.5f, 1e-5f) << "the music went on where it was";
}

}  // namespace
