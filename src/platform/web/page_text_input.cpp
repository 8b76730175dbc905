/*
 * Keeps one page input element in step with the engine's text line, both ways. Sync shows, moves
 * or hides the element as the line changes; the element's listeners call the exported functions at
 * the end, which go through listener to Whole and Submit and push into the engine's line. The
 * element is made on the first show and reused after that.
 */
#include "platform/web/page_text_input.h"

#include <emscripten/emscripten.h>

#include "engine/engine.h"
#include "engine/ui/text_input.h"

namespace {

platform::PageTextInput* listener = nullptr;

EM_JS(void, mg_text_show, (double left, double top, double width, double height, const char* text), {
  let field = document.getElementById("mossgate-text");
  if (!field) {
    field = document.createElement("input");
    field.id = "mossgate-text";
    field.type = "text";
    field.maxLength = 64;
    field.autocomplete = "off";
    field.spellcheck = false;
    field.setAttribute("autocapitalize", "characters");
    field.setAttribute("autocorrect", "off");
    field.setAttribute("enterkeyhint", "go");
    field.setAttribute("aria-label", "Level code");
    // Seen through: the game draws the text. 16px keeps a phone from zooming in on focus.
    field.style.cssText = "position:fixed;opacity:0;font-size:16px;border:0;padding:0;margin:0;" +
                          "background:transparent;color:transparent;caret-color:transparent;z-index:2";
    // Sends the whole value each time, so pastes and deletions need no case of their own. The copy
    // is freed right after the call: the pointer is good only during it.
    field.addEventListener("input", () => {
      const size = lengthBytesUTF8(field.value) + 1;
      const copy = _malloc(size);
      stringToUTF8(field.value, copy, size);
      _mossgate_text_whole(copy);
      _free(copy);
    });
    field.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        _mossgate_text_submit();
      }
      if (event.key !== "Escape") event.stopPropagation();
    });
    document.body.appendChild(field);
  }
  field.value = UTF8ToString(text);
  field.style.left = left + "px";
  field.style.top = top + "px";
  field.style.width = width + "px";
  field.style.height = height + "px";
  field.style.display = "block";
  field.focus({preventScroll: true});
});

// The element is hidden, not removed, so its listeners serve the next show; before the first show
// there is nothing to do.
EM_JS(void, mg_text_hide, (), {
  const field = document.getElementById("mossgate-text");
  if (!field) return;
  field.blur();
  field.style.display = "none";
});

}  // namespace

namespace platform {

PageTextInput::PageTextInput(engine::Engine& engine) : engine_(engine) { listener = this; }

PageTextInput::~PageTextInput() {
  mg_text_hide();
  listener = nullptr;
}

void PageTextInput::Sync(const PortraitFrame& frame, double cssWidth, double cssHeight) {
  const engine::TextInput& line = engine_.text();
  const bool moved = line.IsOpen() && !(frame == frame_ && cssWidth == cssWidth_ && cssHeight == cssHeight_);
  // Each show rewrites the value and takes the focus, so an unchanged line must stop here.
  // generation_ starts at the largest 64-bit value, which lets the first Sync through unless the
  // line's own count equals it.
  if (line.Generation() == generation_ && !moved) return;
  generation_ = line.Generation();
  frame_ = frame;
  cssWidth_ = cssWidth;
  cssHeight_ = cssHeight;
  if (!line.IsOpen()) {
    mg_text_hide();
    return;
  }
  // Frame pixels (origin bottom-left) to the page's CSS pixels (origin top-left).
  const double toCssX = cssWidth / (frame.targetWidth > 0 ? frame.targetWidth : 1);
  const double toCssY = cssHeight / (frame.targetHeight > 0 ? frame.targetHeight : 1);
  const engine::Rect& field = line.Field();
  const double left = (frame.x + field.min.x) * toCssX;
  // The y axis flips, so the top edge comes from max.y. With a target 800 high shown at 400 CSS
  // pixels, frame.y 0 and max.y 300, top is (800 - 300) * 0.5 = 250.
  const double top = (frame.targetHeight - (frame.y + field.max.y)) * toCssY;
  mg_text_show(left, top, (field.max.x - field.min.x) * toCssX, (field.max.y - field.min.y) * toCssY,
               line.Text().c_str());
}

void PageTextInput::Whole(const char* text) { engine_.text().PushWhole(text); }
void PageTextInput::Submit() { engine_.text().PushSubmit(); }

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void mossgate_text_whole(const char* text) {
  if (listener) listener->Whole(text);
}

extern "C" EMSCRIPTEN_KEEPALIVE void mossgate_text_submit() {
  if (listener) listener->Submit();
}
