// The player running over joints where separate colliders meet with level tops, in the real physics
// world: a row of tiles, a bank and a lift standing level with it, a bridge of floating logs. The run
// keeps its speed and does not hop at any joint.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/SceneLoader.h"
#include "tests/game/level/LevelRig.h"
#include "tests/support/TestSupport.h"

namespace {

using level_test::LevelRig;
using level_test::MakeBox;

// Ground tops are at y = 0 for the tiles and the lift, y = 3 for the bridge's banks.
void BuildTiles() {
  for (int i = 0; i < 20; ++i) MakeBox("Tile", {-7.5f + static_cast<float>(i), -0.5f}, {1, 1}, "Ground");
}

void BuildBankAndLift() {
  MakeBox("BankL", {-5, -0.5f}, {10, 1}, "Ground");
  engine::SceneLoader::Build(engine::Json::parse(R"({"objects": [
    {"name": "Lift", "layer": "Ground", "position": [1.5, -0.25, 0], "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [3, 0.5]},
      {"type": "Platform"}]}]})"),
                             "lift fixture");
  MakeBox("BankR", {8, -0.5f}, {10, 1}, "Ground");
}

void BuildLogBridge() {
  MakeBox("BankL", {-6, 2.5f}, {12, 1}, "Ground");
  MakeBox("BankR", {8, 2.5f}, {6, 1}, "Ground");
  engine::SceneLoader::Build(engine::Json::parse(R"({"objects": [
    {"prefab": "WaterPool", "position": [2.5, 2.71, 0], "scale": [1.25, 1, 1], "overrides": {
      "BuoyancyEffector2D": {"density": 10}, "BoxCollider2D": {"size": [4, 2], "offset": [0, -1]}}},
    {"prefab": "LogBridge", "position": [2.5, 2.75, 0]}]})"),
                             "bridge fixture");
}

struct SeamCase {
  const char* name;
  void (*build)();
  float groundTop;
  float from;  // full speed is reached before this x
  float to;
  float heightSpread;  // how far the body may move up and down on the way (floating logs dip)
};
void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.name; }

class SeamCrossingTest : public testing_support::WorldTest, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(SeamCrossingTest, RunKeepsItsSpeedAndHeightAcrossTheJoints) {
  const SeamCase c = GetParam();
  LevelRig rig({-6, c.groundTop + 0.7f, 0});
  rig.ground->SetActive(false);
  c.build();
  LevelRig::Step(60);  // settle: the logs float up to their rest
  ASSERT_TRUE(rig.movement->Grounded());

  float slowest = 1e9f;
  float lowest = 1e9f;
  float highest = -1e9f;
  int airborneFrames = 0;
  rig.hook->onUpdate = [&] { rig.player->MoveRight(false); };
  for (int i = 0; i < 200 && rig.x() < c.to; ++i) {
    LevelRig::Step();
    if (rig.x() < c.from) continue;
    slowest = std::min(slowest, rig.velocity().x);
    lowest = std::min(lowest, rig.y());
    highest = std::max(highest, rig.y());
    airborneFrames += rig.movement->Grounded() ? 0 : 1;
  }
  EXPECT_GE(rig.x(), c.to);
  EXPECT_GE(slowest, rig.movement->maxSpeed);
  EXPECT_LT(highest - lowest, c.heightSpread);
  EXPECT_EQ(airborneFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Grounds, SeamCrossingTest,
                         ::testing::Values(SeamCase{"RowOfTiles", BuildTiles, 0, -2, 10, 0.05f},
                                           SeamCase{"BankAndLift", BuildBankAndLift, 0, -2, 6, 0.05f},
                                           SeamCase{"LogBridge", BuildLogBridge, 3, -1, 7, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
