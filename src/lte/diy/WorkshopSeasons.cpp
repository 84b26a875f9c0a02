/*
 * Forwards each question about seasons to the function pointer that a contributed entry holds for
 * it. The entry is looked up again on each call, and no answer is kept here. An entry may fill in
 * only some of its pointers: each is tested before its call, and a gap gives the same empty answer
 * as having no entry.
 */
#include "lte/diy/WorkshopSeasons.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

// The first contribution alone answers; any further ones are ignored.
const WorkshopSeasons::Entry* Runner() {
    const auto& all = Contributions<WorkshopSeasons>::All();
    return all.empty() ? nullptr : &all.front().entry;
}

// The argument picks which pointer of the entry to use: with `&Entry::coming`, `runner->*question`
// reads `runner->coming`, which is tested, then called.
Ptr<SeasonPassEventMessage> Ask(Ptr<SeasonPassEventMessage> (*WorkshopSeasons::Entry::*question)()) {
    const WorkshopSeasons::Entry* runner = Runner();
    return runner && runner->*question ? (runner->*question)() : nullptr;
}

} // namespace

bool WorkshopSeasons::Open() {
    const Entry* runner = Runner();
    return runner && runner->open && runner->open();
}

Ptr<SeasonPassEventMessage> WorkshopSeasons::Running() {
    return Ask(&Entry::running);
}

Ptr<SeasonPassEventMessage> WorkshopSeasons::Coming() {
    return Ask(&Entry::coming);
}

Ptr<SeasonPassEventMessage> WorkshopSeasons::Last() {
    return Ask(&Entry::last);
}

int64_t WorkshopSeasons::StartTime(const SeasonPassEventMessage& season) {
    const Entry* runner = Runner();
    return runner && runner->startTime ? runner->startTime(season) : 0;
}

int64_t WorkshopSeasons::EndTime(const SeasonPassEventMessage& season) {
    const Entry* runner = Runner();
    return runner && runner->endTime ? runner->endTime(season) : 0;
}

std::vector<Ptr<DIYItemMessage>> WorkshopSeasons::UnownedPieces(SeasonPassEventMessage& season) {
    const Entry* runner = Runner();
    return runner && runner->unownedPieces ? runner->unownedPieces(season) : std::vector<Ptr<DIYItemMessage>>{};
}

Ptr<DIYItemMessage> WorkshopSeasons::FeaturedPiece(SeasonPassEventMessage& season) {
    const Entry* runner = Runner();
    return runner && runner->featuredPiece ? runner->featuredPiece(season) : nullptr;
}

bool WorkshopSeasons::CanClaim(SeasonPassEventMessage& season, int64_t diyItemId) {
    const Entry* runner = Runner();
    return runner && runner->canClaim && runner->canClaim(season, diyItemId);
}

} // namespace velmora
