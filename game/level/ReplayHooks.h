#pragma once
// The game's part of a headless replay (see engine/app/Replay.h), installed by the executable.
//   "given": {"lives": 0}  the run starts as the first scene starts the game (the services object and
//                          the data manager with the authored tables, kept across scene loads), then
//                          the saved lives are set once the record is loaded; "stars": 0..3 is the
//                          played level's stored best;
//   "expect": {"state": "End", "win": true}  the level's GameState by name at the end, and whether
//                          the attempt was won; also "timeText" (the HUD's time text), "lives" (the
//                          saved lives, with a data manager) and "alive" (the player is not dead).

namespace game {

void InstallReplayHooks();

}  // namespace game
