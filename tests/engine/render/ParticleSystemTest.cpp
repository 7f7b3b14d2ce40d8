// Particle emission, lifetime, the live-particle buffer and play/stop/clear.

#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;

namespace {

class Particles : public render_tests::RenderTest {
 protected:
  // Makes a system whose counts can be worked out by hand: 10 births a second, each living 1 s,
  // none moving. The fields are set inside the batch so that the component wakes with them,
  // playOnAwake = false above all.
  ParticleSystem* Make(const std::string& name, engine::Transform* parent = nullptr) {
    world->BeginBatch();
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionRate = 10;
    ps->startLifetime = 1;
    ps->startSpeed = 0;
    world->EndBatch();
    return ps;
  }
};

TEST_F(Particles, Emission_FollowsRateAndLifetime_CappedByMaxParticles) {
  ParticleSystem* ps = Make("Fx");
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  // 0.55 s at 10 per second is 5.5 births, so 5 are alive and the half is carried over. After 1.05
  // s in all, 10.5 births give 10.
  ps->Simulate(0.55f);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->particleCount(), 10);
  ps->Simulate(0.6f);  // the first 5 are 1.1 s old and gone; 6 more were born
  EXPECT_EQ(ps->particleCount(), 11);

  ps->Clear();
  ps->maxParticles = 3;
  // A full second would bring 10 births, but the cap holds the count at 3.
  ps->Simulate(1.0f);
  EXPECT_EQ(ps->particleCount(), 3);
}

// Room for the live particles is reserved when the system wakes, so a rate switched on while playing
// (a shaking brick's dust) fills it without moving the particles; a burst beyond the room still
// emits in full, up to the cap.
TEST_F(Particles, Storage_ReservedAtAwake_ABurstBeyondItStillEmitsInFull) {
  ParticleSystem* ps = Make("Dust");
  ps->Play();
  ps->Simulate(0.1f);
  ASSERT_EQ(ps->particleCount(), 1);
  // The address of the first particle is kept to show later whether the buffer has moved.
  const Particle* first = ps->particles().data();
  ps->emissionRate = 20;
  for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
  // One second at 20 per second gives about 20 live particles; the bound of 19 leaves room for
  // rounding at a birth or an expiry.
  EXPECT_GE(ps->particleCount(), 19);
  EXPECT_EQ(ps->particles().data(), first) << "emission within the room does not reallocate";

  const int before = ps->particleCount();
  ps->Emit(300);
  EXPECT_EQ(ps->particleCount(), before + 300);
  ps->maxParticles = 400;
  // The first burst left more than 300 alive, so only part of this one fits under the cap of 400.
  ps->Emit(300);
  EXPECT_EQ(ps->particleCount(), 400);
}

TEST_F(Particles, ScaledTime_PausedGameFreezesParticles) {
  ParticleSystem* ps = Make("Fx");
  ps->Play();
  // Half a second of frames, shorter than the 1 s lifetime, so nothing has expired yet.
  Step(30, 1.0f / 60);
  const int live = ps->particleCount();
  EXPECT_GT(live, 0);
  engine::Time::SetTimeScale(0);
  // Two seconds of frames is twice the lifetime: the count can stay the same only if both ageing
  // and emission follow scaled time.
  Step(120, 1.0f / 60);
  EXPECT_EQ(ps->particleCount(), live);
  // The time scale is set through a static call, so it is put back before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(Particles, StopLetsLiveParticlesFinish_NonLoopingEndsAfterDuration) {
  ParticleSystem* ps = Make("Fx");
  ps->Play();
  ps->Simulate(0.5f);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  const int live = ps->particleCount();
  // The oldest particle is now about 0.6 s old, still under its 1 s lifetime. The further 1.0 s
  // below outlives them all.
  ps->Simulate(0.2f);
  EXPECT_EQ(ps->particleCount(), live);
  ps->Simulate(1.0f);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->looping = false;
  ps->duration = 0.3f;
  // Each burst is a time and a count. With no steady rate, 0.1 s gives the first 4. At 0.35 s the
  // second burst has made it 6, and the 0.3 s duration is over, so playing has ended while the
  // particles live on.
  ps->bursts = {{0, 4}, {0.2f, 2}};
  ps->emissionRate = 0;
  ps->Play();
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->particleCount(), 4);
  ps->Simulate(0.25f);
  EXPECT_EQ(ps->particleCount(), 6);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, Buffer_ReadWrite_ZeroLifetimeRemoves) {
  ParticleSystem* ps = Make("Fx");
  ps->Emit(4);
  std::array<Particle, 1000> buffer{};
  const int n = ps->GetParticles(buffer);
  ASSERT_EQ(n, 4);
  // A buffer shorter than the live count gets only as many particles as it holds.
  std::array<Particle, 2> small{};
  EXPECT_EQ(ps->GetParticles(small), 2);

  buffer[0].position = {3, 4, 0};
  buffer[1].remainingLifetime = 0;
  buffer[2].remainingLifetime = -1;
  // Entries 1 and 2 have no lifetime left and are dropped, which leaves entries 0 and 3 with entry
  // 0 still first.
  ps->SetParticles(std::span<const Particle>(buffer.data(), static_cast<size_t>(n)));
  ASSERT_EQ(ps->particleCount(), 2);
  EXPECT_FLOAT_EQ(ps->particles()[0].position.x, 3);
  EXPECT_FLOAT_EQ(ps->particles()[0].position.y, 4);

  // Moved particles keep their own velocity from there.
  buffer[0].velocity = {1, 0, 0};
  ps->SetParticles(std::span<const Particle>(buffer.data(), 1));
  // Half a second at 1 unit per second moves x from 3 to 3.5.
  ps->Simulate(0.5f);
  EXPECT_FLOAT_EQ(ps->particles()[0].position.x, 3.5f);
}

TEST_F(Particles, PlayStopClear_WithChildren_AndStartValuesFromRanges) {
  ParticleSystem* parent = Make("Parent");
  ParticleSystem* child = Make("Child", parent->transform());
  // Passing false acts on this system alone; without an argument, Play, Stop and Clear reach the
  // children too.
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop();
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());

  child->startLifetime = {0.4f, 0.65f};
  child->startSize3D = true;
  child->startSizeXYZ = {4, 10, 1};
  // The child is stopped here, and Emit still gives all 50.
  child->Emit(50);
  parent->Clear(false);
  ASSERT_EQ(child->particleCount(), 50);
  for (const Particle& p : child->particles()) {
    EXPECT_GE(p.startLifetime, 0.4f);
    EXPECT_LE(p.startLifetime, 0.65f);
    EXPECT_FLOAT_EQ(p.startSize3D.y, 10);
  }
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
}

}  // namespace
