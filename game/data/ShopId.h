/*
 * Gives each shop entry and offer a fixed number and a text name. The enum and the name table
 * below it must be kept in step: a new id needs a line in both. Table rows carry the id in
 * PurchaseInfo, and GameDataManager takes it to tell the purchase, claim and offer records apart.
 */
#pragma once
// Identity of every shop entry and offer. The value names are parts of saved keys
// ("buy_StarterPack", "claim_DailyDeal_count"), so they must never be renamed.

#include <cstdint>

#include "engine/serialize/Reflect.h"

namespace game {

// The numbers are written out, so inserting or reordering lines does not shift the others. Some
// names also occur in Currency, but the numbering is separate: Bomb is the last booster kind
// there, while Shield follows Bomb here, so a cast cannot convert one to the other.
enum class ShopId : int32_t {
  GoldenTicket = 0,
  PiggyBank = 1,
  BitOfLives = 2,
  StashOfLives = 3,
  HoardOfLives = 4,
  UnboundedLives = 5,
  StarterPack = 6,
  SpecialOffer = 7,
  BlockAd = 8,
  DailyPack = 9,
  RookiePack = 10,
  ApprenticePack = 11,
  AdventurerPack = 12,
  ExpertPack = 13,
  DailyDeal = 14,
  PurseOfCoins = 15,
  PouchOfCoins = 16,
  CaseOfCoins = 17,
  BitOfGem = 18,
  HandfulOfGem = 19,
  BoxOfGem = 20,
  SackOfGem = 21,
  TrunkOfGem = 22,
  VaultOfGem = 23,
  InfinityBullet = 24,
  Heal = 25,
  Bomb = 26,
  Shield = 27,
};

// These strings are the text form of the ids. Changing one would leave records saved under the old
// text unfound.
ENGINE_ENUM_NAMES(ShopId, {ShopId::GoldenTicket, "GoldenTicket"}, {ShopId::PiggyBank, "PiggyBank"},
                  {ShopId::BitOfLives, "BitOfLives"}, {ShopId::StashOfLives, "StashOfLives"},
                  {ShopId::HoardOfLives, "HoardOfLives"}, {ShopId::UnboundedLives, "UnboundedLives"},
                  {ShopId::StarterPack, "StarterPack"}, {ShopId::SpecialOffer, "SpecialOffer"},
                  {ShopId::BlockAd, "BlockAd"}, {ShopId::DailyPack, "DailyPack"},
                  {ShopId::RookiePack, "RookiePack"}, {ShopId::ApprenticePack, "ApprenticePack"},
                  {ShopId::AdventurerPack, "AdventurerPack"}, {ShopId::ExpertPack, "ExpertPack"},
                  {ShopId::DailyDeal, "DailyDeal"}, {ShopId::PurseOfCoins, "PurseOfCoins"},
                  {ShopId::PouchOfCoins, "PouchOfCoins"}, {ShopId::CaseOfCoins, "CaseOfCoins"},
                  {ShopId::BitOfGem, "BitOfGem"}, {ShopId::HandfulOfGem, "HandfulOfGem"},
                  {ShopId::BoxOfGem, "BoxOfGem"}, {ShopId::SackOfGem, "SackOfGem"},
                  {ShopId::TrunkOfGem, "TrunkOfGem"}, {ShopId::VaultOfGem, "VaultOfGem"},
                  {ShopId::InfinityBullet, "InfinityBullet"}, {ShopId::Heal, "Heal"}, {ShopId::Bomb, "Bomb"},
                  {ShopId::Shield, "Shield"})

}  // namespace game
