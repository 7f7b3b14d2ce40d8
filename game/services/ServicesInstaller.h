#pragma once
// Puts the persistent services object into the world at start-up: the "GameServices" template
// (assets/prefabs/GameServices.json) when present, else an object with the default composition.

namespace engine {
class GameObject;
}

namespace game {

// Does nothing when a services object is already registered. Returns the services object.
engine::GameObject* InstallServices();

}  // namespace game
