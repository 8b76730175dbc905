/*
 * Tests the UI on a real engine: where rects land on the screen, which element lies under a point,
 * and when a button clicks. UiWorld builds canvases, images and buttons straight into the scene,
 * and taps are pushed as finger events that the engine handles on Tick. Layout and hit tests query
 * the result directly without ticking, while click tests count calls of onClick. Points and rects
 * are in pixels with the origin at the bottom left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"

namespace {

using engine::Engine;
using engine::FingerEventKind;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

// The defaults give a 100×100 box centred in its parent, which is what a plain {} means below. The
// tests fill this by position, so reordering the fields would silently change their layouts.
struct RectPlacement {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100, 100};
};

RectTransform& AddRect(GameObject& o, const RectPlacement& placement) {
  auto& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = placement.anchorMin;
  rt.anchorMax = placement.anchorMax;
  rt.pivot = placement.pivot;
  rt.anchoredPosition = placement.anchoredPosition;
  rt.sizeDelta = placement.sizeDelta;
  return rt;
}

// An engine on the 1080×1920 reference screen, where canvas units are pixels, with helpers
// for UI elements built straight into its scene.
struct UiWorld {
  GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& o = e.scene().CreateObject(name);
    o.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return o;
  }
  GameObject& MakeImage(const std::string& name, GameObject& parent, const RectPlacement& placement) {
    GameObject& o = e.scene().CreateObject(name, &parent);
    AddRect(o, placement);
    o.AddComponent<engine::Image>();
    return o;
  }
  // A 200×100 button centred at canvas point `centre`, counting its clicks.
  GameObject& MakeButton(const std::string& name, GameObject& parent, glm::vec2 centre, int& clicks) {
    // With both anchors at the parent's bottom-left corner the offset counts from there, so
    // `centre` is also the pixel position on the reference screen.
    GameObject& o = MakeImage(name, parent, {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, {200, 100}});
    // Holds `clicks` by reference, so the counter must live for as long as the button can be
    // clicked.
    o.AddComponent<engine::Button>().onClick = [&clicks] { ++clicks; };
    return o;
  }
  // Press and release go into separate frames, and the click has happened by the time this
  // returns.
  void Tap(glm::vec2 down, glm::vec2 up, int finger = 0) {
    e.input().PushFinger(finger, FingerEventKind::Down, down);
    e.Tick();
    e.input().PushFinger(finger, FingerEventKind::Up, up);
    e.Tick();
  }

  Engine e;
};

// The helpers live in UiWorld rather than here so that a table test can build a fresh world for
// each case.
class UiTest : public ::testing::Test, protected UiWorld {};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
  constexpr float EPS = 1e-3f;
  EXPECT_NEAR(actual.min.x, expected.min.x, EPS) << label;
  EXPECT_NEAR(actual.min.y, expected.min.y, EPS) << label;
  EXPECT_NEAR(actual.max.x, expected.max.x, EPS) << label;
  EXPECT_NEAR(actual.max.y, expected.max.y, EPS) << label;
}

TEST_F(UiTest, CanvasFitsTheReferenceLayoutCornersStayInCornersAndTheCentreStaysCentred) {
  GameObject& canvas = MakeCanvas("Canvas");
  const RectPlacement bottomLeft{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}};
  const RectPlacement topRight{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}};
  // Anchor and pivot are both the top-left corner, so the offset moves that corner to (30, 1860)
  // and the box reaches down to 1710 and right to 330.
  const RectPlacement topLeftInset{{0, 1}, {0, 1}, {0, 1}, {30, -60}, {300, 150}};
  const RectPlacement centre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}};
  // The anchors span the whole parent and sizeDelta adds nothing to that span, so the rect fills
  // the canvas.
  const RectPlacement stretched{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  RectTransform* rects[] = {&AddRect(e.scene().CreateObject("BL", &canvas), bottomLeft),
                            &AddRect(e.scene().CreateObject("TR", &canvas), topRight),
                            &AddRect(e.scene().CreateObject("TL", &canvas), topLeftInset),
                            &AddRect(e.scene().CreateObject("C", &canvas), centre),
                            &AddRect(e.scene().CreateObject("All", &canvas), stretched)};

  // Pixel rects worked out by hand: the scale is 1 on the reference screen and 2048/1920 on
  // 1536×2048, where the canvas is 1440 units wide.
  const float s = 2048.0f / 1920.0f;
  struct Case {
    int width, height;
    // The smaller of the width and height ratios, so the whole reference layout fits: on 1536×2048
    // they are about 1.42 and 1.07.
    float scale;
    // In the order of rects above; the two are matched by index.
    Rect expected[5];
  } cases[] = {
      {1080, 1920, 1,
       {{{0, 0}, {100, 100}},
        {{980, 1820}, {1080, 1920}},
        {{30, 1710}, {330, 1860}},
        {{490, 910}, {590, 1010}},
        {{0, 0}, {1080, 1920}}}},
      {1536, 2048, s,
       {{{0, 0}, {100 * s, 100 * s}},
        {{1536 - 100 * s, 2048 - 100 * s}, {1536, 2048}},
        {{30 * s, 2048 - 210 * s}, {330 * s, 2048 - 60 * s}},
        {{768 - 50 * s, 1024 - 50 * s}, {768 + 50 * s, 1024 + 50 * s}},
        {{0, 0}, {1536, 2048}}}},
  };
  for (const Case& c : cases) {
    // No tick follows the new size, so the rects must come from the current screen and not from a
    // layout made in an earlier frame.
    e.screen().width = c.width;
    e.screen().height = c.height;
    std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_FLOAT_EQ(canvas.GetComponent<engine::Canvas>()->ScaleFactor(e.screen()), c.scale) << screen;
    for (int i = 0; i < 5; ++i) ExpectRect(rects[i]->ScreenRect(), c.expected[i], screen + " " + rects[i]->gameObject().name);
  }
}

TEST_F(UiTest, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
  GameObject& canvas = MakeCanvas("Canvas");
  // A centred 400×400 panel at half size, with a badge in its top-right corner.
  GameObject& panel = MakeImage("Panel", canvas, {});
  panel.GetComponent<RectTransform>()->sizeDelta = {400, 400};
  panel.transform().localScale = {0.5f, 0.5f, 1};
  GameObject& badge = MakeImage("Badge", panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
  // A panel pivoted at its bottom-left corner doubles towards the top right.
  GameObject& grower = MakeImage("Grower", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50}});
  grower.transform().localScale = {2, 2, 1};

  // The panel is 400 * 0.5 = 200 wide around (540, 960). The badge shrinks with it to 50 and keeps
  // its corner at (640, 1060).
  ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {{440, 860}, {640, 1060}}, "panel");
  ExpectRect(badge.GetComponent<RectTransform>()->ScreenRect(), {{590, 1010}, {640, 1060}}, "badge");
  // The pivot corner stays at (100, 100) while the 50 units grow to 100.
  ExpectRect(grower.GetComponent<RectTransform>()->ScreenRect(), {{100, 100}, {200, 200}}, "grower");
}

TEST_F(UiTest, OnlyActivePointerBlockingElementsOfActiveCanvasesCountAsOverTheUi) {
  GameObject& canvas = MakeCanvas("Canvas");
  // Boxes 80 wide and 100 apart leave gaps of 20. The first covers x from 60 to 140, which is why
  // 139 hits it and 141 hits nothing.
  auto at = [](float x) { return RectPlacement{{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, 100}, {80, 80}}; };
  MakeImage("Image", canvas, at(100));
  MakeImage("SeeThroughImage", canvas, at(200)).GetComponent<engine::Image>()->raycastTarget = false;
  GameObject& caption = e.scene().CreateObject("Caption", &canvas);
  AddRect(caption, at(300));
  // Text lets the pointer through unless raycastTarget is set, as it is on the next label.
  caption.AddComponent<engine::Text>().text = "caption";
  GameObject& label = e.scene().CreateObject("TargetText", &canvas);
  AddRect(label, at(400));
  label.AddComponent<engine::Text>().raycastTarget = true;
  GameObject& bare = e.scene().CreateObject("BareButton", &canvas);
  AddRect(bare, at(500));
  // A button blocks the pointer even without an image and while it is not interactable.
  bare.AddComponent<engine::Button>().interactable = false;
  MakeImage("Hidden", canvas, at(600)).SetActive(false);
  MakeImage("DisabledImage", canvas, at(700)).GetComponent<engine::Image>()->SetEnabled(false);
  GameObject& group = e.scene().CreateObject("Group", &canvas);
  // This image stays active itself; only its parent is switched off.
  MakeImage("InHiddenGroup", group, at(800));
  group.SetActive(false);
  GameObject& off = MakeCanvas("OffCanvas");
  MakeImage("OnOffCanvas", off, at(900));
  off.SetActive(false);
  GameObject& disabled = MakeCanvas("DisabledCanvas");
  MakeImage("OnDisabledCanvas", disabled, at(1000));
  disabled.GetComponent<engine::Canvas>()->SetEnabled(false);

  struct Case {
    float x;
    const char* name;  // the element expected under the point, or nothing
  } cases[] = {{100, "Image"},        {200, nullptr}, {300, nullptr}, {400, "TargetText"}, {500, "BareButton"},
               {600, nullptr},        {700, nullptr}, {800, nullptr}, {900, nullptr},      {1000, nullptr},
               {139, "Image"}, {141, nullptr}};
  for (const Case& c : cases) {
    glm::vec2 point{c.x, 100};
    GameObject* hit = e.ui().HitTest(point);
    EXPECT_EQ(e.ui().IsOverUI(point), c.name != nullptr) << "x = " << c.x;
    // A missing hit and a missing name both become "nothing", so null is never read as a string.
    EXPECT_EQ(hit ? hit->name : std::string("nothing"), c.name ? c.name : "nothing") << "x = " << c.x;
  }
}

TEST_F(UiTest, HitTestPicksTheTopmostElement) {
  // The higher sorting order wins although its canvas comes first; within a canvas later
  // siblings and children lie over what comes before them.
  GameObject& high = MakeCanvas("High", 5);
  GameObject& low = MakeCanvas("Low", 0);
  const RectPlacement big{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600}};
  const RectPlacement small{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}};
  // HighPanel covers 490 to 590 in x, inside LowBack's 240 to 840. LowChild and LowFront sit 200
  // to either side of the centre, so each point below has one expected winner.
  MakeImage("HighPanel", high, small);
  GameObject& back = MakeImage("LowBack", low, big);
  MakeImage("LowChild", back, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {100, 100}});
  MakeImage("LowFront", low, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {100, 100}});

  EXPECT_EQ(e.ui().HitTest({540, 960})->name, "HighPanel");
  EXPECT_EQ(e.ui().HitTest({740, 960})->name, "LowChild");
  EXPECT_EQ(e.ui().HitTest({340, 960})->name, "LowFront");
  EXPECT_EQ(e.ui().HitTest({540, 1200})->name, "LowBack");

  std::vector<std::string> order;
  for (RectTransform* rt : e.ui().ElementsInDrawOrder()) order.push_back(rt->gameObject().name);
  // Drawn from back to front: canvases by rising sorting order, and within one a parent, then its
  // children, then its next sibling. The last element drawn over a point is the one HitTest gives.
  EXPECT_EQ(order, (std::vector<std::string>{"LowBack", "LowChild", "LowFront", "HighPanel"}));
}

// Counts the clicks a button has had by the time Update runs.
class ClickProbe : public engine::Component {
 public:
  // Keeps a reference and not a copy, so Update reads the count as it stands at that moment.
  explicit ClickProbe(const int& clicks) : clicks_(clicks) {}
  std::string_view TypeName() const override { return "ClickProbe"; }
  void Update() override { seenInUpdate = clicks_; }
  int seenInUpdate = 0;

 private:
  const int& clicks_;
};

TEST(UiClick, AButtonClicksOnlyWhenTheFingerThatWentDownOnItComesUpOverIt) {
  enum class Between { Nothing, MakeUninteractable, Deactivate, CoverWithPanel };
  struct Case {
    const char* name;
    glm::vec2 down, up;
    bool interactable;
    Between between;
    // Expected clicks on Play; the other button must stay at 0 in each case.
    int playClicks;
  } cases[] = {
      {"down and up on it", {540, 960}, {600, 980}, true, Between::Nothing, 1},
      {"on its caption", {470, 960}, {470, 960}, true, Between::Nothing, 1},
      {"released elsewhere", {540, 960}, {540, 700}, true, Between::Nothing, 0},
      {"pressed elsewhere", {540, 700}, {540, 960}, true, Between::Nothing, 0},
      {"dragged onto another button", {540, 960}, {540, 1300}, true, Between::Nothing, 0},
      {"not interactable", {540, 960}, {540, 960}, false, Between::Nothing, 0},
      {"made uninteractable while held", {540, 960}, {540, 960}, true, Between::MakeUninteractable, 0},
      {"hidden while held", {540, 960}, {540, 960}, true, Between::Deactivate, 0},
      {"covered while held", {540, 960}, {540, 960}, true, Between::CoverWithPanel, 0},
  };
  for (const Case& c : cases) {
    UiWorld w;
    int playClicks = 0;
    int otherClicks = 0;
    GameObject& canvas = w.MakeCanvas("Canvas");
    // Covers 440 to 640 by 910 to 1010, so a release at (600, 980) is still on it and one at (540,
    // 700) is not.
    GameObject& play = w.MakeButton("Play", canvas, {540, 960}, playClicks);
    play.GetComponent<engine::Button>()->interactable = c.interactable;
    GameObject& caption = w.e.scene().CreateObject("Caption", &play);
    // A strip 40 wide along the button's left edge, x from 440 to 480. A press at (470, 960)
    // therefore lands on the caption, a child that blocks the pointer, and must still click the
    // button.
    AddRect(caption, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {40, 0}});
    caption.AddComponent<engine::Text>().raycastTarget = true;
    w.MakeButton("Other", canvas, {540, 1300}, otherClicks);

    w.e.input().PushFinger(0, FingerEventKind::Down, c.down);
    // The press is handled here, so the change below happens while the finger is held.
    w.e.Tick();
    switch (c.between) {
      case Between::Nothing:
        break;
      case Between::MakeUninteractable:
        play.GetComponent<engine::Button>()->interactable = false;
        break;
      case Between::Deactivate:
        play.SetActive(false);
        break;
      case Between::CoverWithPanel:
        // Added last and stretched over the canvas, so it lies above the button when the finger
        // comes up.
        w.MakeImage("Panel", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        break;
    }
    w.e.input().PushFinger(0, FingerEventKind::Up, c.up);
    w.e.Tick();
    EXPECT_EQ(playClicks, c.playClicks) << c.name;
    EXPECT_EQ(otherClicks, 0) << c.name;
  }
}

TEST_F(UiTest, ClickRunsInTheInputStepAlsoForATapWithinOneFrame) {
  int clicks = 0;
  GameObject& canvas = MakeCanvas("Canvas");
  MakeButton("Play", canvas, {540, 960}, clicks);
  auto& probe = e.scene().CreateObject("Probe").AddComponent<ClickProbe>(clicks);

  e.input().PushFinger(3, FingerEventKind::Down, {540, 960});
  // Both events are queued before the first tick. Handling them together would hide the press, so
  // the release waits for the next frame.
  e.input().PushFinger(3, FingerEventKind::Up, {540, 960});
  e.Tick();
  EXPECT_EQ(clicks, 0) << "the release is seen in the next frame";
  e.Tick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe.seenInUpdate, 1) << "Update of the release frame already sees the click";
  // A further tick without events must not repeat the click.
  e.Tick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, EachFingerPressesItsOwnButtonAndACanceledFingerClicksNothing) {
  int a = 0;
  int b = 0;
  GameObject& canvas = MakeCanvas("Canvas");
  MakeButton("A", canvas, {300, 500}, a);
  MakeButton("B", canvas, {800, 500}, b);
  e.input().PushFinger(0, FingerEventKind::Down, {300, 500});
  e.input().PushFinger(1, FingerEventKind::Down, {800, 500});
  e.Tick();
  // The finger that went down second comes up first, so presses have to be tracked per finger and
  // not as one current press.
  e.input().PushFinger(1, FingerEventKind::Up, {800, 500});
  // Canceled on the same spot where it went down, so only the event kind keeps this from being a
  // click.
  e.input().PushFinger(0, FingerEventKind::Cancel, {300, 500});
  e.Tick();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST_F(UiTest, ClickByNameFiresOnlyAnActiveInteractableButton) {
  int play = 0;
  int locked = 0;
  int hidden = 0;
  GameObject& canvas = MakeCanvas("Canvas");
  MakeButton("Play", canvas, {540, 960}, play);
  MakeButton("Locked", canvas, {540, 700}, locked).GetComponent<engine::Button>()->interactable = false;
  MakeButton("Hidden", canvas, {540, 400}, hidden).SetActive(false);
  // This image has no button, and it lies over the middle of Play. Click("Play") still succeeds,
  // so a click by name does not ask what is on top.
  MakeImage("Picture", canvas, {});

  EXPECT_TRUE(e.ui().Click("Play"));
  EXPECT_FALSE(e.ui().Click("Locked"));
  EXPECT_FALSE(e.ui().Click("Hidden"));
  EXPECT_FALSE(e.ui().Click("Picture"));
  EXPECT_FALSE(e.ui().Click("Nobody"));
  // No tick has run, so the handler is called inside Click itself.
  EXPECT_EQ(play, 1);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(hidden, 0);
}

TEST_F(UiTest, AHandlerMayReplaceItsOwnButtonsOnClick) {
  int first = 0;
  int second = 0;
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& o = MakeButton("Toggle", canvas, {540, 960}, first);
  auto* button = o.GetComponent<engine::Button>();
  // The assignment replaces the callable that is running, so whoever calls it must keep the old
  // one alive until it returns.
  button->onClick = [&] {
    ++first;
    button->onClick = [&] { ++second; };
  };
  Tap({540, 960}, {540, 960});
  // The replacement takes effect with this second tap; the first one ran the old handler alone.
  Tap({540, 960}, {540, 960});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
