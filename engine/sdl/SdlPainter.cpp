/*
 * Paints a DrawList through an SDL renderer, turning its commands into rectangles, triangle
 * geometry and textured copies. Paint walks the commands in order, keeps the clip in step and
 * hands each visible command to DrawCommandNow, which picks the drawing method. Images and fonts
 * are cached until the painter is destroyed, while rendered texts are kept just as long as
 * successive Paint calls use them. The renderer is borrowed and must outlive the painter, because
 * the cached textures belong to it.
 */
#include "engine/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr int MIN_ELLIPSE_SEGMENTS = 12;
constexpr int MAX_ELLIPSE_SEGMENTS = 64;
constexpr int MAX_FONT_PIXELS = 512;

// Clamping first keeps the conversion to a byte in range; 0.5 becomes 127.5 and rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_Vertex Vertex(Vector2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, {0, 0}}; }

// Pixel y points down, so positive degrees turn clockwise on screen, the same way SDL turns the
// images in Image.
Vector2 RotateAbout(Vector2 p, Vector2 pivot, float degrees) {
  const float rad = degrees * DEG2RAD;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  const Vector2 d = p - pivot;
  return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

// Takes about one segment per pixel of the larger radius, within the limits: a radius of 5 gives
// 12, 40 gives 40 and 200 gives 64.
int EllipseSegments(const Rect& box) {
  const float r = std::max(box.width, box.height) / 2;
  return std::clamp(static_cast<int>(r), MIN_ELLIPSE_SEGMENTS, MAX_ELLIPSE_SEGMENTS);
}

Vector2 EllipsePoint(const Rect& box, float angle) {
  const Vector2 c = box.center();
  return {c.x + box.width / 2 * std::cos(angle), c.y + box.height / 2 * std::sin(angle)};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : _renderer(renderer) {
  if (TTF_Init() == 0) {
    // Remembered so that Text can skip its work and the destructor calls TTF_Quit just after a
    // successful start.
    _ttfReady = true;
  } else {
    Debug::LogError("SDL_ttf could not start ({}); texts are not drawn", TTF_GetError());
  }
  if (!std::filesystem::exists(FONT_PATH)) {
    _fontMissing = true;
    Debug::LogError("Font {} not found; texts are not drawn", FONT_PATH);
  }
}

SdlPainter::~SdlPainter() {
  for (auto& [path, tex] : _textures) {
    // Failed loads are stored as null and have nothing to free. The texts below need no such test,
    // since Text stores an entry only once its texture exists.
    if (tex != nullptr) SDL_DestroyTexture(tex);
  }
  for (auto& [key, text] : _texts) SDL_DestroyTexture(text.texture);
  for (auto& [size, font] : _fonts) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  // Comes last because fonts have to be closed while SDL_ttf is still running.
  if (_ttfReady) TTF_Quit();
}

void SdlPainter::Paint(const DrawList& list, Color background, int width, int height) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(_renderer, nullptr);
  const SDL_Color bg = ToSdl(background);
  SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(_renderer);
  // Starts out empty to match the clip reset above; from here on SDL is told about a clip only
  // when it differs from the previous command's.
  std::optional<Rect> clip;
  // Text sets the mark again on what it draws, and DropUnusedTexts frees the rest at the end.
  for (auto& [key, text] : _texts) text.used = false;
  for (const DrawCommand& c : list.commands()) {
    if (c.clip != clip) {
      clip = c.clip;
      if (clip) {
        SDL_Rect r{static_cast<int>(std::lround(clip->x)), static_cast<int>(std::lround(clip->y)),
                   static_cast<int>(std::lround(clip->width)), static_cast<int>(std::lround(clip->height))};
        SDL_RenderSetClipRect(_renderer, &r);
      } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
      }
    }
    // Nothing can show through a clip without area. The test follows the update above so that
    // `clip` still tracks the last command; a text skipped here is not marked as used.
    if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
    DrawCommandNow(list, c);
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
  DropUnusedTexts();
  (void)width;
  (void)height;
}

void SdlPainter::DrawCommandNow(const DrawList& list, const DrawCommand& c) {
  switch (c.kind) {
    case DrawKind::FilledRect:
      FillRect(c.rect, c.rotation, c.color);
      break;
    case DrawKind::RectOutline: {
      const Rect& r = c.rect;
      // Limits the thickness to half the box so opposite bars cannot overlap: 15 on a 100 by 20
      // box becomes 10. The side bars then have height 0 and FillRect ignores them.
      const float t = std::min({c.thickness, r.width / 2, r.height / 2});
      FillRect({r.x, r.y, r.width, t}, 0, c.color);
      FillRect({r.x, r.y + r.height - t, r.width, t}, 0, c.color);
      // The side bars fit between the top and bottom ones, as corners painted twice would show
      // darker in a translucent colour.
      FillRect({r.x, r.y + t, t, r.height - 2 * t}, 0, c.color);
      FillRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, 0, c.color);
      break;
    }
    case DrawKind::FilledEllipse:
      FillEllipse(c.rect, c.color);
      break;
    case DrawKind::EllipseOutline:
      StrokeEllipse(c.rect, c.thickness, c.color);
      break;
    case DrawKind::Polyline:
      Polyline(c.points, c.closed, c.thickness, c.color);
      break;
    case DrawKind::FilledPolygon:
      FillPolygon(c.points, c.color);
      break;
    case DrawKind::Image:
      Image(c);
      break;
    case DrawKind::Text:
      Text(c);
      break;
    case DrawKind::Batch:
      // Pieces are painted in list order, so later ones cover earlier ones; the tile map's lips
      // rely on this.
      for (const DrawPiece& piece : list.pieces(c)) {
        if (piece.triangle) {
          const Vector2 corners[3] = {piece.a, piece.b, piece.c};
          FillPolygon(corners, piece.color);
        } else {
          FillRect(piece.rect(), 0, piece.color);
        }
      }
      break;
  }
}

void SdlPainter::FillQuad(const Vector2 (&corners)[4], Color c) {
  const SDL_Color col = ToSdl(c);
  SDL_Vertex v[4] = {Vertex(corners[0], col), Vertex(corners[1], col), Vertex(corners[2], col),
                     Vertex(corners[3], col)};
  // Splits the quad along the diagonal from corner 0 to corner 2, so the corners must be given in
  // order around the outline.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

void SdlPainter::FillRect(const Rect& r, float rotation, Color c) {
  if (r.width <= 0 || r.height <= 0) return;
  if (rotation == 0) {
    // Whole-pixel edges, so neighbouring tiles meet without gaps or overlaps.
    const float x0 = std::round(r.x);
    const float y0 = std::round(r.y);
    // The size comes from the rounded edges, not from rounding the width. With x = 10.4 and width
    // 10.4 the rect runs from 10 to 21, and a neighbour starting at 20.8 also begins at 21; a
    // width rounded to 10 would leave a gap.
    const SDL_FRect f{x0, y0, std::round(r.x + r.width) - x0, std::round(r.y + r.height) - y0};
    const SDL_Color col = ToSdl(c);
    SDL_SetRenderDrawColor(_renderer, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(_renderer, &f);
    return;
  }
  // Rotated rects keep their fractional corners, since snapping them to pixels would distort the
  // shape.
  const Vector2 center = r.center();
  const Vector2 corners[4] = {RotateAbout({r.x, r.y}, center, rotation),
                              RotateAbout({r.x + r.width, r.y}, center, rotation),
                              RotateAbout({r.x + r.width, r.y + r.height}, center, rotation),
                              RotateAbout({r.x, r.y + r.height}, center, rotation)};
  FillQuad(corners, c);
}

void SdlPainter::FillEllipse(const Rect& box, Color c) {
  if (box.width <= 0 || box.height <= 0) return;
  const int n = EllipseSegments(box);
  const SDL_Color col = ToSdl(c);
  std::vector<SDL_Vertex> v;
  v.reserve(static_cast<size_t>(n) + 1);
  v.push_back(Vertex(box.center(), col));
  for (int i = 0; i < n; ++i)
    v.push_back(Vertex(EllipsePoint(box, 2 * PI * static_cast<float>(i) / static_cast<float>(n)), col));
  std::vector<int> idx;
  idx.reserve(static_cast<size_t>(n) * 3);
  // Builds a fan around vertex 0, the centre, with the rim in vertices 1 to n. The modulo closes
  // it: for n = 12 the last triangle is 0, 12, 1.
  for (int i = 0; i < n; ++i) {
    idx.push_back(0);
    idx.push_back(1 + i);
    idx.push_back(1 + (i + 1) % n);
  }
  SDL_RenderGeometry(_renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void SdlPainter::StrokeEllipse(const Rect& box, float thickness, Color c) {
  const int n = EllipseSegments(box);
  // The outline grows inwards from the box. Both ellipses are sampled at the same angles below, so
  // each quad joins matching points.
  const Rect inner{box.x + thickness, box.y + thickness, box.width - 2 * thickness,
                   box.height - 2 * thickness};
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * PI * static_cast<float>(i) / static_cast<float>(n);
    const float a1 = 2 * PI * static_cast<float>(i + 1) / static_cast<float>(n);
    const Vector2 q[4] = {EllipsePoint(box, a0), EllipsePoint(box, a1), EllipsePoint(inner, a1),
                          EllipsePoint(inner, a0)};
    FillQuad(q, c);
  }
}

void SdlPainter::FillPolygon(std::span<const Vector2> points, Color c) {
  if (points.size() < 3) return;
  const SDL_Color col = ToSdl(c);
  std::vector<SDL_Vertex> v;
  v.reserve(points.size());
  for (const Vector2& p : points) v.push_back(Vertex(p, col));
  std::vector<int> idx;
  // Fans out from the first point, so five points give three triangles. This fills convex outlines
  // properly; a dent that point 0 cannot see across would be painted over.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    idx.push_back(0);
    idx.push_back(static_cast<int>(i));
    idx.push_back(static_cast<int>(i + 1));
  }
  SDL_RenderGeometry(_renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void SdlPainter::Polyline(const std::vector<Vector2>& points, bool closed, float thickness, Color c) {
  const size_t n = points.size();
  if (n < 2) return;
  // Keeps lines at least one pixel wide, even for a thickness of 0.
  const float half = std::max(0.5f, thickness / 2);
  // A closed line has one more segment, from the last point back to the first, which the modulo
  // below reaches: four points give four segments closed and three open.
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const Vector2 a = points[i];
    const Vector2 b = points[(i + 1) % n];
    const Vector2 d = (b - a).normalized();
    // Coinciding points have no direction to build a side offset from.
    if (d.sqrMagnitude() == 0) continue;
    const Vector2 side{-d.y * half, d.x * half};
    const Vector2 q[4] = {a + side, b + side, b - side, a - side};
    FillQuad(q, c);
  }
  // Square joints hide the notches between thick segments.
  if (thickness > 2) {
    // An open line gets joints at its inner points alone, so its ends are not lengthened; with
    // four points those are 1 and 2.
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
      FillRect({points[i].x - half, points[i].y - half, 2 * half, 2 * half}, 0, c);
    }
  }
}

void SdlPainter::Image(const DrawCommand& c) {
  // Without a path, or when loading failed, the command's plain shape is drawn in the same rect
  // and colour.
  SDL_Texture* tex = c.imagePath.empty() ? nullptr : Texture(c.imagePath);
  if (tex == nullptr) {
    switch (c.shape) {
      case ImageShape::Rect:
        FillRect(c.rect, c.rotation, c.color);
        break;
      case ImageShape::Circle:
        FillEllipse(c.rect, c.color);
        break;
      case ImageShape::Triangle: {
        const Rect& r = c.rect;
        Vector2 apex{r.x + r.width / 2, r.y};
        Vector2 left{r.x, r.y + r.height};
        Vector2 right{r.x + r.width, r.y + r.height};
        // The flip swaps the heights of apex and base before the rotation, so it acts along the
        // shape's own axis.
        if (c.flipY) {
          apex.y = r.y + r.height;
          left.y = right.y = r.y;
        }
        const Vector2 center = r.center();
        const Vector2 corners[3] = {RotateAbout(apex, center, c.rotation),
                                    RotateAbout(right, center, c.rotation),
                                    RotateAbout(left, center, c.rotation)};
        FillPolygon(corners, c.color);
        break;
      }
    }
    return;
  }
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  SDL_Rect src{0, 0, tw, th};
  if (c.source) {
    // The source region is given in fractions of the texture, so the same values fit any
    // resolution: 0.5 of a 64-pixel width is 32.
    src = {static_cast<int>(std::lround(c.source->x * static_cast<float>(tw))),
           static_cast<int>(std::lround(c.source->y * static_cast<float>(th))),
           static_cast<int>(std::lround(c.source->width * static_cast<float>(tw))),
           static_cast<int>(std::lround(c.source->height * static_cast<float>(th)))};
    if (src.w <= 0 || src.h <= 0) return;
  }
  const SDL_Color col = ToSdl(c.color);
  // The tint stays on the cached texture, so it has to be set for each copy or the previous
  // command's colour would carry over.
  SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(tex, col.a);
  const SDL_FRect dst{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
  const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
  // The null centre makes SDL turn the image about the middle of `dst`, matching the pivot used
  // for the fallback shapes.
  SDL_RenderCopyExF(_renderer, tex, &src, &dst, c.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

SDL_Texture* SdlPainter::Texture(const std::string& path) {
  auto it = _textures.find(path);
  if (it != _textures.end()) return it->second;
  SDL_Texture* tex = IMG_LoadTexture(_renderer, path.c_str());
  if (tex == nullptr) {
    Debug::LogWarning("Image {} could not be loaded ({}); drawing its shape", path, IMG_GetError());
  } else {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  // Failures are stored as well, so a missing image is tried and logged once instead of in each
  // frame; a file added later is not noticed.
  _textures[path] = tex;
  return tex;
}

TTF_Font* SdlPainter::Font(int size) {
  auto it = _fonts.find(size);
  if (it != _fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(FONT_PATH, size);
  if (font == nullptr)
    Debug::LogError("Font {} at {} px could not be opened: {}", FONT_PATH, size, TTF_GetError());
  // A null font is remembered too, which keeps a failing size from being opened and logged again.
  _fonts[size] = font;
  return font;
}

void SdlPainter::Text(const DrawCommand& c) {
  if (c.text.empty() || !_ttfReady || _fontMissing) return;
  const int size = std::clamp(static_cast<int>(std::lround(c.fontSize)), 1, MAX_FONT_PIXELS);
  // 0 stands for no wrapping, so a wrapped text in a very narrow box uses a width of at least 1 to
  // stay distinct from it.
  const int wrap = c.wrap ? std::max(1, static_cast<int>(c.rect.width)) : 0;
  // Colour is not part of the key: the text is rendered in white and tinted when copied, so a
  // colour change needs no new texture. A new size or wrap width does.
  TextKey key{c.text, size, wrap};
  auto it = _texts.find(key);
  if (it == _texts.end()) {
    TTF_Font* font = Font(size);
    if (font == nullptr) return;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, c.text.c_str(), white, static_cast<Uint32>(wrap))
                 : TTF_RenderUTF8_Blended(font, c.text.c_str(), white);
    if (surface == nullptr) return;
    TextTexture made;
    made.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    made.width = surface->w;
    made.height = surface->h;
    // The surface is no longer needed once the texture exists, and it is freed before the failure
    // test so that neither path leaks it.
    SDL_FreeSurface(surface);
    if (made.texture == nullptr) return;
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    it = _texts.emplace(std::move(key), made).first;
  }
  TextTexture& t = it->second;
  t.used = true;
  const SDL_Color col = ToSdl(c.color);
  SDL_SetTextureColorMod(t.texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(t.texture, col.a);
  const auto anchor = static_cast<int>(c.anchor);
  const int column = anchor % 3;  // left, centre, right
  const int line = anchor / 3;    // upper, middle, lower
  const float w = static_cast<float>(t.width);
  const float h = static_cast<float>(t.height);
  const float x = column == 0   ? c.rect.x
                  : column == 1 ? c.rect.x + (c.rect.width - w) / 2
                                : c.rect.x + c.rect.width - w;
  const float y = line == 0   ? c.rect.y
                  : line == 1 ? c.rect.y + (c.rect.height - h) / 2
                              : c.rect.y + c.rect.height - h;
  // The texture is drawn at its own size from a whole pixel, which keeps glyphs sharp. A text
  // larger than its rect sticks out rather than being shrunk.
  const SDL_FRect dst{std::round(x), std::round(y), w, h};
  SDL_RenderCopyF(_renderer, t.texture, nullptr, &dst);
}

void SdlPainter::DropUnusedTexts() {
  for (auto it = _texts.begin(); it != _texts.end();) {
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.texture);
      // Erasing invalidates the iterator, so the loop goes on from the one returned.
      it = _texts.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
