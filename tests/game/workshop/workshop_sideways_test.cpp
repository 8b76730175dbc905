// The workshop on a phone held sideways, through a player's input: every control on screen,
// 9 mm or more and clear of the others (in the main view and in each panel), the text legible,
// the ring's pads on screen and uncovered, taps on pads and cells landing under the finger,
// and a turn back upright giving back the upright layout with the editing kept.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/key.h"
#include "engine/view/camera.h"
#include "game/frontend/panel_switch.h"
#include "game/workshop/player_levels.h"
#include "game/workshop/workshop_controller.h"
#include "game/scenes/workshop_scene.h"
#include "support/front_harness.h"
#include "support/ring_codes.h"

namespace {

using engine::Rect;

constexpr engine::Screen UPRIGHT{1170, 2532, 480};
// Phones of 844 x 390 and 915 x 412 CSS px on their side, at three pixels each.
constexpr engine::Screen PHONES[] = {{2532, 1170, 480}, {2745, 1236, 480}};
constexpr float CSS_PX = 3;                        // screen px per CSS px at 480 dpi
constexpr float FINGERTIP = 9 / 25.4f * 480;       // 9 mm in screen px
constexpr float LEGIBLE = 15 * CSS_PX;             // body text, in screen px
// The start pad south of cell (3, 0), the end east of it, one corner offered: solvable.
constexpr const char* DRAFT = R"({"workshop_draft": "1 0 3 12 -1 0 1 0 0 0"})";

struct Workshop {
  explicit Workshop(engine::Screen screen, int keptLevels = 0) : h(Options(screen)) {
    for (const std::string& code : test_support::RingCodes(keptLevels)) PlayerLevels(h.engine().preferences()).Use(code);
    h.game.LoadScene(WorkshopScene::NAME);
    h.game.Seconds(1);  // faded in, the verdict found
  }
  static FrontOptions Options(engine::Screen screen) {
    FrontOptions o;
    o.Prefs(DRAFT).screen = screen;
    return o;
  }
  void Turn(engine::Screen screen) {
    h.engine().screen() = screen;
    h.game.Frames(1);
  }
  const WorkshopController& Controller() { return h.Only<WorkshopController>(); }
  engine::GameObject* Find(const std::string& name) { return h.scene().Find(name); }
  Rect RectOf(const std::string& name) { return Find(name)->GetComponent<engine::RectTransform>()->ScreenRect(); }
  std::string Text(const std::string& name) { return Find(name)->GetComponent<engine::Text>()->text; }
  // Every button that shows now, by name.
  std::map<std::string, Rect> Buttons() {
    std::map<std::string, Rect> shown;
    for (engine::Button* b : h.scene().FindAll<engine::Button>()) {
      shown[b->gameObject().name] = b->GetComponent<engine::RectTransform>()->ScreenRect();
    }
    return shown;
  }

  FrontHarness h;
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// Buttons within `area`, each a fingertip across on its smaller side, clear of each other and
// of the captions that show with them.
void ExpectTouchable(const std::map<std::string, Rect>& buttons, const Rect& area, const std::vector<Rect>& captions) {
  for (auto a = buttons.begin(); a != buttons.end(); ++a) {
    SCOPED_TRACE(a->first);
    const glm::vec2 size = a->second.Size();
    EXPECT_GE(std::min(size.x, size.y), FINGERTIP);
    EXPECT_TRUE(Inside(a->second, area));
    for (auto b = std::next(a); b != buttons.end(); ++b) EXPECT_FALSE(Overlap(a->second, b->second)) << b->first;
    for (const Rect& caption : captions) EXPECT_FALSE(Overlap(a->second, caption));
  }
}

// Every text that shows is large enough to read.
void ExpectLegible(Workshop& w) {
  const engine::Screen& screen = w.h.engine().screen();
  for (engine::Text* text : w.h.scene().FindAll<engine::Text>()) {
    if (text->text.empty()) continue;
    const float scale = text->GetComponent<engine::RectTransform>()->GetCanvas()->ScaleFactor(screen);
    EXPECT_GE(text->fontSize * scale, LEGIBLE) << text->gameObject().name << ": " << text->text;
  }
}

TEST(WorkshopSideways, EveryControlIsOnScreenAFingertipAcrossAndClearOfTheOthersInEveryPanel) {
  for (const engine::Screen& phone : PHONES) {
    SCOPED_TRACE(std::to_string(phone.width) + " x " + std::to_string(phone.height));
    Workshop w(phone, 7);  // two pages of kept levels: a full page, both page buttons
    const Rect screen{{0, 0}, {static_cast<float>(phone.width), static_cast<float>(phone.height)}};
    ASSERT_EQ(w.Text(WorkshopScene::TEXT_VERDICT).rfind("Solvable", 0), 0u) << w.Text(WorkshopScene::TEXT_VERDICT);

    const std::map<std::string, Rect> main = w.Buttons();
    EXPECT_EQ(main.size(), 14u) << "home, undo, two turns, three roles, four shapes, play, share, my levels";
    const Rect verdict = w.RectOf(WorkshopScene::TEXT_VERDICT);
    const std::vector<Rect> captions = {w.RectOf("TextWorkshop"), w.RectOf("TextBoardTurn"), verdict};
    for (const Rect& caption : captions) EXPECT_TRUE(Inside(caption, screen));
    ExpectTouchable(main, screen, captions);
    ExpectLegible(w);

    // The board on the left: its sixteen pads on screen, left of every control of the panel,
    // and under no control or caption, so a finger on a pad reaches it.
    const Rect panelSide = w.RectOf(WorkshopScene::PANEL_SIDE);
    for (int pad = 0; pad < 16; ++pad) {
      const engine::GameObject& tile = *w.Find("Pad" + std::to_string(pad));
      for (glm::vec3 corner : {glm::vec3(-1.3f, 0, -1.3f), glm::vec3(-1.3f, 0, 1.3f), glm::vec3(1.3f, 0, -1.3f),
                               glm::vec3(1.3f, 0, 1.3f)}) {
        const glm::vec2 at = w.h.game.ScreenPointOf(tile.transform().TransformPoint(corner));
        SCOPED_TRACE("pad " + std::to_string(pad) + " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
        EXPECT_TRUE(screen.Contains(at));
        EXPECT_LT(at.x, panelSide.min.x);
        for (const auto& [name, rect] : main) EXPECT_FALSE(rect.Contains(at)) << name;
        for (const Rect& caption : captions) EXPECT_FALSE(caption.Contains(at));
      }
    }
    for (const char* name : {WorkshopScene::BUTTON_BACK, WorkshopScene::BUTTON_UNDO, WorkshopScene::BUTTON_ROLE_START,
                             WorkshopScene::BUTTON_SHAPE[3], WorkshopScene::BUTTON_LEVELS}) {
      EXPECT_TRUE(Inside(main.at(name), panelSide)) << name;
    }

    ASSERT_TRUE(w.h.game.TapUI(WorkshopScene::BUTTON_LEVELS));
    const Rect levels = w.RectOf(WorkshopScene::LEVELS_PANEL);
    EXPECT_TRUE(Inside(levels, screen));
    std::map<std::string, Rect> listed;
    for (const auto& [name, rect] : w.Buttons()) {
      if (!main.count(name)) listed[name] = rect;
    }
    EXPECT_EQ(listed.size(), 18u) << "five rows of three, close, two page buttons";
    std::vector<Rect> texts = {w.RectOf("TextLevelsTitle"), w.RectOf(WorkshopScene::TEXT_LEVELS_PAGE)};
    for (int row = 0; row < WorkshopController::LIST_ROWS; ++row) texts.push_back(w.RectOf("TextLevelCode" + std::to_string(row)));
    for (const Rect& text : texts) EXPECT_TRUE(Inside(text, levels));
    ExpectTouchable(listed, levels, texts);
    ExpectLegible(w);
    ASSERT_TRUE(w.h.game.TapUI(WorkshopScene::BUTTON_LEVELS_NEXT));
    EXPECT_EQ(w.Text(WorkshopScene::TEXT_LEVELS_PAGE), "2 / 2");
    ASSERT_TRUE(w.h.game.TapUI(WorkshopScene::BUTTON_CLOSE_LEVELS));

    ASSERT_TRUE(w.h.game.TapUI(WorkshopScene::BUTTON_SHARE));
    const Rect share = w.RectOf(WorkshopScene::SHARE_PANEL);
    EXPECT_TRUE(Inside(share, screen));
    const Rect close = w.RectOf(WorkshopScene::BUTTON_CLOSE_SHARE);
    ExpectTouchable({{WorkshopScene::BUTTON_CLOSE_SHARE, close}}, share, {w.RectOf(WorkshopScene::TEXT_SHARE)});
    ExpectLegible(w);
  }
}

// A finger on a pad puts the chosen base on that pad, and one on a cell a rock on that cell,
// whichever way the board is turned: the taps go through the camera as it is fitted sideways.
TEST(WorkshopSideways, TapsOnPadsAndCellsLandUnderTheFinger) {
  for (const engine::Screen& phone : PHONES) {
    SCOPED_TRACE(std::to_string(phone.width) + " x " + std::to_string(phone.height));
    Workshop w(phone);
    for (int turns = 0; turns < 2; ++turns) {
      for (int pad : {0, 5, 10, 15}) {
        SCOPED_TRACE("pad " + std::to_string(pad) + ", board turned " + std::to_string(turns));
        w.h.game.Tap(w.h.game.ScreenPointOf(*w.Find("Pad" + std::to_string(pad))));
        ASSERT_TRUE(w.Controller().Model().Draft().start.has_value());
        EXPECT_EQ(w.Controller().Model().Draft().start->Index(), pad);
      }
      ASSERT_TRUE(w.h.game.TapUI(WorkshopScene::BUTTON_TURN_RIGHT));
    }
    const engine::GameObject& world = *w.Find(WorkshopScene::WORLD);
    w.h.game.Tap(w.h.game.ScreenPointOf(world.transform().TransformPoint({-1.5f, 0, 4.5f})));  // column 1, row 3
    EXPECT_EQ(w.Controller().Model().Draft().rocks, 1u << (3 * 4 + 1));
  }
}

// What a layout sets, for every element of the scene (shown or not) and the camera.
std::vector<std::string> LayoutOf(Workshop& w) {
  std::vector<std::string> out;
  const auto vec = [](glm::vec2 v) { return std::to_string(v.x) + "," + std::to_string(v.y); };
  for (engine::Component* c : w.h.scene().AllComponents()) {
    const std::string& name = c->gameObject().name;
    if (const auto* r = dynamic_cast<const engine::RectTransform*>(c)) {
      out.push_back(name + " rect " + vec(r->anchorMin) + " " + vec(r->anchorMax) + " " + vec(r->pivot) + " " +
                    vec(r->anchoredPosition) + " " + vec(r->sizeDelta));
    } else if (const auto* t = dynamic_cast<const engine::Text*>(c)) {
      out.push_back(name + " font " + std::to_string(t->fontSize));
    } else if (const auto* i = dynamic_cast<const engine::Image*>(c)) {
      out.push_back(name + " sprite " + std::to_string(reinterpret_cast<std::uintptr_t>(i->sprite.get())));
    } else if (const auto* canvas = dynamic_cast<const engine::Canvas*>(c)) {
      out.push_back(name + " canvas " + vec(canvas->referenceResolution));
    } else if (const auto* camera = dynamic_cast<const engine::Camera*>(c)) {
      const glm::vec3 p = camera->transform().Position();
      out.push_back(name + " camera " + std::to_string(camera->orthographicSize) + " " + std::to_string(p.x) + "," +
                    std::to_string(p.y) + "," + std::to_string(p.z));
    }
  }
  return out;
}

// Turned any number of times, mid-edit with the levels panel open on its second page, the
// workshop keeps what the player did and is, upright, exactly as a workshop opened upright;
// the keys still answer sideways.
TEST(WorkshopSideways, TurningBackUprightRestoresTheUprightLayoutAndKeepsTheEditing) {
  Workshop fresh(UPRIGHT, 7);
  const std::vector<std::string> upright = LayoutOf(fresh);

  Workshop w(PHONES[0], 7);  // opened sideways: its upright places are still those it was built with
  ASSERT_TRUE(w.h.game.TapUI(WorkshopScene::BUTTON_ROLE_END));
  w.h.game.Tap(w.h.game.ScreenPointOf(*w.Find("Pad7")));
  ASSERT_TRUE(w.h.game.TapUI(WorkshopScene::BUTTON_LEVELS));
  ASSERT_TRUE(w.h.game.TapUI(WorkshopScene::BUTTON_LEVELS_NEXT));
  const LevelLayout draft = w.Controller().Model().Draft();
  const std::string verdict = w.Text(WorkshopScene::TEXT_VERDICT);
  const std::vector<std::string> sideways = LayoutOf(w);
  EXPECT_NE(sideways, upright);

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    w.Turn(UPRIGHT);
    EXPECT_EQ(LayoutOf(w), upright);
    w.Turn(PHONES[round % 2]);
    if (round % 2 == 0) {
      EXPECT_EQ(LayoutOf(w), sideways);
    }
    EXPECT_TRUE(PanelSwitch::IsShown(w.Controller().levelsPanel));
    EXPECT_EQ(w.Text(WorkshopScene::TEXT_LEVELS_PAGE), "2 / 2");
    EXPECT_EQ(w.Controller().Model().Draft(), draft);
    EXPECT_EQ(w.Text(WorkshopScene::TEXT_VERDICT), verdict);
  }
  // The end role is still the chosen one: the next pad tapped takes the end base.
  w.h.game.Key({engine::Key::Escape, false});
  EXPECT_FALSE(PanelSwitch::IsShown(w.Controller().levelsPanel)) << "Escape closes the panel sideways too";
  w.h.game.Tap(w.h.game.ScreenPointOf(*w.Find("Pad9")));
  ASSERT_TRUE(w.Controller().Model().Draft().end.has_value());
  EXPECT_EQ(w.Controller().Model().Draft().end->Index(), 9);
  EXPECT_EQ(w.Controller().Model().Draft().start, draft.start);
}

}  // namespace
