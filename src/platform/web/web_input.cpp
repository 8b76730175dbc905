/*
 * Turns the browser's touch and mouse callbacks into finger events for the engine. Each callback
 * reduces its event to a key, a phase and a CSS position; Finger maps that point through the
 * current frame and has the tracker turn the key into the id the engine sees. SetFrame supplies
 * the frame and the canvas size this mapping divides by, so it belongs before the first event. The
 * browser holds this object's address from constructor to destructor.
 */
#include "platform/web/web_input.h"

#include <emscripten/html5.h>

#include "engine/engine.h"
#include "engine/ui/pointer_input.h"

namespace platform {

namespace {

// Device half of a finger's key: a touch identifier may also be 0, so the mouse's {-1, 0} must
// differ from a touch's {0, 0}.
constexpr std::int64_t MOUSE_DEVICE = -1;
constexpr std::int64_t TOUCH_DEVICE = 0;

WebInput::Phase TouchPhase(int eventType) {
  switch (eventType) {
    case EMSCRIPTEN_EVENT_TOUCHSTART: return WebInput::Phase::Down;
    case EMSCRIPTEN_EVENT_TOUCHMOVE: return WebInput::Phase::Move;
    case EMSCRIPTEN_EVENT_TOUCHEND: return WebInput::Phase::Up;
    default: return WebInput::Phase::Cancel;
  }
}

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    // The list also holds fingers that did not cause this event: when a second finger lands, the
    // resting first one is listed too and must not be pressed again.
    if (!t.isChanged) continue;
    input->Finger({TOUCH_DEVICE, t.identifier}, TouchPhase(eventType), static_cast<double>(t.clientX),
                  static_cast<double>(t.clientY));
  }
  return EM_TRUE;  // no emulated mouse events, no scrolling, no zoom
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  // Only the left button presses and releases. Moves pass whatever the button field says; with
  // nothing pressed, Finger finds no id and drops them.
  if (event->button != 0 && eventType != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  WebInput::Phase phase = eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebInput::Phase::Down
                          : eventType == EMSCRIPTEN_EVENT_MOUSEUP  ? WebInput::Phase::Up
                                                                   : WebInput::Phase::Move;
  input->Finger({MOUSE_DEVICE, 0}, phase, static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  return eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// Down on the canvas; mouse moves and the release anywhere, so a drag may leave the canvas.
// Null callbacks take the handlers away again.
void Listen(const char* canvas, void* self, em_touch_callback_func touch, em_mouse_callback_func mouse) {
  emscripten_set_touchstart_callback(canvas, self, EM_TRUE, touch);
  emscripten_set_touchmove_callback(canvas, self, EM_TRUE, touch);
  emscripten_set_touchend_callback(canvas, self, EM_TRUE, touch);
  emscripten_set_touchcancel_callback(canvas, self, EM_TRUE, touch);
  emscripten_set_mousedown_callback(canvas, self, EM_TRUE, mouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
}

}  // namespace

// The selector's pointer is kept, not its text, and the destructor uses it again, so the string
// must outlive this object.
WebInput::WebInput(engine::Engine& engine, const char* canvasSelector) : engine_(engine), canvas_(canvasSelector) {
  Listen(canvas_, this, OnTouch, OnMouse);
}

WebInput::~WebInput() { Listen(canvas_, nullptr, nullptr, nullptr); }

void WebInput::SetFrame(const PortraitFrame& frame, double cssWidth, double cssHeight) {
  frame_ = frame;
  // Finger divides by these sizes, so an empty canvas counts as 1 pixel.
  cssWidth_ = cssWidth > 0 ? cssWidth : 1;
  cssHeight_ = cssHeight > 0 ? cssHeight : 1;
  fingers_.Remap(frame_, {static_cast<float>(cssWidth_), static_cast<float>(cssHeight_)}, engine_.input());
}

void WebInput::Finger(FingerTracker::Key key, Phase phase, double cssX, double cssY) {
  // Must come before any mapping: the hook may call SetFrame, which changes the frame and both
  // divisors used below.
  if (beforeEvent) beforeEvent();
  // Fractions of the canvas: 195 of 390 CSS pixels gives 0.5.
  const auto x = static_cast<float>(cssX / cssWidth_);
  const auto y = static_cast<float>(cssY / cssHeight_);
  const glm::vec2 position = frame_.FromWindow(x, y);
  engine::PointerInput& pointers = engine_.input();
  if (phase == Phase::Down) {
    // A press in a band beside the frame is not the game's.
    if (paused_ || !frame_.Holds(x, y)) return;
    // Registered only after the checks above, so a refused press has no id and its later moves and
    // release are ignored too.
    const int id = fingers_.Press(key);
    fingers_.Seen(id, {static_cast<float>(cssX), static_cast<float>(cssY)});
    pointers.PushFinger(id, engine::FingerEventKind::Down, position);
  } else if (phase == Phase::Move) {
    if (auto id = fingers_.Find(key)) {
      fingers_.Seen(*id, {static_cast<float>(cssX), static_cast<float>(cssY)});
      pointers.PushFinger(*id, engine::FingerEventKind::Move, position);
    }
  } else if (auto id = fingers_.Release(key)) {
    pointers.PushFinger(*id, phase == Phase::Up ? engine::FingerEventKind::Up : engine::FingerEventKind::Cancel,
                        position);
  }
}

void WebInput::CancelAll() { fingers_.CancelAll(engine_.input()); }

void WebInput::SetPaused(bool paused) {
  paused_ = paused;
  if (paused) CancelAll();
}

}  // namespace platform
