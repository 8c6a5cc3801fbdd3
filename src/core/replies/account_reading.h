#pragma once

#include "core/replies/reply.h"

/// What several replies say about the account in the same form. A list is replaced only once all of it has been read.
namespace darov::replies {

/// A purchase reports the days of every membership; a login only those of a grade that is in force.
enum class ItemSource { Login, Purchase };

/// Card backs, avatars and memberships, and the grade that follows from them.
void readOwnedItems(const Reply& reply, ItemSource source);
void readLimitedOffers(const Reply& reply);
void readFirstPurchase(const Reply& reply);
void readWinsAndLosses(const Reply& reply);

}  // namespace darov::replies
