// The fly-in burst of a gain: sized by the amount up to its cap, free flight, then homing onto the
// counter and vanishing there; a counter shows it only for a gain with a source.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/frontend/CurrencyEffect.h"
#include "game/frontend/CurrencyManager.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace {

class CurrencyEffectTest : public frontend_tests::FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Effect");
    particles = go->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->emissionRate = 0;
    particles->bursts = {engine::ParticleBurst{0, 100}};
    particles->startLifetime = engine::MinMaxCurve(5);
    particles->simulationSpace = engine::SimulationSpace::World;
    effect = go->AddComponent<game::CurrencyEffect>();
    effect->system = particles;
    effect->minSpeed = effect->maxSpeed = 1;
    target = engine::GameObject::Create("Counter")->transform();
    target->SetPosition({3, 0, 0});
    effect->transformTarget = target;
    source = engine::GameObject::Create("Source")->transform();
  }

  engine::ParticleSystem* particles = nullptr;
  game::CurrencyEffect* effect = nullptr;
  engine::Transform* target = nullptr;
  engine::Transform* source = nullptr;
};

TEST_F(CurrencyEffectTest, BurstIsSizedByTheGainUpToTwenty_AndHomesOntoTheCounter) {
  effect->Play(source, 500);
  Step();
  EXPECT_EQ(particles->particleCount(), 20);
  Seconds(0.3f);
  EXPECT_EQ(particles->particleCount(), 20);  // still flying freely
  Seconds(0.5f);
  EXPECT_EQ(particles->particleCount(), 0);  // 3 units at 13 per second, then removed at the counter

  effect->Play(source, 5);
  Step();
  EXPECT_EQ(particles->particleCount(), 5);
}

TEST_F(CurrencyEffectTest, CounterShowsTheBurstOnlyForAGainWithASource) {
  engine::GameObject* go = engine::GameObject::Create("Counters");
  go->SetActive(false);
  auto* counters = go->AddComponent<game::CurrencyManager>();
  game::CurrencyUi coin;
  coin.currency = game::Currency::Coin;
  coin.currencyEffect = effect;
  counters->currenciesList.push_back(coin);
  go->SetActive(true);
  Step();
  EXPECT_FALSE(effect->gameObject()->activeSelf());  // hidden until a gain
  counters->UpdateCurrency(game::Currency::Coin, 50);
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  counters->UpdateCurrency(game::Currency::Coin, -10, source);
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  counters->UpdateCurrency(game::Currency::Coin, 10, source);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  Step();
  EXPECT_EQ(particles->particleCount(), 10);
}

}  // namespace
