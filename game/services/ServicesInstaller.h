#pragma once
// Puts the persistent services object into the world: the "GameServices" template
// (assets/prefabs/GameServices.json), the one place its components and their order are set.

namespace engine {
class GameObject;
}

namespace game {

// Does nothing when a services object is already registered. Returns the services object, or
// nullptr (logged) when the template is missing or holds no GameServiceManager.
engine::GameObject* InstallServices();

}  // namespace game
