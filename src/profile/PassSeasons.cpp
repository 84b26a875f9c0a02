/*
 * Forwards questions about the pass to the first contributed entry, which supplies the answers as
 * functions. Without an entry, or where it leaves a function unset, the answer is 0 or false, so
 * callers need no check of their own.
 */
#include "profile/PassSeasons.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

// Looked up on each call and not kept; entries after the first are ignored.
const PassSeasons::Entry* Seller() {
    const auto& all = Contributions<PassSeasons>::All();
    return all.empty() ? nullptr : &all.front().entry;
}

} // namespace

int PassSeasons::Purchased() {
    const Entry* seller = Seller();
    return seller && seller->purchased ? seller->purchased() : 0;
}

int PassSeasons::Premium() {
    const Entry* seller = Seller();
    return seller && seller->premium ? seller->premium() : 0;
}

int PassSeasons::Deluxe() {
    const Entry* seller = Seller();
    return seller && seller->deluxe ? seller->deluxe() : 0;
}

bool PassSeasons::Running(int season) {
    const Entry* seller = Seller();
    return seller && seller->running && seller->running(season);
}

int PassSeasons::Current() {
    const Entry* seller = Seller();
    return seller && seller->current ? seller->current() : 0;
}

bool PassSeasons::GiftShows(int season) {
    const Entry* seller = Seller();
    return seller && seller->giftShows && seller->giftShows(season);
}

} // namespace velmora
