/*
 * Loads sprites from JSON and turns them into draw commands. LoadAsset reads the fields, settles
 * image and size against the PNG's header, then fills the path memo. Draw takes its path from that
 * memo, which FullPath rebuilds when the assets root or the image changes.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"

namespace engine {
namespace {

constexpr Color MISSING_COLOR{1, 0, 1, 1};
// Room kept for a sprite's full path (the root, its image and the separator).
constexpr size_t PATH_ROOM = 128;

// Pixel size from a PNG's header, without decoding the image.
bool ReadPngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 24> header{};
  // A file shorter than these 24 bytes fails here, before any of the header is looked at.
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  static constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(SIGNATURE.begin(), SIGNATURE.end(), header.begin())) return false;
  // PNG stores integers with the high byte first: bytes 0, 0, 1, 0 give 256. Width starts at byte
  // 16 and height at byte 20.
  auto be32 = [&](size_t at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                            header[at + 3]);
  };
  width = be32(16);
  height = be32(20);
  return width > 0 && height > 0;
}

}  // namespace

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
  t.Field("size", &Sprite::size)
      .Field("color", &Sprite::color)
      .Field("shape", &Sprite::shape)
      .Field("image", &Sprite::image)
      .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
      .Field("pivot", &Sprite::pivot);
}

std::shared_ptr<Sprite> Sprite::Missing() {
  auto s = std::make_shared<Sprite>();
  s->color = MISSING_COLOR;
  return s;
}

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
  const std::string relative = "sprites/" + name + ".json";
  const std::string path = Assets::Path(relative);
  auto json = LoadJsonFile(path);
  if (!json || !json->is_object()) {
    Debug::LogError("Sprite \"{}\": cannot read {}; drawing a magenta rect", name, path);
    return Missing();
  }
  auto sprite = std::make_shared<Sprite>();
  ReadContext ctx(path);
  ReadFields(TypeRegistry::Get().Of<Sprite>(), sprite.get(), *json, ctx);
  // Checked before the image size is worked out, because that divides by this value.
  if (sprite->pixelsPerUnit <= 0) {
    ctx.Error("pixelsPerUnit must be positive; using 100");
    sprite->pixelsPerUnit = 100;
  }
  if (!sprite->image.empty()) {
    int w = 0;
    int h = 0;
    if (!ReadPngSize(sprite->imagePath(), w, h)) {
      Debug::LogWarning("Sprite \"{}\": image {} is missing or not a PNG; drawing its shape", name,
                        sprite->imagePath());
      // Clearing the name makes later draws carry an empty path, leaving the shape to be drawn.
      sprite->image.clear();
    } else if (!json->contains("size")) {
      // Only when the JSON gives no size: a 200 x 50 PNG at 100 pixels per unit becomes 2 x 0.5
      // world units.
      sprite->size = {static_cast<float>(w) / sprite->pixelsPerUnit,
                      static_cast<float>(h) / sprite->pixelsPerUnit};
    }
  }
  // Made now, with room for a longer root, so that a sprite first drawn late in a level, or after
  // the root moved, does not allocate.
  sprite->_pathMemo.image.reserve(PATH_ROOM);
  sprite->_pathMemo.path.reserve(PATH_ROOM);
  // Called for its effect on the memo; the returned path is not needed here.
  sprite->FullPath();
  return sprite;
}

std::string Sprite::imagePath() const {
  std::string path;
  WriteImagePath(path);
  return path;
}

const std::string& Sprite::FullPath() const {
  PathMemo& m = _pathMemo;
  const uint64_t stamp = Assets::RootStamp();
  // Comparing the image as well catches a change to the public field after loading. A fresh memo
  // matches an empty image, whose path is rightly empty.
  if (m.rootStamp != stamp || m.image != image) {
    m.rootStamp = stamp;
    m.image = image;
    // clear() and append() reuse the room reserved at load.
    m.path.clear();
    if (!image.empty()) m.path.append(Assets::Root()).append("/").append(image);
  }
  return m.path;
}

void Sprite::WriteImagePath(std::string& out) const {
  if (image.empty()) {
    out.clear();
    return;
  }
  out.assign(FullPath());
}

void Sprite::Draw(DrawList& list, const Rect& destination, Color tint, SortKey key, bool flipX, bool flipY,
                  float rotation) const {
  DrawCommand& cmd = list.Image(destination, MultiplyColors(color, tint), key);
  // Written straight into the command's own string, so room it already has is used again.
  WriteImagePath(cmd.imagePath);
  cmd.shape = shape;
  cmd.flipX = flipX;
  cmd.flipY = flipY;
  cmd.rotation = rotation;
}

}  // namespace engine
