#pragma once
// Draws a sorted DrawList onto an SDL renderer (window or software surface). Keeps the textures
// of PNGs and fonts it has loaded; a PNG that cannot be read is logged once and drawn as its
// shape, and texts are skipped (logged once) when the font file is missing.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;  // NOLINT: the library's own spelling

namespace engine {

class SdlPainter final {
 public:
  static constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit SdlPainter(SDL_Renderer* renderer);
  ~SdlPainter();
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void Paint(const DrawList& list, Color background, int width, int height);
  bool fontAvailable() const { return _fontMissing == false; }

 private:
  struct TextKey {
    std::string text;
    int size;
    int wrapWidth;
    // Spelled out: clang-tidy reads a defaulted <=> as comparing a pointer with 0.
    bool operator<(const TextKey& other) const {
      return std::tie(text, size, wrapWidth) < std::tie(other.text, other.size, other.wrapWidth);
    }
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool used = true;
  };

  void DrawCommandNow(const DrawList& list, const DrawCommand& c);
  void FillQuad(const Vector2 (&corners)[4], Color c);
  void FillRect(const Rect& r, float rotation, Color c);
  void FillEllipse(const Rect& box, Color c);
  void StrokeEllipse(const Rect& box, float thickness, Color c);
  void FillPolygon(std::span<const Vector2> points, Color c);
  void Polyline(const std::vector<Vector2>& points, bool closed, float thickness, Color c);
  void Image(const DrawCommand& c);
  void Text(const DrawCommand& c);
  SDL_Texture* Texture(const std::string& path);
  TTF_Font* Font(int size);
  void DropUnusedTexts();

  SDL_Renderer* _renderer;
  std::map<std::string, SDL_Texture*> _textures;
  std::map<int, TTF_Font*> _fonts;
  std::map<TextKey, TextTexture> _texts;
  bool _fontMissing = false;
  bool _ttfReady = false;
};

}  // namespace engine
