/*
 * Looks items up by number in the two fixed catalogues, with one linear search behind both, and
 * derives names and picture names from them.
 */
#include "account/item_catalogue.h"

#include <span>

namespace darov {
namespace {

// The pointer leads into the constant arrays, so callers may keep it.
const CatalogueItem* find(std::span<const CatalogueItem> items, int number) {
    const auto found = std::ranges::find(items, number, &CatalogueItem::number);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const CatalogueItem* findCardBack(int number) {
    return find(kCardBacks, number);
}

const CatalogueItem* findAvatar(int number) {
    return find(kBoughtAvatars, number);
}

std::string_view getCardBackName(int number) {
    const CatalogueItem* item = findCardBack(number);
    return item ? item->name : "";
}

std::string cardBackPicture(int number) {
    // 8 gives "shop_img_pae8"; 7 is not listed and gives an empty string.
    return findCardBack(number) ? "shop_img_pae" + std::to_string(number) : "";
}

std::string avatarPicture(int number) {
    return findAvatar(number) ? "shop_img_avatar" + std::to_string(number) : "";
}

}  // namespace darov
