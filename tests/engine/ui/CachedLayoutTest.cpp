// Rectangles are remembered between queries, drawing maps each element to the screen once, and
// the UI remembers its tree and drawing order between passes; each must follow every change that
// moves, hides or reorders an element.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

using CachedLayout = ui_test::UiTest;

void ExpectRect(const Rect& r, Rect want) {
  EXPECT_FLOAT_EQ(r.x, want.x);
  EXPECT_FLOAT_EQ(r.y, want.y);
  EXPECT_FLOAT_EQ(r.width, want.width);
  EXPECT_FLOAT_EQ(r.height, want.height);
}

TEST_F(CachedLayout, Rect_FollowsDirectWritesParentsAndTheScreen) {
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0);
  Step();  // the UI pass stretches the root canvas over the screen
  auto* panel = ui_test::MakeElement("panel", canvas->gameObject(), {0, 0}, {400, 200});
  auto* child = ui_test::MakeElement("child", panel->gameObject(), {0, 0}, {0, 0});
  RectTransform* panelRt = panel->rectTransform();
  RectTransform* childRt = child->rectTransform();
  childRt->anchorMin = {0, 0};
  childRt->anchorMax = {1, 1};
  ExpectRect(childRt->rect(), {-200, -100, 400, 200});

  panelRt->sizeDelta = {100, 50};  // a plain field write, no setter
  ExpectRect(childRt->rect(), {-50, -25, 100, 50});
  childRt->pivot = {0, 0};
  ExpectRect(childRt->rect(), {0, 0, 100, 50});

  // Moved under another parent, then straight under the canvas, which spans the screen.
  auto* other = ui_test::MakeElement("other", canvas->gameObject(), {0, 0}, {10, 20});
  childRt->transform()->SetParent(other->transform(), false);
  ExpectRect(childRt->rect(), {0, 0, 10, 20});
  childRt->transform()->SetParent(canvas->transform(), false);
  ExpectRect(childRt->rect(), {0, 0, ui_test::SCREEN_W, ui_test::SCREEN_H});

  // The reference resolution stays, so a wider screen scales the canvas: its size in canvas
  // units changes with the screen.
  const Vector2 before = childRt->size();
  SetScreen(ui_test::SCREEN_W * 2, ui_test::SCREEN_H);
  EXPECT_NE(childRt->size(), before);
  EXPECT_EQ(childRt->size(), canvas->CanvasSize());
}

// A drawing pass reuses an element's screen map while nothing it was made from changed; after
// each change the map must again match the live placement.
TEST_F(CachedLayout, FrozenDrawingMap_MatchesTheLivePlacement_AfterEveryChange) {
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0);
  auto* panel = ui_test::MakeElement("panel", canvas->gameObject(), {120, -40}, {300, 100});
  auto* image = ui_test::MakeElement("image", panel->gameObject(), {15, 25}, {60, 30});
  panel->transform()->SetLocalRotation(30);
  panel->transform()->SetLocalScale({1.5f, 0.5f, 1});
  Step();

  engine::UIDrawContext ctx;
  ctx.rectTransform = image->rectTransform();
  ctx.canvas = canvas;
  ctx.screen = {ui_test::SCREEN_W, ui_test::SCREEN_H};
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"first pass", [] {}},
      {"nothing changed", [] {}},
      {"the parent moves",
       [&] {
         panel->transform()->SetLocalPosition({-50, 70, 0});
       }},
      {"the parent turns", [&] { panel->transform()->SetLocalRotation(20); }},
      {"the element is resized by a field write",
       [&] {
         image->rectTransform()->sizeDelta = {90, 10};
       }},
      {"the screen widens",
       [&] {
         SetScreen(ui_test::SCREEN_W * 2, ui_test::SCREEN_H);
         ctx.screen = {ui_test::SCREEN_W * 2, ui_test::SCREEN_H};
       }},
      {"the canvas matches height instead", [&] { canvas->matchWidthOrHeight = 1; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    ctx.frozen = false;
    const Rect local = ctx.localRect();
    const Vector2 points[] = {
        {0, 0}, {local.x, local.y}, {local.x + local.width, local.y + local.height}, {7, -3}};
    Vector2 live[4];
    for (size_t i = 0; i < 4; ++i) live[i] = ctx.LocalToScreen(points[i]);
    ctx.Freeze();
    ExpectRect(ctx.localRect(), local);
    // Through one affine map the rounding differs a little from the step-by-step path (a few
    // thousandths of a pixel here); a stale map would be off by whole pixels.
    for (size_t i = 0; i < 4; ++i) {
      const Vector2 frozen = ctx.LocalToScreen(points[i]);
      EXPECT_NEAR(frozen.x, live[i].x, 1e-2f) << i;
      EXPECT_NEAR(frozen.y, live[i].y, 1e-2f) << i;
    }
  }
}

// A root canvas below a plain object spans the screen, as one at the top does, and the skipped
// sync follows the screen; once that object has a rectangle, the canvas spans that instead.
TEST_F(CachedLayout, RootCanvasBelowAnObject_FollowsTheScreenThenItsParentsRectangle) {
  engine::GameObject* holder = engine::GameObject::Create("holder");
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0, holder);
  canvas->matchWidthOrHeight = 0;
  auto* corner = ui_test::MakeElement("corner", canvas->gameObject(), {0, 0}, {10, 10});
  corner->rectTransform()->anchorMin = corner->rectTransform()->anchorMax = {1, 1};
  const auto cornerAt = [&] {
    const Vector3 local = corner->transform()->localPosition();
    return Vector2{local.x, local.y};
  };
  Step();
  EXPECT_EQ(cornerAt(), (Vector2{500, 1000}));
  Step();
  EXPECT_EQ(cornerAt(), (Vector2{500, 1000}));
  SetScreen(2 * ui_test::SCREEN_W, ui_test::SCREEN_H);  // twice the reference width: a scale of 2
  Step();
  EXPECT_EQ(cornerAt(), (Vector2{500, 500}));
  holder->AddComponent<RectTransform>()->sizeDelta = {300, 100};
  Step();
  EXPECT_EQ(cornerAt(), (Vector2{150, 50}));
}

// A rectangle remembers its parent's RectTransform until the hierarchy changes: one added to the
// parent later is found.
TEST_F(CachedLayout, Rect_FindsAParentRectTransformAddedLater) {
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0);
  engine::GameObject* plain = engine::GameObject::Create("plain", canvas->transform());
  auto* child = ui_test::MakeElement("child", plain, {0, 0}, {0, 0});
  RectTransform* childRt = child->rectTransform();
  childRt->anchorMin = {0, 0};
  childRt->anchorMax = {1, 1};
  ExpectRect(childRt->rect(), {0, 0, 0, 0});  // no parent rectangle: nothing to stretch over
  auto* parentRt = plain->AddComponent<RectTransform>();
  parentRt->sizeDelta = {80, 40};
  ExpectRect(childRt->rect(), {-40, -20, 80, 40});
}

std::string DrawnNames(engine::UISystem& ui) {
  std::string out;
  for (const engine::Graphic* g : ui.drawOrder()) out += g->gameObject()->name;
  return out;
}

TEST_F(CachedLayout, DrawOrder_FollowsSiblingsEnablingSortingAndDestruction) {
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0);
  auto* a = ui_test::MakeElement("a", canvas->gameObject(), {0, 0}, {10, 10});
  auto* b = ui_test::MakeElement("b", canvas->gameObject(), {0, 0}, {10, 10});
  engine::Canvas* nested = ui_test::MakeCanvas("n", 0, canvas->gameObject(), true);
  ui_test::MakeElement("c", nested->gameObject(), {0, 0}, {10, 10});
  Step();
  EXPECT_EQ(DrawnNames(ui()), "abc");

  b->transform()->SetAsFirstSibling();
  Step();
  EXPECT_EQ(DrawnNames(ui()), "bac");
  nested->sortingOrder = -1;  // a plain field write
  Step();
  EXPECT_EQ(DrawnNames(ui()), "cba");
  nested->overrideSorting = false;
  Step();
  EXPECT_EQ(DrawnNames(ui()), "bac");
  a->SetEnabled(false);
  Step();
  EXPECT_EQ(DrawnNames(ui()), "bc");
  a->SetEnabled(true);
  nested->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(DrawnNames(ui()), "ba");
  // A destroyed element leaves the order as soon as it is doomed.
  engine::Destroy(b);
  ui().UpdateLayout();
  EXPECT_EQ(DrawnNames(ui()), "a");
  Step();
  EXPECT_EQ(DrawnNames(ui()), "a");
  ui_test::MakeElement("d", canvas->gameObject(), {0, 0}, {10, 10});
  Step();
  EXPECT_EQ(DrawnNames(ui()), "ad");
}

TEST_F(CachedLayout, GroupAlphaAndBlocking_AreReadOnEveryPass) {
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0);
  auto* panel = ui_test::MakeElement("panel", canvas->gameObject(), {0, 0}, {400, 400});
  auto* button = ui_test::MakeElement("button", panel->gameObject(), {0, 0}, {100, 100});
  auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  Step();
  const Vector2 centre{ui_test::SCREEN_W / 2.0f, ui_test::SCREEN_H / 2.0f};
  EXPECT_EQ(ui().Raycast(centre), button);

  group->blocksRaycasts = false;  // plain field writes, no structural change
  group->SetAlpha(0.25f);
  ui().UpdateLayout();
  EXPECT_EQ(ui().Raycast(centre), nullptr);
  const auto canvasAlphas = [&] {
    std::vector<float> alphas;
    for (const engine::DrawCommand& c : world->GetSystem<engine::Renderer>().BuildFrame().commands()) {
      if (c.key.group == engine::DrawGroup::Canvas) alphas.push_back(c.color.a);
    }
    return alphas;
  };
  EXPECT_EQ(canvasAlphas(), (std::vector<float>{0.25f, 0.25f}));

  // A group added above elements that had none reaches them too.
  canvas->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  EXPECT_EQ(canvasAlphas(), (std::vector<float>{0.125f, 0.125f}));
}

// The pass skips a rectangle whose inputs did not change; each change below must still reach the
// Transform by the next frame.
TEST_F(CachedLayout, SkippedSync_FollowsEveryInputOfTheRectangle) {
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0);
  auto* panel = ui_test::MakeElement("panel", canvas->gameObject(), {0, 0}, {400, 200});
  auto* child = ui_test::MakeElement("child", panel->gameObject(), {0, 0}, {10, 10});
  auto* corner = ui_test::MakeElement("corner", canvas->gameObject(), {0, 0}, {10, 10});
  RectTransform* panelRt = panel->rectTransform();
  RectTransform* childRt = child->rectTransform();
  childRt->anchorMin = childRt->anchorMax = {1, 1};  // the panel's top right corner
  corner->rectTransform()->anchorMin = corner->rectTransform()->anchorMax = {1, 1};
  Step();
  struct Case {
    const char* what;
    std::function<void()> apply;
    Vector2 child;
    Vector2 corner;
  };
  const std::vector<Case> cases = {
      {"steady", [] {}, {200, 100}, {500, 1000}},
      {"the parent grows",
       [&] {
         panelRt->sizeDelta = {600, 200};
       },
       {300, 100},
       {500, 1000}},
      {"the parent's pivot moves",
       [&] {
         panelRt->pivot = {0, 0};
       },
       {600, 200},
       {500, 1000}},
      {"the anchors change",
       [&] {
         childRt->anchorMin = childRt->anchorMax = {0, 0};
       },
       {0, 0},
       {500, 1000}},
      {"anchoredPosition is written",
       [&] {
         childRt->anchoredPosition = {10, 20};
       },
       {10, 20},
       {500, 1000}},
      {"the Transform is written",
       [&] {
         child->transform()->SetLocalPosition({50, 60, 0});
       },
       {50, 60},
       {500, 1000}},
      // Reference 1000 x 2000 on 2000 x 2000, matched halfway: a scale of sqrt 2.
      {"the screen widens",
       [&] { SetScreen(2000, 2000); },
       {50, 60},
       {1000 / 1.41421356f, 1000 / 1.41421356f}},
      {"the canvas matches height", [&] { canvas->matchWidthOrHeight = 1; }, {50, 60}, {1000, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.apply();
    Step();
    const Vector3 local = child->transform()->localPosition();
    EXPECT_NEAR(local.x, c.child.x, 1e-3f);
    EXPECT_NEAR(local.y, c.child.y, 1e-3f);
    const Vector3 cornerLocal = corner->transform()->localPosition();
    EXPECT_NEAR(cornerLocal.x, c.corner.x, 1e-2f);
    EXPECT_NEAR(cornerLocal.y, c.corner.y, 1e-2f);
  }
  EXPECT_EQ(childRt->anchoredPosition, Vector2(50, 60));
}

// The remembered tree is checked, not rebuilt, when the world's hierarchy changes; the check must
// still see every change inside the canvases.
TEST_F(CachedLayout, DrawOrder_FollowsChangesInsideTheCanvas_NotOutside) {
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0);
  auto* a = ui_test::MakeElement("a", canvas->gameObject(), {0, 0}, {10, 10});
  ui_test::MakeElement("b", canvas->gameObject(), {0, 0}, {10, 10});
  engine::Canvas* nested = ui_test::MakeCanvas("n", 0, canvas->gameObject());
  ui_test::MakeElement("c", nested->gameObject(), {0, 0}, {10, 10});
  engine::GameObject* outside = engine::GameObject::Create("x");
  outside->AddComponent<RectTransform>();
  outside->AddComponent<engine::Image>();
  Step();
  EXPECT_EQ(DrawnNames(ui()), "abc");

  engine::GameObject::Create("unrelated");
  Step();
  EXPECT_EQ(DrawnNames(ui()), "abc");
  // Enabling outside the canvas keeps the tree; the next change inside is still seen.
  auto* outsideImage = outside->GetComponent<engine::Image>();
  outsideImage->SetEnabled(false);
  Step();
  EXPECT_EQ(DrawnNames(ui()), "abc");
  a->SetEnabled(false);
  Step();
  EXPECT_EQ(DrawnNames(ui()), "bc");
  outsideImage->SetEnabled(true);
  a->SetEnabled(true);
  Step();
  EXPECT_EQ(DrawnNames(ui()), "abc");
  a->gameObject()->AddComponent<engine::Text>();  // a second graphic on an element
  Step();
  EXPECT_EQ(DrawnNames(ui()), "aabc");
  outside->transform()->SetParent(canvas->transform(), false);
  Step();
  EXPECT_EQ(DrawnNames(ui()), "aabcx");
  nested->SetEnabled(false);
  Step();
  EXPECT_EQ(DrawnNames(ui()), "aabx");
  nested->SetEnabled(true);
  Step();
  EXPECT_EQ(DrawnNames(ui()), "aabcx");
  outside->transform()->SetParent(nested->transform(), false);
  Step();
  EXPECT_EQ(DrawnNames(ui()), "aabcx");
  outside->transform()->SetAsFirstSibling();
  Step();
  EXPECT_EQ(DrawnNames(ui()), "aabxc");
}

// A text's font size follows its element's scale on the screen, remembered with the drawing map.
TEST_F(CachedLayout, TextFontSize_FollowsTheScaleOnScreen) {
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0);
  auto* panel = ui_test::MakeElement("panel", canvas->gameObject(), {0, 0}, {400, 400});
  auto* label = ui_test::MakeElement<engine::Text>("label", panel->gameObject(), {0, 0}, {200, 100});
  label->text = "12";
  label->fontSize = 40;
  const auto fontSize = [&] {
    const engine::DrawList& frame = world->GetSystem<engine::Renderer>().BuildFrame();
    for (const engine::DrawCommand& c : frame.commands()) {
      if (c.kind == engine::DrawKind::Text) return c.fontSize;
    }
    return -1.0f;
  };
  Step();
  EXPECT_FLOAT_EQ(fontSize(), 40);
  EXPECT_FLOAT_EQ(fontSize(), 40);
  panel->transform()->SetLocalScale({2, 2, 1});
  EXPECT_FLOAT_EQ(fontSize(), 80);
  label->fontSize = 20;
  EXPECT_FLOAT_EQ(fontSize(), 40);
  SetScreen(ui_test::SCREEN_W / 2, ui_test::SCREEN_H / 2);
  EXPECT_FLOAT_EQ(fontSize(), 20);
}

// Drawing is kept between frames while nothing it was made from changes; after each change the
// frame must show what drawing afresh shows.
TEST_F(CachedLayout, KeptDrawing_MatchesAFreshDrawing_AfterEveryChange) {
  engine::Canvas* canvas = ui_test::MakeCanvas("canvas", 0);
  auto* panel = ui_test::MakeElement("panel", canvas->gameObject(), {0, 0}, {400, 400});
  auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* icon = ui_test::MakeElement("icon", panel->gameObject(), {20, 10}, {100, 50});
  auto* label = ui_test::MakeElement<engine::Text>("label", panel->gameObject(), {0, -50}, {200, 40});
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = "sprites/a.png";
  icon->sprite = sprite;
  label->text = "12";
  label->fontSize = 20;
  auto material = std::make_shared<engine::Material>();
  const std::string root = engine::Assets::Root();
  struct RestoreRoot {
    std::string root;
    ~RestoreRoot() { engine::Assets::SetRoot(root); }
  } restore{root};

  using Seen = std::tuple<engine::DrawKind, engine::SortKey, engine::Color, Rect, float, std::vector<Vector2>,
                          std::string, engine::ImageShape, bool, std::optional<Rect>, std::string, float,
                          engine::TextAnchor>;
  const auto frame = [&] {
    std::vector<Seen> seen;
    for (const engine::DrawCommand& c : world->GetSystem<engine::Renderer>().BuildFrame().commands()) {
      if (c.key.group != engine::DrawGroup::Canvas) continue;
      seen.emplace_back(c.kind, c.key, c.color, c.rect, c.rotation, c.points, c.imagePath, c.shape, c.flipY,
                        c.source, c.text, c.fontSize, c.anchor);
    }
    return seen;
  };
  // A change of the canvas's sorting remakes the drawing order, and with it every drawing.
  const auto fresh = [&] {
    canvas->sortingOrder = 1;
    frame();
    canvas->sortingOrder = 0;
    return frame();
  };
  Step();
  // The panel (an image without a sprite), the icon and the label.
  ASSERT_EQ(frame().size(), 3u);
  EXPECT_EQ(frame(), fresh()) << "steady";

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"the image's colour",
       [&] {
         icon->color = {1, 0, 0, 1};
       }},
      {"the sprite's colour",
       [&] {
         sprite->color = {0, 1, 0, 1};
       }},
      {"the sprite's picture", [&] { sprite->image = "sprites/b.png"; }},
      {"the sprite's shape",
       [&] {
         sprite->image.clear();
         sprite->shape = engine::ImageShape::Circle;
       }},
      {"another sprite",
       [&] {
         sprite = std::make_shared<engine::Sprite>();
         sprite->image = "sprites/c.png";
         icon->sprite = sprite;
       }},
      {"the assets folder", [&] { engine::Assets::SetRoot(root + "/other"); }},
      {"the fill amount", [&] { icon->SetFillAmount(0.5f); }},
      {"the fill method", [&] { icon->fillMethod = engine::FillMethod::Vertical; }},
      {"the fill origin", [&] { icon->fillOrigin = 1; }},
      {"a radial fill", [&] { icon->fillMethod = engine::FillMethod::Radial; }},
      {"its direction", [&] { icon->fillClockwise = false; }},
      {"a material",
       [&] {
         icon->fillMethod = engine::FillMethod::Horizontal;
         icon->material = material;
         label->material = material;
         material->SetFloat(engine::Material::FILL_PHASE, 0.25f);
       }},
      {"the material's fill phase", [&] { material->SetFloat(engine::Material::FILL_PHASE, 0.5f); }},
      {"the material's shader", [&] { material->shader = engine::Material::GRAYSCALE_SHADER; }},
      {"the text", [&] { label->text = "13"; }},
      {"the font size", [&] { label->fontSize = 30; }},
      {"the alignment", [&] { label->alignment = engine::TextAnchor::UpperRight; }},
      {"the text's colour",
       [&] {
         label->color = {0, 0, 1, 1};
       }},
      {"the group alpha", [&] { group->SetAlpha(0.5f); }},
      {"the element moves",
       [&] {
         icon->rectTransform()->anchoredPosition = {30, 30};
       }},
      {"the parent turns", [&] { panel->transform()->SetLocalRotation(10); }},
      {"the parent is scaled",
       [&] {
         panel->transform()->SetLocalScale({2, 2, 1});
       }},
      {"the screen widens", [&] { SetScreen(ui_test::SCREEN_W * 2, ui_test::SCREEN_H); }},
      {"the canvas matches height", [&] { canvas->matchWidthOrHeight = 1; }},
      {"the image is disabled", [&] { icon->SetEnabled(false); }},
      {"the image is enabled again", [&] { icon->SetEnabled(true); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const std::vector<Seen> before = frame();
    change.apply();
    const std::vector<Seen> got = frame();
    EXPECT_NE(got, before);
    EXPECT_EQ(got, fresh());
    EXPECT_EQ(frame(), got) << "kept again";
  }
}

}  // namespace
