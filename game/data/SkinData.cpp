/*
 * Looks up skins by id, character name or skeleton asset name, and can put the table in id order.
 * The lookups scan skinList from the front and return the first match or null, so list order
 * decides between duplicates. Their pointers refer into the list and must not be kept across
 * SortById.
 */
#include "game/data/SkinData.h"

#include <algorithm>
#include <cctype>

#include "game/foundation/TableAssetLoader.h"

namespace game {

namespace {
// The size check must come first, because std::equal reads as many characters from b as a has. The
// casts are needed because std::tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

void SkinInfo::Reflect(engine::TypeBuilder<SkinInfo>& t) {
  t.Field("skeletonDataAsset", &SkinInfo::skeletonDataAsset)
      .Field("skelAssetName", &SkinInfo::_skelAssetName)
      .Field("id", &SkinInfo::id)
      .Field("characterName", &SkinInfo::characterName)
      .Field("description", &SkinInfo::description)
      .Field("weapon", &SkinInfo::weapon)
      .Field("priceType", &SkinInfo::priceType)
      .Field("value", &SkinInfo::value);
}

const SkinInfo* SkinData::GetSkinInfoByID(int id) const {
  for (const SkinInfo& s : skinList) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

const SkinInfo* SkinData::GetSkinInfoByName(std::string_view name) const {
  for (const SkinInfo& s : skinList) {
    if (EqualsIgnoreCase(s.characterName, name)) return &s;
  }
  return nullptr;
}

const SkinInfo* SkinData::GetSkinInfoBySkelName(std::string_view name) const {
  for (const SkinInfo& s : skinList) {
    if (EqualsIgnoreCase(s.SkelAssetName(), name)) return &s;
  }
  return nullptr;
}

// The stable sort keeps skins with equal ids in their earlier order, so GetSkinInfoByID still
// finds the same one. The new order also changes which locked skin counts as first in the table.
void SkinData::SortById() {
  std::stable_sort(skinList.begin(), skinList.end(),
                   [](const SkinInfo& a, const SkinInfo& b) { return a.id < b.id; });
  Save();
}

std::shared_ptr<SkinData> SkinData::LoadAsset(const std::string& name) {
  return LoadTableAsset<SkinData>(name);
}

void SkinData::Reflect(engine::TypeBuilder<SkinData>& t) { t.Field("skinList", &SkinData::skinList); }

ENGINE_REGISTER_TYPE(SkinInfo)
ENGINE_REGISTER_TYPE(SkinData)

}  // namespace game
