/*
 * Test components that turn lifecycle callbacks and method calls into text lines in one
 * process-wide log, so a test can compare whole sequences. Recorder writes a word for the call
 * followed by its label; EarlyRecorder differs only in execution order, and Emitter supplies
 * events whose bound calls land on a Recorder. The log outlives each world, so a test has to clear
 * it before the part it wants to compare.
 */
#pragma once
// Components that record their lifecycle calls into one shared log, for order assertions.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/serialize/Event.h"
#include "engine/serialize/Reflect.h"

namespace lifecycle {

std::vector<std::string>& Log();

class Recorder : public engine::Component {
 public:
  std::string label;
  engine::Ref<Recorder> peer;
  bool keepAcrossLoads = false;
  bool destroySelfInAwake = false;
  int pings = 0;

  // The quoted names are what scene data and Invoke("Ping", ...) refer to; renaming a member here
  // leaves them unchanged.
  static void Reflect(engine::TypeBuilder<Recorder>& t) {
    t.Base<engine::Component>()
        .Field("label", &Recorder::label)
        .Field("peer", &Recorder::peer)
        .Field("keepAcrossLoads", &Recorder::keepAcrossLoads)
        .Method("Ping", &Recorder::Ping)
        .Method("Add", &Recorder::Add)
        .Method("Say", &Recorder::Say)
        .Method("SayCopy", &Recorder::SayCopy);
  }

  void Ping() {
    ++pings;
    Log().push_back("Ping " + label);
  }
  // Shares the counter with Ping, so one Ping and Add(5) leave pings at 6.
  void Add(int amount) {
    pings += amount;
    Log().push_back("Add " + label + " " + std::to_string(amount));
  }
  // Keeps where its text lives, to tell the caller's own text from a copy.
  void Say(const std::string& text) {
    // The address may outlive the string, so compare it and never read through it.
    texts.push_back(&text);
    Log().push_back("Say " + label + " " + text);
  }
  void SayCopy(std::string text) { Log().push_back("SayCopy " + label + " " + text); }
  std::vector<const std::string*> texts;

  void Awake() override {
    Log().push_back("Awake " + label);
    // Both switches are read only here, so they must be set before Awake runs.
    if (keepAcrossLoads) engine::DontDestroyOnLoad(gameObject());
    if (destroySelfInAwake) engine::Destroy(gameObject());
  }
  void OnEnable() override { Log().push_back("OnEnable " + label); }
  void Start() override { Log().push_back("Start " + label); }
  void Update() override { Log().push_back("Update " + label); }
  void OnDisable() override { Log().push_back("OnDisable " + label); }
  void OnDestroy() override { Log().push_back("OnDestroy " + label); }
};

// Updates before every Recorder whatever the creation order.
class EarlyRecorder final : public Recorder {
 public:
  static void Reflect(engine::TypeBuilder<EarlyRecorder>& t) { t.Base<Recorder>().ExecutionOrder(-100); }
};

// Holds a serialized event that scene data binds.
class Emitter final : public engine::Component {
 public:
  engine::Event<> onFire;
  engine::Event<int> onAmount;
  engine::Event<const std::string&> onText;
  static void Reflect(engine::TypeBuilder<Emitter>& t) {
    t.Base<engine::Component>()
        .Field("onFire", &Emitter::onFire)
        .Field("onAmount", &Emitter::onAmount)
        .Field("onText", &Emitter::onText);
  }
};

}  // namespace lifecycle
