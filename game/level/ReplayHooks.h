#pragma once
// The game's part of a headless replay (see engine/app/Replay.h), installed by the executable.
//   "given": {"lives": 0}  the run starts as the first scene starts the game (the services object and
//                          the data manager with the authored tables, kept across scene loads), then
//                          the saved lives are set once the record is loaded;
//   "expect": {"state": "End", "win": true}  the level's GameState by name at the end, and whether
//                          the attempt was won.

namespace game {

void InstallReplayHooks();

}  // namespace game
