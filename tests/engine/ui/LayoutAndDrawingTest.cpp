// Rect placement against the reference resolution, the Transform sync, layout groups and what the
// canvases draw.

#include <gmock/gmock.h>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::DrawCommand;
using engine::DrawKind;
using engine::Rect;
using engine::Vector2;
using ui_test::MakeCanvas;
using ui_test::MakeElement;

namespace {

// Places UI elements and compares the results in two spaces: transforms and rects in canvas units,
// with the origin at the centre and y up, and draw commands in screen pixels, with the origin at
// the top left and y down. Tests build a canvas, change components, then either run a frame with
// Step and read positions, or call CanvasCommands to build a frame and inspect what the canvases
// draw. The commands come in draw order, so the expectations index them by hierarchy position.
class LayoutAndDrawing : public ui_test::UiTest {
 protected:
  // Builds a fresh frame on each call, so changes made since the last call show up without a Step.
  // Other draw groups are dropped and the order is kept. Containers without a graphic, such as the
  // canvas, add no command.
  std::vector<DrawCommand> CanvasCommands() {
    std::vector<DrawCommand> out;
    for (const auto& c : world->GetSystem<engine::Renderer>().BuildFrame().commands()) {
      if (c.key.group == engine::DrawGroup::Canvas) out.push_back(c);
    }
    return out;
  }
};

// The tolerance absorbs float rounding from scaling and anchoring; 0.01 is far below one pixel.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(LayoutAndDrawing, Anchors_PlaceAgainstTheScaledCanvas) {
  // Half the reference size on screen: everything draws at half size.
  SetScreen(500, 1000);
  auto* canvas = MakeCanvas("canvas", 0);
  // Top-right corner, pivot at its own top right, 100 x 50 units, 20 units in from the edges.
  auto* corner = MakeElement("corner", canvas->gameObject(), {-20, -20}, {100, 50});
  auto* rt = corner->rectTransform();
  // Equal anchors pin the element to one point, so sizeDelta is its full size and the anchored
  // position is the offset from that corner.
  rt->anchorMin = rt->anchorMax = {1, 1};
  rt->pivot = {1, 1};
  // Stretched along the bottom, 10 units margin each side.
  auto* strip = MakeElement("strip", canvas->gameObject(), {0, 0}, {-20, 40});
  // The anchors differ in x only, so the width is the parent's width plus sizeDelta.x, 1000 - 20 =
  // 980 units, while the height is simply 40.
  strip->rectTransform()->anchorMin = {0, 0};
  strip->rectTransform()->anchorMax = {1, 0};
  strip->rectTransform()->pivot = {0.5f, 0};
  strip->color = {1, 0, 0, 1};

  const auto commands = CanvasCommands();
  ASSERT_EQ(commands.size(), 2u);
  // Canvas units are halved on screen: the 20 unit inset becomes 10 pixels and 100 x 50 becomes 50
  // x 25. The left edge is 500 - 10 - 50 = 440.
  ExpectRect(commands[0].rect, {500 - 10 - 50, 10, 50, 25});
  ExpectRect(commands[1].rect, {5, 1000 - 20, 490, 20});
  EXPECT_EQ(commands[1].color, (engine::Color{1, 0, 0, 1}));
  // The rect stays in canvas units, so it is 980 here against 490 pixels in the draw command.
  EXPECT_FLOAT_EQ(strip->rectTransform()->rect().width, 980);
  // The world position of a UI object is its canvas position.
  EXPECT_FLOAT_EQ(corner->transform()->position().x, 500 - 20);
  // Positions refer to the pivot and count from the canvas centre. The top edge is at 1000 units,
  // whatever the screen size, and the pivot sits 20 below it.
  EXPECT_FLOAT_EQ(corner->transform()->position().y, 1000 - 20);
}

TEST_F(LayoutAndDrawing, TransformWrites_WinOverAnchoredPosition_ScaleAndRotationApply) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* popup = MakeElement("popup", canvas->gameObject(), {0, 0}, {200, 100});
  Step();
  // A tween moving the local position moves the element and the anchored position follows.
  popup->transform()->SetLocalPosition({-300, 0, 0});
  Step();
  // The write to the transform has to survive the layout pass; if the old anchored position won,
  // this would be 0 again.
  EXPECT_FLOAT_EQ(popup->rectTransform()->anchoredPosition.x, -300);
  popup->rectTransform()->SetAnchoredPosition({0, 100});
  // No Step in between: SetAnchoredPosition updates the transform at once.
  EXPECT_FLOAT_EQ(popup->transform()->localPosition().y, 100);

  popup->transform()->SetLocalScale({0.5f, 0.5f, 1});
  popup->transform()->SetLocalRotation(90);
  const auto commands = CanvasCommands();
  ASSERT_EQ(commands.size(), 1u);
  // The rect is scaled but not rotated. Canvas (0, 100) is pixel (500, 900), and half of 200 x 100
  // is 100 x 50, so the corner lies at (450, 875).
  ExpectRect(commands[0].rect, {500 - 50, 1000 - 100 - 25, 100, 50});
  // The sign flips because y points up on the canvas and down on the screen.
  EXPECT_NEAR(commands[0].rotation, -90, 0.01f);
  // The hit test follows the rotated shape: 40 px above the centre is inside, 40 px right is not.
  ui().UpdateLayout();
  // After the quarter turn the shape covers x 475 to 525 and y 850 to 950. Ignoring the rotation
  // would swap both answers, since the unrotated rect covers x 450 to 550 and y 875 to 925.
  EXPECT_NE(ui().Raycast({500, 900 - 40}), nullptr);
  EXPECT_EQ(ui().Raycast({540, 900}), nullptr);
}

TEST_F(LayoutAndDrawing, LayoutGroups_PlaceChildrenWithSpacingPaddingAndAlignment) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* row = MakeElement("row", canvas->gameObject(), {0, 0}, {600, 200});
  auto* h = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  h->spacing = 20;
  h->padding.left = 10;
  h->childAlignment = engine::TextAnchor::MiddleLeft;
  std::vector<engine::Image*> items;
  for (int i = 0; i < 3; ++i)
    items.push_back(MakeElement("i" + std::to_string(i), row->gameObject(), {0, 0}, {100, 50}));
  // An inactive child takes no slot and no spacing, so item 2 is placed directly after item 0.
  items[1]->gameObject()->SetActive(false);
  Step();
  // Row left edge is canvas x -300.
  EXPECT_FLOAT_EQ(items[0]->transform()->position().x, -300 + 10 + 50);
  EXPECT_FLOAT_EQ(items[2]->transform()->position().x, -300 + 10 + 100 + 20 + 50);
  EXPECT_FLOAT_EQ(items[0]->transform()->position().y, 0);

  h->childAlignment = engine::TextAnchor::LowerRight;
  h->SetSpacing(0);
  Step();
  // The two active items are 200 wide together and end at the row's right edge, x 300. The left
  // padding of 10 doesn't shift them.
  EXPECT_FLOAT_EQ(items[2]->transform()->position().x, 300 - 50);
  EXPECT_FLOAT_EQ(items[0]->transform()->position().x, 300 - 150);
  // The row's bottom edge is at -100, and half the item height of 50 lifts the centre to -75.
  EXPECT_FLOAT_EQ(items[0]->transform()->position().y, -100 + 25);

  auto* column = MakeElement("column", canvas->gameObject(), {0, 0}, {200, 600});
  auto* v = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  v->spacing = 10;
  v->padding.top = 5;
  v->childAlignment = engine::TextAnchor::UpperCenter;
  auto* a = MakeElement("a", column->gameObject(), {0, 0}, {80, 40});
  auto* b = MakeElement("b", column->gameObject(), {0, 0}, {80, 60});
  Step();
  EXPECT_FLOAT_EQ(a->transform()->position().y, 300 - 5 - 20);
  // Going down from the column's top at 300: 5 padding, 40 for the first child, 10 spacing, then
  // half of 60 gives 215.
  EXPECT_FLOAT_EQ(b->transform()->position().y, 300 - 5 - 40 - 10 - 30);
  EXPECT_FLOAT_EQ(b->transform()->position().x, 0);
}

TEST_F(LayoutAndDrawing, Drawing_FillAlphaMaterialAndText) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* bar = MakeElement("bar", canvas->gameObject(), {0, 0}, {400, 100});
  bar->SetFillAmount(0.25f);
  bar->color = {0.2f, 0.4f, 0.6f, 1};
  auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(3);
  // Alpha above 1 is clamped when it is set.
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  group->SetAlpha(0.5f);
  auto* label = MakeElement<engine::Text>("label", canvas->gameObject(), {0, 300}, {400, 100});
  label->text = "Reset in: 23:59:59";
  label->fontSize = 40;

  auto commands = CanvasCommands();
  ASSERT_EQ(commands.size(), 2u);
  // The full bar covers x 300 to 700. A quarter of it keeps the left edge and leaves 100 of the
  // 400 pixels.
  ExpectRect(commands[0].rect, {300, 950, 100, 100});
  // The group sits on the canvas, and its alpha multiplies the bar's own: 1 * 0.5.
  EXPECT_FLOAT_EQ(commands[0].color.a, 0.5f);
  EXPECT_EQ(commands[1].kind, DrawKind::Text);
  EXPECT_EQ(commands[1].text, "Reset in: 23:59:59");
  EXPECT_FLOAT_EQ(commands[1].fontSize, 40);

  // Grey material: the colour becomes its luminance; fill 0 draws nothing; radial draws a pie.
  bar->material = std::make_shared<engine::Material>();
  bar->material->shader = engine::Material::GRAYSCALE_SHADER;
  // Back to a full bar, so the partial fill plays no part in the colour check.
  bar->SetFillAmount(1);
  commands = CanvasCommands();
  EXPECT_NEAR(commands[0].color.r, commands[0].color.g, 1e-6f);
  // The weights are for red, green and blue: 0.0598 + 0.2348 + 0.0684 = 0.363.
  EXPECT_NEAR(commands[0].color.r, 0.299f * 0.2f + 0.587f * 0.4f + 0.114f * 0.6f, 1e-5f);
  bar->SetFillAmount(-1);
  // A negative amount counts as empty, so the bar adds no command and the label's is the one left.
  EXPECT_EQ(CanvasCommands().size(), 1u);
  bar->fillMethod = engine::FillMethod::Radial;
  bar->SetFillAmount(0.5f);
  commands = CanvasCommands();
  ASSERT_EQ(commands[0].kind, DrawKind::FilledPolygon);
  // Half a pie from the top, clockwise: everything lies right of the centre line.
  for (const Vector2& p : commands[0].points) EXPECT_GE(p.x, 500 - 0.01f);

  // A disabled canvas hides everything below it.
  canvas->SetEnabled(false);
  // The label goes too, although only the canvas was disabled and both game objects are still
  // active.
  EXPECT_TRUE(CanvasCommands().empty());
}

TEST_F(LayoutAndDrawing, SetNativeSize_UsesTheSpritePixelSize) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* icon = MakeElement("icon", canvas->gameObject(), {0, 0}, {10, 10});
  // Stretched anchors make sizeDelta an addition to the parent size, so the final size must be
  // read from the rect.
  icon->rectTransform()->anchorMin = {0, 0};
  icon->rectTransform()->anchorMax = {1, 1};
  icon->SetNativeSize();
  EXPECT_EQ(icon->rectTransform()->sizeDelta, (Vector2{10, 10})) << "no sprite: unchanged";
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->size = {1.28f, 0.64f};
  sprite->pixelsPerUnit = 100;
  icon->sprite = sprite;
  icon->SetNativeSize();
  // Sprite size times pixels per unit gives the pixel size: 1.28 * 100 = 128 and 0.64 * 100 = 64.
  // The element ends up exactly this big despite having been stretched over the canvas.
  EXPECT_NEAR(icon->rectTransform()->rect().width, 128, 1e-3f);
  EXPECT_NEAR(icon->rectTransform()->rect().height, 64, 1e-3f);
}

}  // namespace

namespace {

TEST_F(LayoutAndDrawing, GreyMaterial_GreysTheColourAShapeSpriteShows) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* icon = MakeElement("icon", canvas->gameObject(), {0, 0}, {100, 100});
  auto sprite = std::make_shared<engine::Sprite>();
  // The red comes from the sprite, not from the image's own colour, so greying must happen after
  // the two are combined.
  sprite->color = {1, 0, 0, 1};
  sprite->shape = engine::ImageShape::Circle;
  icon->SetSprite(sprite);
  auto grey = std::make_shared<engine::Material>();
  grey->shader = engine::Material::GRAYSCALE_SHADER;
  icon->material = grey;
  icon->SetFillAmount(0.5f);  // a filled part too

  const auto commands = CanvasCommands();
  ASSERT_EQ(commands.size(), 1u);
  // Pure red has luminance 0.299 * 1, and all three channels take that value.
  EXPECT_NEAR(commands[0].color.r, 0.299f, 1e-4f);
  EXPECT_NEAR(commands[0].color.g, 0.299f, 1e-4f);
  EXPECT_NEAR(commands[0].color.b, 0.299f, 1e-4f);
  // The grey material and the partial fill must not lose the sprite's shape.
  EXPECT_EQ(commands[0].shape, engine::ImageShape::Circle);

  icon->material = nullptr;
  // The grey is worked out while drawing and not stored, so removing the material brings the red
  // back.
  EXPECT_EQ(CanvasCommands()[0].color, (engine::Color{1, 0, 0, 1}));
}

}  // namespace
