/*
 * Builds a skeleton and its animation state from shared data, then turns them into coloured
 * rectangles and draw commands. Initialize comes first, and Update moves the state forward. Draw
 * collects the parts from the slots, asks the state for the current pose, places the visible
 * parts, maps their corners to the screen in one batch and emits one command for each. Drawing is
 * const but reuses two mutable scratch lists.
 */
#include "engine/anim/SkeletonInstance.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

SkeletonInstance::SkeletonInstance() : _state(std::make_unique<AnimationState>()) {}

void SkeletonInstance::Initialize(std::shared_ptr<SkeletonData> data, const std::string& skin,
                                  const std::string& animation, bool loop) {
  // The argument is empty after this move, so the steps below read _data.
  _data = std::move(data);
  _skeleton = Skeleton(_data);
  // The caller may be a callback of this very state. Moving the unique_ptr leaves the state at its
  // address, so its update can still return into a live object.
  if (_state->busy()) _replaced.push_back(std::move(_state));
  _state = std::make_unique<AnimationState>(_data);
  // Set before the early return, so that a build without data also counts as initialized and is
  // not repeated by callers that check.
  _initialized = true;
  if (!_data) return;
  // Room for the body, every slot and a split of each, so that drawing a skeleton for the first
  // time, late in a level, does not allocate.
  _partsScratch.reserve(2 * (_data->slots.size() + 1));
  _cornersScratch.reserve(4 * _partsScratch.capacity());
  if (!skin.empty()) _skeleton.SetSkin(skin);
  _skeleton.SetSlotsToSetupPose();
  if (!animation.empty()) _state->SetAnimation(0, animation, loop);
}

void SkeletonInstance::Update(float delta) {
  // Runs before the state's update, whose callbacks may call Initialize and append to this list.
  std::erase_if(_replaced, [](const auto& s) { return !s->busy(); });
  _state->Update(delta);
}

std::vector<SkeletonInstance::Part> SkeletonInstance::Parts(Color tint, const Material* material,
                                                            float fillPhase) const {
  std::vector<Part> parts;
  FillParts(parts, tint, material, fillPhase);
  return parts;
}

void SkeletonInstance::FillParts(std::vector<Part>& parts, Color tint, const Material* material,
                                 float fillPhase) const {
  parts.clear();
  if (!_data) return;
  const Color overall = MultiplyColors(_skeleton.color, tint);
  auto finish = [&](Color c, bool hasImage) {
    if (material != nullptr) c = material->ApplyShader(c, hasImage);
    return ApplyFillPhase(c, fillPhase);
  };
  const Vector2 size = _skeleton.bodySize();
  const SkeletonSkinData* skin = _skeleton.skin();
  if (size.x > 0 && size.y > 0) {
    Part body;
    // The pivot is a fraction of the size: pivot (0.5, 0) and size 1 x 2 give x -0.5, y 0, width
    // 1, height 2.
    body.local = {-_data->pivot.x * size.x, -_data->pivot.y * size.y, size.x, size.y};
    body.sprite = skin != nullptr ? skin->sprite.get() : nullptr;
    Color skinColor = skin != nullptr ? skin->color : Color::white();
    if (body.sprite != nullptr) skinColor = MultiplyColors(skinColor, body.sprite->color);
    body.color =
        finish(MultiplyColors(skinColor, overall), body.sprite != nullptr && !body.sprite->image.empty());
    parts.push_back(body);
  }
  for (const Slot& slot : _skeleton.slots()) {
    if (slot.data == nullptr || !slot.data->rect) continue;
    parts.push_back(Part{*slot.data->rect, finish(MultiplyColors(slot.color, overall), false), nullptr,
                         slot.role, slot.side});
  }
}

bool SkeletonInstance::LocalBounds(Rect& out) const {
  // The rects FillParts would make, without their colours and pose roles.
  if (!_data) return false;
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const auto add = [&](const Rect& r) {
    // The first rect sets the box outright; merging it with the initial zeros would pull the point
    // (0, 0) into the bounds.
    if (!any) {
      x0 = r.x;
      y0 = r.y;
      x1 = r.x + r.width;
      y1 = r.y + r.height;
      any = true;
      return;
    }
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.width);
    y1 = std::max(y1, r.y + r.height);
  };
  const Vector2 size = _skeleton.bodySize();
  if (size.x > 0 && size.y > 0) add({-_data->pivot.x * size.x, -_data->pivot.y * size.y, size.x, size.y});
  for (const Slot& slot : _skeleton.slots()) {
    if (slot.data != nullptr && slot.data->rect) add(*slot.data->rect);
  }
  if (!any) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

StandInPose SkeletonInstance::CurrentPose() const {
  if (!_state) return {};
  const TrackEntry* entry = _state->GetCurrent(0);
  if (entry == nullptr || entry->isEmptyAnimation()) return {};
  // Track time keeps growing past the duration: periodic poses go on cycling with it, and one-shot
  // poses clamp it themselves.
  return StandInPose::Of(entry->animationName(), entry->trackTime(), entry->duration());
}

void SkeletonInstance::Draw(DrawList& list, SortKey key, const ScreenMap& toScreen, Color tint,
                            const Material* material, float fillPhase) const {
  FillParts(_partsScratch, tint, material, fillPhase);
  // Must be a named local that outlives the placer, which keeps a reference to it.
  const StandInPose pose = CurrentPose();
  const StandInPose::Placer placer(pose);
  // One wing rect across the body flaps as two halves.
  std::vector<Part>& parts = _partsScratch;
  for (size_t i = 0; i < parts.size(); ++i) {
    Part& p = parts[i];
    // Only a wing without a side that reaches past x = 0 both ways is split. With x -0.5 and width
    // 1.2, the left half gets width 0.5 and the right half starts at 0 with width 0.7.
    if (p.role != PoseRole::Wing || p.side != 0 || p.local.x >= 0 || p.local.x + p.local.width <= 0) continue;
    Part right = p;
    right.side = 1;
    right.local.width = p.local.x + p.local.width;
    right.local.x = 0;
    p.side = -1;
    p.local.width = -p.local.x;
    // The insert may move the list's storage, so p is finished before it and not used after.
    // Placing the right half directly behind the left keeps the draw order of the other parts.
    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(i) + 1, right);
    ++i;
  }
  // Every drawn part's corners go to the screen in one call.
  std::vector<Vector2>& corners = _cornersScratch;
  corners.resize(4 * parts.size());
  size_t placed = 0;
  for (const Part& p : parts) {
    if (p.color.a <= 0) continue;
    const std::array<Vector2, 4> c = placer.Place(p.local, p.role, p.side);
    std::copy(c.begin(), c.end(), corners.begin() + static_cast<std::ptrdiff_t>(placed));
    placed += 4;
  }
  corners.resize(placed);
  toScreen.ToScreen(corners);
  size_t next = 0;
  for (const Part& p : parts) {
    // Must stay the same test as in the placing loop, or next would point at another part's
    // corners.
    if (p.color.a <= 0) continue;
    const PixelQuad q =
        PixelQuad::FromCorners({corners[next], corners[next + 1], corners[next + 2], corners[next + 3]});
    next += 4;
    if (p.sprite != nullptr) {
      // The part colour already holds the sprite's tint chain; draw the sprite's image in it.
      DrawCommand& cmd = list.Image(q.rect, p.color, key);
      p.sprite->WriteImagePath(cmd.imagePath);
      cmd.shape = p.sprite->shape;
      cmd.flipY = q.flipY;
      cmd.rotation = q.rotation;
    } else {
      list.FillRect(q.rect, p.color, key, q.rotation);
    }
  }
}

}  // namespace engine
