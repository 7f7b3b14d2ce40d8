#pragma once
// Kind of every counter, reward, booster and item icon. The value names are the keys of the saved
// counters ("Coin" holds the coins), so they must never be renamed.

#include <cstdint>

#include "engine/serialize/Reflect.h"

namespace game {

enum class Currency : int32_t {
  Life = 0,
  Coin = 1,
  Gem = 2,
  Ad = 3,
  InfinityBullet = 4,
  Heal = 5,
  Shield = 6,
  Bomb = 7,
  InfinityLife = 8,
  Booster = 9,
  Skin = 10,
  BlockAd = 11,
  Bullet = 12,
  Star = 13,
  Magnet = 14,
  Speed = 15,
  Drone = 16,
  GoldenTicket = 17,
};

ENGINE_ENUM_NAMES(Currency, {Currency::Life, "Life"}, {Currency::Coin, "Coin"}, {Currency::Gem, "Gem"},
                  {Currency::Ad, "Ad"}, {Currency::InfinityBullet, "InfinityBullet"},
                  {Currency::Heal, "Heal"}, {Currency::Shield, "Shield"}, {Currency::Bomb, "Bomb"},
                  {Currency::InfinityLife, "InfinityLife"}, {Currency::Booster, "Booster"},
                  {Currency::Skin, "Skin"}, {Currency::BlockAd, "BlockAd"}, {Currency::Bullet, "Bullet"},
                  {Currency::Star, "Star"}, {Currency::Magnet, "Magnet"}, {Currency::Speed, "Speed"},
                  {Currency::Drone, "Drone"}, {Currency::GoldenTicket, "GoldenTicket"})

}  // namespace game
