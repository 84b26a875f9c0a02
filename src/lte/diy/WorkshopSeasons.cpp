#include "lte/diy/WorkshopSeasons.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

const WorkshopSeasons::Entry* Runner() {
    const auto& all = Contributions<WorkshopSeasons>::All();
    return all.empty() ? nullptr : &all.front().entry;
}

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

} // namespace velmora
