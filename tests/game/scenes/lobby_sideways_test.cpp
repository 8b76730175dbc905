/*
 * Checks how the lobby lays itself out on a screen wider than it is tall, and that turning between
 * the two shapes loses nothing. Each test builds a Lobby, which loads the scene in a headless
 * harness, then drives it with taps, keys or typing. Sizes are read back as screen rects in pixels
 * and converted to millimetres or CSS px through the screen's dpi. The turning test compares
 * Picture snapshots taken before and after. Rects have to be read again after a turn, since they
 * describe the screen as it was at the last frame.
 */
#include "game/scenes/lobby_sideways.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/text_input.h"
#include "engine/view/camera.h"
#include "game/art/level_block_meshes.h"
#include "game/frontend/code_entry.h"
#include "game/scenes/lobby_scene.h"
#include "support/front_harness.h"

namespace {

using Scene = LobbyScene;

// Two phones held sideways (844 x 390 and 915 x 412 CSS px at 3 px each) and one upright.
constexpr engine::Screen PHONES[] = {{2532, 1170, 480}, {2745, 1236, 480}};
// The first of PHONES with its sides swapped, so turning between the two changes the shape and not
// the density.
constexpr engine::Screen UPRIGHT{1170, 2532, 480};
// With 160 CSS px to the inch this is about 56.7 CSS px, or 170 px on a 480 dpi screen.
constexpr float FINGERTIP_MM = 9;
constexpr float BODY_CSS_PX = 15;
const char* const REGION_NAMES[] = {"Greenwood", "Frostmere", "Redrock", "Dreamvale"};

// A CSS px is 1/160 inch here, so 2532 px at 480 dpi gives 2532 * 160 / 480 = 844.
float Css(float px, const engine::Screen& screen) { return px * 160 / screen.dpi; }
float Mm(float px, const engine::Screen& screen) { return Css(px, screen) / 160 * 25.4f; }

// How far apart two rects are along the axis that separates them most; negative when they overlap.
float Apart(const engine::Rect& a, const engine::Rect& b) {
  // Each inner max is the gap along one axis, and a positive gap on either axis is enough to part
  // the rects. Spans of 0 to 10 and 15 to 20 in x with equal spans in y give 5. Rects that share
  // an edge give 0, which the layout test's strict comparison rejects.
  return std::max(std::max(b.min.x - a.max.x, a.min.x - b.max.x), std::max(b.min.y - a.max.y, a.min.y - b.max.y));
}

bool OnScreen(const engine::Rect& r, const engine::Screen& s) {
  return r.min.x >= 0 && r.min.y >= 0 && r.max.x <= static_cast<float>(s.width) && r.max.y <= static_cast<float>(s.height);
}

struct Lobby {
  explicit Lobby(engine::Screen screen, bool kept = true) : h(Options(screen)) {
    // Set before the scene loads, so the lobby already finds this value when it starts.
    h.store->kept = kept;
    h.game.LoadScene(Scene::NAME);
    // A second frame is needed because the captions over the stones follow the camera one frame
    // late.
    h.game.Frames(2);
  }
  static FrontOptions Options(engine::Screen screen) {
    FrontOptions o = FrontOptions().Prefs(R"({"max_unlocked_lv": 1})");
    o.screen = screen;
    return o;
  }
  void Turn(engine::Screen screen) {
    // Changes the engine's own screen in place; the lobby reacts during the frame that follows. A
    // caller that compares the captions' places has to run one more frame.
    h.engine().screen() = screen;
    h.game.Frames(1);
  }
  const engine::Screen& Screen() { return h.engine().screen(); }
  // By its name, or "Panel/Part" for a part of a shown panel.
  engine::GameObject* Shown(const std::string& name) {
    const std::size_t slash = name.find('/');
    engine::GameObject* o = h.scene().Find(name.substr(0, slash));
    // Without a slash, substr(0, npos) was the whole name and the object itself is returned. The
    // panel prefix tells apart parts that share a name, such as the TextTitle of RatePanel and of
    // CodePanel. A missing panel gives null.
    return o && slash != std::string::npos ? o->FindChild(name.substr(slash + 1)) : o;
  }
  engine::RectTransform* RectTransformOf(const std::string& name) {
    engine::GameObject* o = Shown(name);
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
  }
  // Needs an element that exists and has a RectTransform. The layout test asserts Shown first, so
  // a missing name fails with a message instead of a null dereference.
  engine::Rect RectOf(const std::string& name) { return RectTransformOf(name)->ScreenRect(); }
  // A stone's block as it shows: the box round its corners on screen.
  engine::Rect StoneRect(const std::string& region) {
    const engine::GameObject& root = *h.scene().Find("Region" + region);
    using Block = art::LevelBlockArt;
    // Starts inside out, so the first projected corner replaces both min and max.
    engine::Rect box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    // All eight corners are projected, as the one that lands outermost on screen depends on the
    // camera's angle. They are given in the stone's own space, from its foot at y = 0 to its top,
    // so TransformPoint brings in the stone's current scale.
    for (const float x : {-Block::HALF, Block::HALF}) {
      for (const float y : {0.0f, Block::HEIGHT}) {
        for (const float z : {-Block::HALF, Block::HALF}) {
          const glm::vec2 p = h.game.ScreenPointOf(root.transform().TransformPoint({x, y, z}));
          box.min = glm::min(box.min, p);
          box.max = glm::max(box.max, p);
        }
      }
    }
    return box;
  }
  // The text's letters on the glass, in CSS px.
  float FontCss(const std::string& name) {
    engine::RectTransform* rect = RectTransformOf(name);
    // The font size is in canvas units, so it goes through the canvas scale to pixels first. A
    // size of 20 at a scale of 2.25 is 45 px, which at 480 dpi makes 15 CSS px.
    const float scale = rect->GetCanvas()->ScaleFactor(Screen());
    return Css(rect->GetComponent<engine::Text>()->fontSize * scale, Screen());
  }

  FrontHarness h;
};

// One state of the lobby: how to reach it from a freshly loaded scene, and what must then be found
// there.
struct Opened {
  const char* what;
  std::function<void(Lobby&)> open;
  // Held to the fingertip size, on top of the checks shared with the texts.
  std::vector<std::string> controls;
  // May also name parts without a Text component; those skip the font size check but still must be
  // on screen and clear of the rest.
  std::vector<std::string> texts;
};

std::vector<Opened> States() {
  std::vector<std::string> menuRows;
  for (const Scene::MenuRow& row : Scene::MENU_ROWS) {
    menuRows.emplace_back(row.name);
    // A row may hold a second button; pairName is null when it has just one.
    if (row.pairName) menuRows.emplace_back(row.pairName);
  }
  menuRows.emplace_back(Scene::BUTTON_MENU_CLOSE);
  return {
      {"closed", [](Lobby&) {}, {Scene::BUTTON_MENU, Scene::BUTTON_RATE},
       {Scene::TEXT_TITLE, Scene::TEXT_TAP_TO_START, Scene::TEXT_UNKEPT, "TextRegionGreenwood", "LockFrostmere"}},
      {"menu", [](Lobby& l) { l.h.game.TapUI(Scene::BUTTON_MENU); }, menuRows, {"TextMenu"}},
      {"rate panel", [](Lobby& l) { l.h.game.TapUI(Scene::BUTTON_RATE); },
       {Scene::BUTTON_CLOSE_RATE, Scene::BUTTON_CONFIRM_RATE, Scene::BUTTON_MENU, Scene::BUTTON_RATE},
       {"RatePanel/TextTitle", "RatePanel/TextBody"}},
      {"code panel",
       [](Lobby& l) {
         // The code panel is opened from the menu, so the menu has to be open before the second
         // tap.
         l.h.game.TapUI(Scene::BUTTON_MENU);
         l.h.game.TapUI(Scene::BUTTON_ENTER_CODE);
       },
       {CodeEntry::BUTTON_CLOSE, CodeEntry::BUTTON_PLAY, "CodeField"}, {"CodePanel/TextTitle", CodeEntry::TEXT_MESSAGE}},
  };
}

TEST(LobbySideways, EveryControlIsOnScreenNineMillimetresAcrossAndClearOfTheOthersInEveryState) {
  for (const engine::Screen& phone : PHONES) {
    for (const Opened& state : States()) {
      SCOPED_TRACE(std::to_string(phone.width) + "x" + std::to_string(phone.height) + ", " + state.what);
      Lobby lobby(phone, /*kept=*/false);  // the note about progress shows too
      state.open(lobby);
      // Controls, texts and stones go into one list, so the overlap check also compares parts of
      // different kinds.
      std::vector<std::pair<std::string, engine::Rect>> parts;
      for (const std::string& name : state.controls) {
        ASSERT_NE(lobby.Shown(name), nullptr) << name;
        const engine::Rect r = lobby.RectOf(name);
        // The shorter side counts, so a wide but flat button fails.
        EXPECT_GE(Mm(std::min(r.Size().x, r.Size().y), phone), FINGERTIP_MM) << name;
        parts.emplace_back(name, r);
      }
      for (const std::string& name : state.texts) {
        ASSERT_NE(lobby.Shown(name), nullptr) << name;
        if (lobby.RectTransformOf(name)->GetComponent<engine::Text>()) {
          EXPECT_GE(lobby.FontCss(name), BODY_CSS_PX) << name;
        }
        parts.emplace_back(name, lobby.RectOf(name));
      }
      // The stones are left out of the other states, where a panel may therefore lie over them
      // without failing the test.
      if (std::string(state.what) == "closed") {
        for (const char* region : REGION_NAMES) {
          const engine::Rect stone = lobby.StoneRect(region);
          EXPECT_GE(Mm(std::min(stone.Size().x, stone.Size().y), phone), FINGERTIP_MM) << region;
          parts.emplace_back(region, stone);
        }
      }
      for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(OnScreen(parts[i].second, phone)) << parts[i].first;
        // Starting at i + 1 compares each pair once and never a part with itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          EXPECT_GT(Apart(parts[i].second, parts[j].second), 0) << parts[i].first << " and " << parts[j].first;
        }
      }
    }
  }
}

// Less wide phones on their side (16:9, and a screen just wider than 4:3) see the whole meadow
// too, right of the title's column.
TEST(LobbySideways, TheWholeIslandStandsRightOfTheTitleOnEveryWidth) {
  const engine::Screen screens[] = {PHONES[0], PHONES[1], {1280, 720, 320}, {1100, 800, 320}};
  for (const engine::Screen& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    Lobby lobby(screen);
    // The right edge of whichever of the two texts reaches further.
    const float column = std::max(lobby.RectOf(Scene::TEXT_TITLE).max.x, lobby.RectOf(Scene::TEXT_TAP_TO_START).max.x);
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const float a = glm::radians(static_cast<float>(degrees));
      // Walks a circle of radius 6.9 round the world's origin at height 0, in 24 steps of 15
      // degrees; at 0 degrees the point is (6.9, 0, 0).
      const glm::vec2 rim = lobby.h.game.ScreenPointOf(glm::vec3(std::cos(a), 0, std::sin(a)) * 6.9f);
      EXPECT_TRUE(rim.x > column && rim.x < static_cast<float>(screen.width) && rim.y > 0 &&
                  rim.y < static_cast<float>(screen.height))
          << "the rim at " << degrees << " degrees shows at " << rim.x << ", " << rim.y;
    }
  }
}

// Every element of the lobby's canvases, the camera and the stones, as they stand now.
struct Picture {
  std::map<std::string, std::pair<engine::Rect, float>> elements;  // screen rect, font size
  float cameraSize = 0;
  glm::vec3 cameraPosition{0};
  std::vector<glm::vec3> stoneScales;

  explicit Picture(Lobby& lobby) {
    for (engine::RectTransform* rect : lobby.h.scene().FindAll<engine::RectTransform>()) {
      const engine::Text* text = rect->GetComponent<engine::Text>();
      // Elements without text store a font size of 0, so gaining or losing a Text with a real size
      // shows up as a difference.
      elements[rect->gameObject().name] = {rect->ScreenRect(), text ? text->fontSize : 0};
    }
    const engine::Camera* camera = engine::Camera::Main(lobby.h.scene());
    cameraSize = camera->orthographicSize;
    cameraPosition = camera->transform().Position();
    // Stored in the order of REGION_NAMES, which lets two pictures be compared index by index.
    for (const char* region : REGION_NAMES) stoneScales.push_back(lobby.h.scene().Find(std::string("Region") + region)->transform().localScale);
  }
  void ExpectSameAs(const Picture& other) const {
    // The camera and the stones must match exactly, so a small error left behind by a turn is not
    // hidden by the tolerance used for rects.
    EXPECT_EQ(cameraSize, other.cameraSize);
    EXPECT_EQ(cameraPosition, other.cameraPosition);
    EXPECT_EQ(stoneScales, other.stoneScales);
    // With equal counts, finding each of this picture's names in the other proves that both hold
    // the same names.
    ASSERT_EQ(elements.size(), other.elements.size());
    for (const auto& [name, element] : elements) {
      const auto& [rect, font] = other.elements.at(name);
      // Captions over the stones are placed by the camera a frame late: to the pixel.
      EXPECT_NEAR(element.first.min.x, rect.min.x, 0.5f) << name;
      EXPECT_NEAR(element.first.min.y, rect.min.y, 0.5f) << name;
      EXPECT_NEAR(element.first.max.x, rect.max.x, 0.5f) << name;
      EXPECT_NEAR(element.first.max.y, rect.max.y, 0.5f) << name;
      EXPECT_EQ(element.second, font) << name;
    }
  }
};

TEST(LobbySideways, TurningBackUprightRestoresTheUprightLobbyAndKeepsTheOpenMenu) {
  Lobby upright(UPRIGHT);
  upright.h.game.TapUI(Scene::BUTTON_MENU);
  const Picture before(upright);
  for (int turn = 0; turn < 3; ++turn) {
    // Goes sideways to the first phone, the second, then the first again. Each return is compared
    // with the same first picture, so an error that builds up from turn to turn is caught.
    upright.Turn(PHONES[turn % 2]);
    EXPECT_TRUE(upright.h.IsShown(Scene::MENU));
    EXPECT_LT(engine::Camera::Main(upright.h.scene())->orthographicSize, before.cameraSize) << "closer sideways";
    upright.Turn(UPRIGHT);
    // Turn ran one frame; this one lets the captions catch up with the camera before the picture
    // is taken.
    upright.h.game.Frames(1);
    Picture(upright).ExpectSameAs(before);
  }
  // A lobby that starts sideways and is turned upright stands as one that started upright,
  // its title at the height the upright screen's aspect gives it.
  Lobby turned(PHONES[0]);
  turned.h.game.TapUI(Scene::BUTTON_MENU);
  turned.Turn(UPRIGHT);
  turned.h.game.Frames(1);
  Picture(turned).ExpectSameAs(before);
}

TEST(LobbySideways, TheStonesAnswerATouchAndTheArrowsWalkThemAsTheyStand) {
  {
    // This lobby lives in its own block, so it is gone before the one for the keys is built.
    Lobby lobby(PHONES[1]);
    lobby.h.game.Tap(lobby.StoneRect("Greenwood").Center());
    lobby.h.game.Seconds(0.1);
    EXPECT_EQ(lobby.h.engine().ActiveSceneName(), "LevelSelector");
  }
  Lobby lobby(PHONES[0]);
  lobby.h.game.Key({engine::Key::Right});
  lobby.h.game.Key({engine::Key::Enter});
  lobby.h.game.Seconds(0.1);
  EXPECT_EQ(lobby.h.engine().ActiveSceneName(), "LevelSelector");
}

// The page's input element lies over the field it types into, also after a turn.
TEST(LobbySideways, TheCodeLineFollowsItsFieldAcrossTurnsAndKeepsWhatWasTyped) {
  Lobby lobby(UPRIGHT);
  lobby.h.game.TapUI(Scene::BUTTON_MENU);
  lobby.h.game.TapUI(Scene::BUTTON_ENTER_CODE);
  ASSERT_TRUE(lobby.h.game.Type("4K2W"));
  // Each screen differs from the one before it, starting from UPRIGHT, so every pass is a real
  // turn and must change the generation.
  for (const engine::Screen& screen : {PHONES[0], UPRIGHT, PHONES[1]}) {
    // Read before the turn, since the check below needs the value from before the field moved.
    const std::uint64_t generation = lobby.h.engine().text().Generation();
    lobby.Turn(screen);
    const engine::Rect field = lobby.RectOf("CodeField");
    const engine::Rect& line = lobby.h.engine().text().Field();
    EXPECT_EQ(line.min, field.min);
    EXPECT_EQ(line.max, field.max);
    EXPECT_NE(lobby.h.engine().text().Generation(), generation) << "the platform hears of the move";
    EXPECT_EQ(lobby.h.engine().text().Text(), "4K2W");
    // The typed text is held in two places, the engine's text input and the scene's own Text, and
    // both have to survive.
    EXPECT_EQ(lobby.h.scene().Find(CodeEntry::TEXT_CODE)->GetComponent<engine::Text>()->text, "4K2W");
  }
  // The other half of the rule: while the field stays put the generation must hold still, or the
  // platform would be told of a move on frames without one.
  const std::uint64_t settled = lobby.h.engine().text().Generation();
  lobby.h.game.Frames(3);
  EXPECT_EQ(lobby.h.engine().text().Generation(), settled) << "no move, no news";
}

}  // namespace
