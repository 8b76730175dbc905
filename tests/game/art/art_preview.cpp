// A look at the art kit without the real renderer: a tiny orthographic z-buffer rasteriser
// with one sun and ambient light, writing PNG sheets to <build>/art_preview/.
// Disabled by default; run it with
//   build-art/mossgate_tests --gtest_also_run_disabled_tests --gtest_filter='ArtPreview.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "game/art/base_meshes.h"
#include "game/art/board_meshes.h"
#include "game/art/character_meshes.h"
#include "game/art/effect_sprites.h"
#include "game/art/level_block_meshes.h"
#include "game/art/nature_meshes.h"
#include "game/art/palette.h"
#include "game/art/prng.h"
#include "game/art/ui_sprites.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

// One mesh to draw, with its placement in the world. Draw multiplies the tint into the vertex
// colours, so grey meshes take on the tint's hue.
struct Placed {
  engine::MeshPtr mesh;
  glm::mat4 model{1};
  engine::Color tint{};
};

// Colour and depth are kept at SS times the output size in each direction. Draw tests depth, but
// Blit and FillRect write colour only, so they paint over whatever is already there. Save shrinks
// the result and leaves the buffers as they were.
class Preview {
 public:
  // worldHeight is how many world units the image height spans; the width follows from the same
  // scale. For 1080 pixels and 22 units, scale_ is 2160 / 22, about 98 buffer pixels per unit.
  Preview(int width, int height, float worldHeight, float pitchDegrees = 50, float yawDegrees = 45)
      : width_(width * SS), height_(height * SS), scale_(static_cast<float>(height * SS) / worldHeight) {
    float p = glm::radians(pitchDegrees);
    float y = glm::radians(yawDegrees);
    // The view direction, pointing down into the scene. The defaults of 50 and 45 degrees give
    // about (0.45, -0.77, 0.45). The pitch has to stay short of straight down, where the cross
    // product with world up below would vanish.
    forward_ = glm::normalize(glm::vec3(std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)));
    right_ = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward_));
    up_ = glm::cross(forward_, right_);
    colour_.assign(static_cast<std::size_t>(width_ * height_), glm::vec3(0.961f, 0.914f, 0.663f));
    // A depth this large stands for an empty pixel, so the first surface to reach it wins.
    depth_.assign(static_cast<std::size_t>(width_ * height_), 1e9f);
  }

  void Draw(const Placed& item) {
    const engine::Mesh& mesh = *item.mesh;
    // The inverse transpose keeps normals perpendicular to their surface when a model is stretched
    // along one axis, as the trees are by {1, h, 1}. It also turns normals the right way in a
    // mirrored model, such as the second wing.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.2f));
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      glm::vec3 screen[3];
      glm::vec3 colour(0);
      glm::vec3 normal(0);
      for (int k = 0; k < 3; ++k) {
        const engine::MeshVertex& v = mesh.vertices[mesh.indices[t + static_cast<std::size_t>(k)]];
        glm::vec3 w = glm::vec3(item.model * glm::vec4(v.position, 1));
        // The world origin lands in the middle of the image. Height is subtracted because rows
        // count downwards, and z holds the distance along the view, smaller being nearer.
        screen[k] = {static_cast<float>(width_) * 0.5f + glm::dot(w, right_) * scale_,
                     static_cast<float>(height_) * 0.5f - glm::dot(w, up_) * scale_, glm::dot(w, forward_)};
        // Flat shading: the three vertex colours are averaged, while the normal is simply that of
        // the last corner.
        colour += glm::vec3(v.color) / 3.0f;
        normal = v.normal;
      }
      glm::vec3 n = glm::normalize(normalMatrix * normal);
      // Culling goes by the normal and not by the winding on screen, which a mirrored model
      // reverses.
      if (glm::dot(n, forward_) > 0.0f) continue;  // back face: a wrong normal shows as a hole
      // Ranges from 0.58 facing away from the sun to 1.10 facing it, which is why the lit colour
      // is capped at 1 before it is stored.
      float light = 0.58f + 0.52f * std::max(0.0f, glm::dot(n, sun));
      glm::vec3 lit = colour * glm::vec3(item.tint.r, item.tint.g, item.tint.b) * light *
                      glm::vec3(1.0f, 0.97f, 0.9f);
      Raster(screen, glm::min(lit, glm::vec3(1)));
    }
  }

  // x0 and y0 are in output pixels. At scale 1 each sprite pixel covers a 2 x 2 block of the
  // buffer, and parts outside the image are skipped.
  void Blit(const engine::Sprite& s, int x0, int y0, int scale = 1) {
    for (int y = 0; y < s.height * scale * SS; ++y) {
      for (int x = 0; x < s.width * scale * SS; ++x) {
        int px = x0 * SS + x, py = y0 * SS + y;
        if (px < 0 || py < 0 || px >= width_ || py >= height_) continue;
        // Integer division picks the nearest source pixel: at scale 1, buffer columns 4 and 5 both
        // read sprite column 2.
        const std::uint8_t* c = &s.rgba[static_cast<std::size_t>(((y / (scale * SS)) * s.width + x / (scale * SS)) * 4)];
        float a = c[3] / 255.0f;
        glm::vec3& dst = colour_[static_cast<std::size_t>(py * width_ + px)];
        // The sprite's colour is not premultiplied, so it is weighted by alpha here.
        dst = dst * (1 - a) + glm::vec3(c[0], c[1], c[2]) / 255.0f * a;
      }
    }
  }

  // Only the right and bottom edges are clipped, so x0 and y0 must not be negative.
  void FillRect(int x0, int y0, int w, int h, glm::vec3 c) {
    for (int y = y0 * SS; y < (y0 + h) * SS && y < height_; ++y)
      for (int x = x0 * SS; x < (x0 + w) * SS && x < width_; ++x) colour_[static_cast<std::size_t>(y * width_ + x)] = c;
  }

  void Save(const std::string& name) const {
    int w = width_ / SS, h = height_ / SS;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w * h * 3));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        glm::vec3 sum(0);
        // Averaging the SS x SS block behind each output pixel is what smooths the edges.
        for (int sy = 0; sy < SS; ++sy)
          for (int sx = 0; sx < SS; ++sx) sum += colour_[static_cast<std::size_t>((y * SS + sy) * width_ + x * SS + sx)];
        sum /= static_cast<float>(SS * SS);
        for (int k = 0; k < 3; ++k)
          out[static_cast<std::size_t>((y * w + x) * 3 + k)] = static_cast<std::uint8_t>(std::clamp(sum[k], 0.0f, 1.0f) * 255);
      }
    }
    std::filesystem::path dir = std::filesystem::path(MOSSGATE_BINARY_DIR) / "art_preview";
    // Creating the directory first lets a fresh build tree work; one that already exists is left
    // alone.
    std::filesystem::create_directories(dir);
    stbi_write_png((dir / name).string().c_str(), w, h, 3, out.data(), w * 3);
  }

 private:
  // Buffer pixels per output pixel in each direction, so 2 means four samples for each pixel
  // saved.
  static constexpr int SS = 2;

  // Fills one triangle by testing each pixel of its bounding box with barycentric weights, then
  // keeps the nearest surface.
  void Raster(const glm::vec3 p[3], glm::vec3 c) {
    float minX = std::floor(std::min({p[0].x, p[1].x, p[2].x}));
    float maxX = std::ceil(std::max({p[0].x, p[1].x, p[2].x}));
    float minY = std::floor(std::min({p[0].y, p[1].y, p[2].y}));
    float maxY = std::ceil(std::max({p[0].y, p[1].y, p[2].y}));
    // Twice the signed area. Dividing the weights by it makes them positive inside for either
    // winding.
    float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    // A triangle seen edge-on covers no pixels and would divide by almost zero.
    if (std::abs(area) < 1e-9f) return;
    // Clamping to the buffer leaves an empty range for a triangle wholly off screen.
    for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(height_ - 1, static_cast<int>(maxY)); ++y) {
      for (int x = std::max(0, static_cast<int>(minX)); x <= std::min(width_ - 1, static_cast<int>(maxX)); ++x) {
        float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        float w0 = ((p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py)) / area;
        float w1 = ((p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py)) / area;
        float w2 = 1 - w0 - w1;
        // A weight of exactly zero counts as inside, so triangles sharing an edge leave no gap
        // along it.
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        // Plain linear interpolation of depth is exact here because the projection is
        // orthographic.
        float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
        auto i = static_cast<std::size_t>(y * width_ + x);
        // At equal depth the surface drawn first stays, so draw order matters for coplanar faces.
        if (z < depth_[i]) {
          depth_[i] = z;
          colour_[i] = c;
        }
      }
    }
  }

  int width_, height_;
  float scale_;
  glm::vec3 forward_, right_, up_;
  std::vector<glm::vec3> colour_;
  std::vector<float> depth_;
};

glm::mat4 At(float x, float y, float z, float yawDegrees = 0, glm::vec3 scale = glm::vec3(1)) {
  // Scale acts first, then the turn, then the move, so the scale works along the mesh's own axes
  // and the position is unaffected by either.
  glm::mat4 m = glm::translate(glm::mat4(1), {x, y, z});
  m = glm::rotate(m, glm::radians(yawDegrees), {0, 1, 0});
  return glm::scale(m, scale);
}


// The forest as the level's theme lays it out: one decoration per cell of the 6 x 6 grid.
void DrawForest(Preview& p, std::uint32_t seed, bool bloom) {
  // The seed alone decides the layout, so level.png and level_won.png show the same trees.
  art::Prng rng(seed);
  for (float x = -7.5f; x <= 7.5f; x += 3) {
    for (float z = -7.5f; z <= 7.5f; z += 3) {
      // All four values are drawn for every cell, even for a rock, which ignores yaw and height.
      // Drawing fewer in one branch would change every cell after it.
      int r = rng.Int(0, 100);
      float yaw = 90.0f * static_cast<float>(rng.Int(0, 4));
      float h = rng.Range(0.6f, 1.0f);
      auto variant = static_cast<std::uint32_t>(rng.Int(0, 4));
      // 51 and up is a dead tree, 16 to 50 a living one and anything lower a rock; a roll of 50
      // therefore gives a living tree.
      if (r >= 51) {
        glm::mat4 m = At(x, 0, z, yaw, {1, h, 1});
        p.Draw({art::DeadTreeMesh(variant), m});
        if (bloom) {
          std::uint32_t k = 0;
          for (glm::vec3 spot : art::DeadTreeLeafSpots(variant)) {
            // The spot is in the tree's own space, so going through m turns and stretches it along
            // with the tree.
            p.Draw({art::LeafClusterMesh(k++), m * glm::translate(glm::mat4(1), spot)});
          }
        }
      } else if (r >= 16) {
        p.Draw({art::LivingTreeMesh(variant), At(x, 0, z, yaw, {1, h, 1})});
      } else {
        p.Draw({art::RockMesh(variant), At(x, 0, z)});
      }
    }
  }
}

// Open sides for each cell of the 4 x 4 board, row by row. DrawBoard puts bases on cells 5 and 15,
// so those two entries are not used.
const unsigned SHAPES[16] = {art::North | art::South, art::North | art::East, art::North | art::East | art::South,
                             art::North | art::East | art::South | art::West, art::North, art::East | art::West,
                             art::East | art::South, art::South | art::West | art::North, art::West,
                             art::West | art::North, art::South, art::North | art::South,
                             art::East | art::South | art::West, art::East, art::North | art::East, 0};

void DrawBoard(Preview& p) {
  using namespace art;
  for (int i = 0; i < 16; ++i) {
    // Cells are 3 units apart around the origin: i = 6 is column 2, row 1, at x = 1.5 and z =
    // -1.5.
    float x = -4.5f + 3.0f * static_cast<float>(i % 4);
    float z = -4.5f + 3.0f * static_cast<float>(i / 4);
    if (i == 15) {
      p.Draw({BaseMesh(1), At(x, 0, z)});
    } else if (i == 5) {
      p.Draw({BaseMesh(3), At(x, 0, z)});
    } else {
      p.Draw({RoadTileMesh(SHAPES[i]), At(x, 0, z)});
    }
  }
  p.Draw({SelectorMesh(), At(-1.5f, 0, -4.5f)});
  p.Draw({InvalidMarkerMesh(), At(1.5f, 0, 1.5f)});
  // z = -3 is the border between the first two rows, so the marker sits on a cell's edge; the next
  // one sits on the board's left edge at x = -6.
  p.Draw({OpenEndMarkerMesh(), At(4.5f, 0, -3.0f, 180)});
  p.Draw({OpenEndMarkerMesh(), At(-6.0f, 0, -4.5f, 270)});
  p.Draw({BaseMesh(2), At(-7.5f, 0, 1.5f)});
  for (int i = 0; i < 6; ++i) p.Draw({WorldMarkerMesh(), At(-7.5f + 3.0f * static_cast<float>(i), 0, -7.5f)});
  // Raised by the base's top height so that the character stands on the base of cell 15 and not
  // inside it.
  p.Draw({CharacterBodyMesh(), At(4.5f, BaseArt::TOP, 4.5f, 225)});
}

}  // namespace

// Asserts nothing: it writes the sheets for someone to look at. Each block has its own Preview, so
// the sheets do not depend on each other.
TEST(ArtPreview, DISABLED_Preview) {
  using namespace art;
  {
    Preview p(1080, 1080, 22);
    DrawBoard(p);
    p.Save("board.png");
  }
  {
    Preview p(1080, 1920, 34);
    DrawBoard(p);
    DrawForest(p, 12345, false);
    p.Save("level.png");
  }
  {
    Preview p(1080, 1920, 34);
    DrawBoard(p);
    DrawForest(p, 12345, true);
    p.Draw({LargeTreeMesh(), At(-9, 0, 9)});
    glm::mat4 ring = At(0, 0, 0, 0, glm::vec3(NatureArt::GRASS_RING_FINAL_SCALE));
    p.Draw({GrassRingMesh(), ring});
    // Each strip is first pushed 6.05 along z, just past the board's edge at 6, and then turned
    // about the origin, which puts one on each of the four sides.
    for (int i = 0; i < 4; ++i) {
      p.Draw({SideGrassMesh(static_cast<std::uint32_t>(i)), At(0, 0, 0, 90.0f * static_cast<float>(i)) *
                                                                 glm::translate(glm::mat4(1), {0, 0, 6.05f})});
    }
    p.Save("level_won.png");
  }
  {
    // Close-ups: each road shape, then each base.
    Preview p(1500, 600, 8);
    const unsigned shapes[5] = {North | South, North | East, North | East | South, North | East | South | West, North};
    // With z = -x and a yaw of 45 degrees, a step moves straight across the screen, so the tiles
    // form a level row.
    for (int i = 0; i < 5; ++i) p.Draw({RoadTileMesh(shapes[i]), At(-7.0f + 3.5f * static_cast<float>(i), 0, 7.0f - 3.5f * static_cast<float>(i))});
    p.Save("tiles.png");
  }
  {
    Preview p(1500, 600, 7);
    for (int i = 0; i < 3; ++i) p.Draw({BaseMesh(i + 1), At(-3.5f + 3.5f * static_cast<float>(i), 0, 3.5f - 3.5f * static_cast<float>(i))});
    p.Draw({OpenEndMarkerMesh(), At(5.5f, 0, -5.5f)});
    p.Save("bases.png");
  }
  {
    // The character, big, from the front-left, with wings attached as the scene would.
    Preview p(800, 800, 1.3f, 25, 200);
    glm::mat4 body = At(0, -0.4f, 0, 0);
    p.Draw({CharacterBodyMesh(), body});
    glm::vec3 root = CharacterArt::WING_ROOT;
    p.Draw({CharacterWingMesh(), body * glm::translate(glm::mat4(1), root)});
    // The mesh is mirrored about its own root first and then moved to the mirrored root; the other
    // order would mirror the position back to the first side.
    p.Draw({CharacterWingMesh(), body * glm::translate(glm::mat4(1), {-root.x, root.y, root.z}) *
                                     glm::scale(glm::mat4(1), {-1, 1, 1})});
    p.Save("character.png");
  }
  {
    Preview p(1600, 900, 9, 30);
    for (int i = 0; i < 4; ++i) {
      auto seed = static_cast<std::uint32_t>(i);
      float x = -6.0f + 3.2f * static_cast<float>(i);
      p.Draw({DeadTreeMesh(seed), At(x, 1.5f, -x)});
      std::uint32_t k = 0;
      for (glm::vec3 spot : DeadTreeLeafSpots(seed)) p.Draw({LeafClusterMesh(k++), At(x, 1.5f, -x) * glm::translate(glm::mat4(1), spot)});
      // Moving x and z by the same amount keeps the column and shifts only up or down on screen,
      // so living trees, rocks and dead trees form three rows.
      p.Draw({LivingTreeMesh(seed), At(x - 2.0f, -2.0f, -x - 2.0f)});
      p.Draw({RockMesh(seed), At(x + 2.0f, -2.5f, -x + 2.0f)});
    }
    p.Draw({BirdMesh(), At(6, 3, -6, 30, glm::vec3(4))});
    p.Save("nature.png");
  }
  {
    // Decorations on cross tiles (the most road to hide), in all four turns.
    Preview p(1200, 1200, 17);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 4; ++col) {
        float x = -4.5f + 3.0f * static_cast<float>(col);
        float z = -3.0f + 3.0f * static_cast<float>(row);
        // Numbers the cells 0 to 11, so no seed repeats within a kind.
        auto seed = static_cast<std::uint32_t>(col + 4 * row);
        glm::mat4 m = At(x, 0, z, 90.0f * static_cast<float>(col));
        p.Draw({RoadTileMesh(North | East | South | West), At(x, 0, z)});
        if (row == 0) {
          p.Draw({DeadTreeMesh(seed), m});
          std::uint32_t k = 0;
          for (glm::vec3 spot : DeadTreeLeafSpots(seed)) p.Draw({LeafClusterMesh(k++), m * glm::translate(glm::mat4(1), spot)});
        } else if (row == 1) {
          p.Draw({LivingTreeMesh(seed), m});
        } else {
          p.Draw({RockMesh(seed), m});
        }
      }
    }
    p.Save("cells.png");
  }
  {
    Preview p(900, 900, 9);
    p.Draw({LargeTreeMesh(), At(0, -2.5f, 0)});
    p.Save("large_tree.png");
  }
  {
    // A level button block tinted with the "tree" style colours.
    Preview p(900, 900, 4.5f, 35);
    const engine::Color sides[2] = {HexColor(0x8CA886), HexColor(0xADBEA6)};
    const engine::Color grass[2] = {HexColor(0xA8D29F), HexColor(0xCFE7CA)};
    glm::mat4 block = At(0, -0.9f, 0);
    for (int i = 0; i < 4; ++i) {
      // Faces 0 and 3 take the first pair of colours, faces 1 and 2 the second, so each pair sits
      // on adjacent faces.
      int style = (i == 0 || i == 3) ? 0 : 1;
      glm::mat4 m = block * glm::rotate(glm::mat4(1), glm::radians(90.0f * static_cast<float>(i)), {0, 1, 0});
      p.Draw({LevelBlockSideMesh(), m, sides[style]});
      p.Draw({LevelBlockSideGrassMesh(), m, grass[style]});
    }
    p.Draw({LevelBlockTopGrassMesh(), block, HexColor(0x87B383)});
    p.Draw({LargeTreeMesh(), block * glm::translate(glm::mat4(1), {0.5f, LevelBlockArt::HEIGHT + 0.1f, 0.3f}) *
                                 glm::scale(glm::mat4(1), glm::vec3(0.3f))});
    p.Save("level_block.png");
  }
  {
    // Every sprite on the background, and again on a dark strip for the white ones.
    Preview p(1400, 1360, 10);
    // Has to come before the sprites, because it overwrites the colour under it.
    p.FillRect(0, 680, 1400, 680, {0.25f, 0.3f, 0.28f});
    int x = 10, y = 10, rowHeight = 0;
    // Lays sprites out left to right with gaps of 10. A sprite 128 wide at x = 1280 would end at
    // 1408, past 1400, so it starts a new row below the tallest one of the row before.
    auto put = [&](const engine::SpritePtr& s) {
      if (x + s->width > 1400) {
        x = 10;
        y += rowHeight + 10;
        rowHeight = 0;
      }
      p.Blit(*s, x, y);
      p.Blit(*s, x, y + 680);
      x += s->width + 10;
      rowHeight = std::max(rowHeight, s->height);
    };
    put(RingSprite());
    for (int i = 0; i < EffectArt::RUNE_COUNT; ++i) put(RunicSymbolSprite(i));
    put(SoftShadowSprite());
    put(RectFlashSprite());
    put(FogBandSprite());
    put(PanelSprite());
    put(ButtonSprite());
    put(CircleSprite());
    for (int i = 0; i <= static_cast<int>(Icon::Rate); ++i) put(IconSprite(static_cast<Icon>(i)));
    for (int i = 0; i < 4; ++i) put(RegionSymbolSprite(static_cast<Region>(i)));
    p.Save("sprites.png");
  }
}
