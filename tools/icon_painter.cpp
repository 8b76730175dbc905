// Build-time tool: paints the game's icons for the web page and its app manifest.
//
//   mossgate_icon_painter OUTDIR     writes OUTDIR/icon-32.png, apple-touch-icon.png (180),
//                                    icon-192.png, icon-512.png, icon-maskable-512.png
#include <stb_image_write.h>

#include <cstdio>
#include <string>

#include "game/art/app_icon.h"

namespace {

struct IconFile {
  const char* name;
  int size;
  art::IconShape shape;
};

// Home screens that cut their own shape (iOS, Android's masks) get the opaque full-bleed one.
constexpr IconFile FILES[] = {
    {"icon-32.png", 32, art::IconShape::Rounded},
    {"apple-touch-icon.png", 180, art::IconShape::FullBleed},
    {"icon-192.png", 192, art::IconShape::Rounded},
    {"icon-512.png", 512, art::IconShape::Rounded},
    {"icon-maskable-512.png", 512, art::IconShape::FullBleed},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mossgate_icon_painter OUTDIR\n");
    return 2;
  }
  for (const IconFile& file : FILES) {
    const engine::SpritePtr icon = art::AppIconSprite(file.size, file.shape);
    const std::string path = std::string(argv[1]) + "/" + file.name;
    if (!stbi_write_png(path.c_str(), icon->width, icon->height, 4, icon->rgba.data(), icon->width * 4)) {
      std::fprintf(stderr, "mossgate_icon_painter: could not write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
