/*
 * Logs a request for an app-open ad; shows nothing.
 */
#include "game/services/EditorOpenAdClient.h"

#include "engine/core/Debug.h"

namespace game {

void EditorOpenAdClient::ShowAdIfAvailable() { engine::Debug::Log("show editor openAd"); }

}  // namespace game
