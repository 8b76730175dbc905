#include "platform/web/web_app.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/engine_options.h"
#include "engine/services/settings.h"
#include "input/touch_input.h"
#include "platform/shared/capped_clock.h"
#include "platform/shared/portrait_frame.h"
#include "platform/shared/settings_text.h"
#include "platform/web/browser_back.h"
#include "platform/web/web_keys.h"
#include "platform/web/fetch_http_client.h"
#include "platform/web/local_storage_preferences.h"
#include "platform/web/page_launch.h"
#include "platform/web/page_clipboard.h"
#include "platform/web/page_text_input.h"
#include "platform/web/tab_url_opener.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_input.h"
#include "platform/web/web_probe.h"
#include "render/gl_renderer.h"

namespace {

// The page's hooks are optional: a name that holds no function is skipped silently.
EM_JS(void, mg_page_event, (const char* name), {
  const hook = Module[UTF8ToString(name)];
  if (typeof hook === "function") hook();
});

// A malloc'd copy of Module.settingsText, or null when the page fetched none.
EM_JS(char*, mg_settings_text, (), {
  const text = Module.settingsText;
  if (typeof text !== "string" || text.length === 0) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// Module.probe(names): see web_probe.h.
EM_JS(void, mg_install_probe, (), {
  Module.probe = (names) => {
    const size = lengthBytesUTF8(names) + 1;
    const text = _malloc(size);
    stringToUTF8(names, text, size);
    const state = UTF8ToString(_mossgate_probe(text));
    _free(text);
    return JSON.parse(state);
  };
});

// Phones and tablets hold about 160 CSS pixels to the inch, desktop screens about 96.
EM_JS(int, mg_coarse_pointer, (), { return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0; });

}  // namespace

namespace platform {

namespace {

constexpr float TOUCH_CSS_DPI = 160;
constexpr float DESKTOP_CSS_DPI = 96;

// The canvas's CSS size, and the backing store that matches it at the device's pixel ratio.
struct CanvasSize {
  double cssWidth = 0;
  double cssHeight = 0;
  double ratio = 1;
  int width = 0;
  int height = 0;
};

// A canvas of 390 by 844 CSS pixels at a ratio of 3 measures 1170 by 2532. Nothing is resized
// here; SizeCanvas does that.
CanvasSize MeasureCanvas(const std::string& canvas) {
  CanvasSize size;
  emscripten_get_element_css_size(canvas.c_str(), &size.cssWidth, &size.cssHeight);
  size.ratio = emscripten_get_device_pixel_ratio();
  size.width = static_cast<int>(std::lround(size.cssWidth * size.ratio));
  size.height = static_cast<int>(std::lround(size.cssHeight * size.ratio));
  return size;
}

// Setting a canvas's size, even to the one it has, throws its drawing buffer away.
void SizeCanvas(const std::string& canvas, int width, int height) {
  int nowWidth = 0, nowHeight = 0;
  emscripten_get_canvas_element_size(canvas.c_str(), &nowWidth, &nowHeight);
  if (nowWidth != width || nowHeight != height) emscripten_set_canvas_element_size(canvas.c_str(), width, height);
}

class WebApp {
 public:
  WebApp(const WebOptions& options, engine::EngineOptions engineOptions, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
      : canvas_(options.canvas), onPlayCode_(options.onPlayCode), context_(context) {
    auto clock = std::make_unique<CappedClock>([] { return emscripten_get_now() / 1000.0; });
    clock_ = clock.get();
    engineOptions.clock = std::move(clock);
    if (!engineOptions.preferences) engineOptions.preferences = std::make_unique<LocalStoragePreferences>();
    if (!engineOptions.http) engineOptions.http = std::make_unique<FetchHttpClient>();
    if (!engineOptions.urlOpener) engineOptions.urlOpener = std::make_unique<TabUrlOpener>();
    if (!engineOptions.clipboard) engineOptions.clipboard = std::make_unique<PageClipboard>();
    engine_ = std::make_unique<engine::Engine>(std::move(engineOptions));
    touch_ = std::make_unique<touch::TouchInput>(*engine_);
    engine_->AddInputStage(*touch_);
    input_ = std::make_unique<WebInput>(*engine_, canvas_.c_str());
    input_->beforeEvent = [this] { SyncCanvasSize(); };
    back_ = std::make_unique<BrowserBack>(*engine_);
    keys_ = std::make_unique<WebKeys>(*engine_);
    text_ = std::make_unique<PageTextInput>(*engine_);
    SyncCanvasSize();
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnBlur);
    emscripten_set_webglcontextlost_callback(canvas_.c_str(), this, EM_FALSE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(canvas_.c_str(), this, EM_FALSE, OnContextRestored);
  }

  engine::Engine& engine() { return *engine_; }

  const char* Probe(std::string_view names) {
    // Kept in a member so that the returned pointer outlives the call; the next Probe overwrites
    // the text.
    probe_ = ProbeJson(*engine_, frame_, ratio_, names);
    return probe_.c_str();
  }

  void Start(const std::string& scene) {
    if (onPlayCode_) WatchPagePlayCode();
    engine_->LoadScene(scene);
    engine_->SetRenderer(&renderer_);
    emscripten_set_main_loop_arg(Frame, this, 0, EM_FALSE);
  }

 private:
  static void Frame(void* self) { static_cast<WebApp*>(self)->RunFrame(); }

  void RunFrame() {
    if (Paused()) return;
    emscripten_webgl_make_context_current(context_);
    SyncCanvasSize();
    if (onPlayCode_) {
      if (const std::string code = TakeNewPagePlayCode(); !code.empty()) onPlayCode_(*engine_, code);
    }
    engine_->Tick();
    text_->Sync(frame_, cssWidth_, cssHeight_);
    audio_.Pump(engine_->audio(), engine_->clock().deltaTime);
    if (!toldFirstFrame_) {
      toldFirstFrame_ = true;
      mg_page_event("onFirstFrame");
    }
  }

  // The backing store follows the CSS size at the device's pixel ratio; cheap when unchanged.
  void SyncCanvasSize() {
    const CanvasSize size = MeasureCanvas(canvas_);
    if (size.width == width_ && size.height == height_ && size.ratio == ratio_) return;
    width_ = size.width;
    height_ = size.height;
    ratio_ = size.ratio;
    SizeCanvas(canvas_, width_, height_);
    const float dpi = static_cast<float>(ratio_) * (mg_coarse_pointer() ? TOUCH_CSS_DPI : DESKTOP_CSS_DPI);
    const PortraitFrame frame = frame_ = PortraitFrame::Fit(width_, height_, dpi);
    engine::Screen& screen = engine_->screen();
    screen.width = frame.width;
    screen.height = frame.height;
    screen.dpi = dpi;
    renderer_.SetViewportOrigin(frame.x, frame.y);
    input_->SetFrame(frame, size.cssWidth, size.cssHeight);
    cssWidth_ = size.cssWidth;
    cssHeight_ = size.cssHeight;
  }

  // Hidden, or with its drawing context lost, the game holds still: no frames, no sound, and no
  // press reaches it, since the player cannot see what it would touch.
  bool Paused() const { return hidden_ || contextLost_; }
  void SetPaused(bool hidden, bool contextLost) {
    const bool was = Paused();
    hidden_ = hidden;
    contextLost_ = contextLost;
    if (Paused() == was) return;
    audio_.SetPaused(Paused());
    input_->SetPaused(Paused());
    keys_->SetPaused(Paused());
    if (!Paused()) clock_->Restart();  // the time away is not game time
  }

  static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto* app = static_cast<WebApp*>(self);
    app->SetPaused(event->hidden != 0, app->contextLost_);
    return EM_FALSE;
  }

  // A phone drops the context under memory pressure or on a GPU reset; cancelling the event
  // lets the browser give it back.
  static EM_BOOL OnContextLost(int, const void*, void* self) {
    auto* app = static_cast<WebApp*>(self);
    app->SetPaused(app->hidden_, true);
    app->engine_->log().Warning("WebGL context lost: the game holds still until the browser restores it");
    return EM_TRUE;
  }

  // Every GL object of the old context is dead: the renderer makes all it needs again.
  static EM_BOOL OnContextRestored(int, const void*, void* self) {
    auto* app = static_cast<WebApp*>(self);
    emscripten_webgl_make_context_current(app->context_);
    const int remade = app->renderer_.RemakeGpuObjects(*app->engine_);
    app->engine_->log().Info("WebGL context restored: " + std::to_string(remade) +
                             " meshes and sprites made again, play goes on");
    app->SetPaused(app->hidden_, false);
    return EM_TRUE;
  }

  // Focus can leave while the page stays visible, so the fingers are cancelled but frames, clock
  // and audio carry on.
  static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    static_cast<WebApp*>(self)->input_->CancelAll();
    return EM_FALSE;
  }

  std::string canvas_;
  std::function<void(engine::Engine&, const std::string&)> onPlayCode_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  CappedClock* clock_ = nullptr;
  render::GlRenderer renderer_;
  std::unique_ptr<touch::TouchInput> touch_;  // outlives the engine: the scene unsubscribes from it
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<WebInput> input_;
  std::unique_ptr<BrowserBack> back_;
  std::unique_ptr<WebKeys> keys_;
  std::unique_ptr<PageTextInput> text_;
  double cssWidth_ = 1;
  double cssHeight_ = 1;
  WebAudio audio_;
  int width_ = -1;
  int height_ = -1;
  double ratio_ = 0;
  PortraitFrame frame_;
  std::string probe_;
  bool hidden_ = false;
  bool contextLost_ = false;
  bool toldFirstFrame_ = false;
};

std::unique_ptr<WebApp> app;

// Sized first, so the drawing buffer is made once, at the size it keeps.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE CreateContext(const std::string& canvas) {
  const CanvasSize size = MeasureCanvas(canvas);
  SizeCanvas(canvas, size.width, size.height);
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  // Dense screens hide jagged edges anyway; multisampling three times the pixels costs too much.
  attributes.antialias = emscripten_get_device_pixel_ratio() < 2 ? EM_TRUE : EM_FALSE;
  attributes.premultipliedAlpha = EM_TRUE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas.c_str(), &attributes);
  // Current from here on, so WebApp and its renderer are constructed with a context in place.
  if (context > 0) emscripten_webgl_make_context_current(context);
  return context;
}

}  // namespace

bool RunWeb(const WebOptions& options, engine::EngineOptions engineOptions, const WebSetup& setup) {
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = CreateContext(options.canvas);
  if (context <= 0) {
    std::fprintf(stderr, "[error] no WebGL 2 on this page\n");
    mg_page_event("onNoWebGl");
    return false;
  }
  // The page owns the game from here on: main returns and the animation frames drive it.
  app = std::make_unique<WebApp>(options, std::move(engineOptions), context);
  // Runs before the scene check, so a scene that setup registers is found.
  if (setup) setup(app->engine());
  if (!app->engine().HasScene(options.scene)) {
    app->engine().log().Error("no scene named \"" + options.scene + "\"");
    return false;
  }
  mg_install_probe();
  app->Start(options.scene);
  return true;
}

void LoadPageSettings(engine::Settings& settings, std::span<const std::string_view> knownKeys, engine::Log& log) {
  std::unique_ptr<char, decltype(&std::free)> text(mg_settings_text(), &std::free);
  if (!text) return;
  if (std::string problem = ApplySettingsText(text.get(), settings, knownKeys, log, "settings.json");
      !problem.empty()) {
    log.Warning("Settings file settings.json ignored: " + problem);
  }
}

}  // namespace platform

// Gives an empty JSON object until RunWeb has created the app.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mossgate_probe(const char* names) {
  return platform::app ? platform::app->Probe(names) : "{}";
}
