/*
 * Decides whether a player joins an A/B experiment, saves the outcome as a record on the user and
 * answers later questions from that record. Enroll asks Decide for a variant, stores the record
 * under the experiment's id and then hands it to OnCreate. Variant, the tracking calls and the
 * parameter accessors go through UserExperiment, which hides the record unless
 * AppConfig::Experiments() lists the experiment. Taking an experiment off that list therefore
 * switches it off without erasing anything, and putting it back revives the saved variant.
 */
#include "config/experiments/Experiment.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/SessionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

constexpr int kExcludedRevenue = 1000;
// A multiple of 100, so that each remainder from 0 to 99 covers an equal share of the numbers
// below it.
constexpr int kSamplingNumberLimit = 1'000'000;
constexpr int kNotPinned = -1;

/// First and last ids.
constexpr std::pair<int, int> kSunsetExperimentIds[] = {
    {332, 334}, {341, 349}, {401, 402}, {411, 411}, {413, 414}, {420, 428}, {430, 450}, {500, 507},
    {509, 520}, {522, 525}, {527, 527}, {529, 546}, {548, 602}, {604, 647}, {649, 650}, {700, 716},
    {718, 753}, {755, 757}, {759, 770}, {772, 779}, {782, 791}, {793, 794}, {804, 806}};

std::string PinKey(int id) {
    return Concat("EXPERIMENT_", id);
}

// Parameter values index this array, so its order must follow the enum: V9 is 2 and picks v9. A
// value beyond the array makes at() throw.
std::string& FieldOf(ExperimentMessage& record, Experiment::Parameter parameter) {
    constexpr std::array kFields{&ExperimentMessage::v6, &ExperimentMessage::v7, &ExperimentMessage::v9,
                                 &ExperimentMessage::v10};
    return record.*kFields.at(size_t(parameter));
}

void NoteStartingPoint(ExperimentMessage& record) {
    record.initialLevel = PlayerLevel();
    record.initialExpansionCount = UserRooms().NormalExpansionCount();
}

} // namespace

// Both ends of a range count: 647 and 649 are retired, while 648 lies between two ranges and is
// not.
bool CustomExperiments::IsSunset(int experimentId) {
    return std::ranges::any_of(kSunsetExperimentIds,
                               [&](auto range) { return experimentId >= range.first && experimentId <= range.second; });
}

Experiment::Experiment(Setup setup)
    : id(setup.id),
      activeVariants(std::move(setup.activeVariants)),
      round(setup.round),
      excludeRevenue1000Users(setup.excludeRevenue1000Users),
      noTrackingOnCreate(setup.noTrackingOnCreate) {}

Ptr<ExperimentMessage> Experiment::GetUserExperiment(int id) {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? GetValueOrDefault(user->experiments, id) : nullptr;
}

void Experiment::Pin(int id, int variant) {
    DeveloperSettings::SetEditorInt(PinKey(id), variant);
}

bool Experiment::IsRunning() const {
    return std::ranges::count(AppConfig::Experiments(), id, &Experiment::id) > 0;
}

Ptr<ExperimentMessage> Experiment::UserExperiment() const {
    const Ptr<ExperimentMessage> record = GetUserExperiment(id);
    return record && IsRunning() ? record : nullptr;
}

int Experiment::Variant() const {
    const Ptr<ExperimentMessage> record = UserExperiment();
    return record ? record->variant : 0;
}

int Experiment::SelectVariant() {
    return RandomElement(activeVariants);
}

// The order settles which rule wins. Retirement, a missing user, the server's block and an
// existing record come before the pin, so a pin cannot override them; revenue and qualification
// come after it, so a pin skips both.
int Experiment::Decide() {
    if (CustomExperiments::IsSunset(id) || !IsRunning() || !App::User().User()) {
        return 0;
    }
    if (const auto config = App::UserConfig(); config && ContainsItem(config->disabledEnrollExperimentIds, id)) {
        Log::Info("Server blocked enrollment in experiment {0}", id);
        return 0;
    }
    if (UserExperiment()) {
        return 0;
    }
    // No pin is -1, because 0 is a real pin that keeps the player out.
    if (const int pinned = DeveloperSettings::GetEditorInt(PinKey(id), kNotPinned); pinned != kNotPinned) {
        return pinned;
    }
    if (excludeRevenue1000Users && UserPurchases().TotalRevenue() >= kExcludedRevenue) {
        return 0;
    }
    return IsUserQualified() ? SelectVariant() : 0;
}

void Experiment::Enroll() {
    const int variant = Decide();
    if (variant == 0) {
        return;
    }
    const auto record = New<ExperimentMessage>();
    record->id = id;
    record->variant = variant;
    record->sessionID = App::Session()->id;
    record->clientVersion = AppConfig::VERSION();
    record->round = round;
    record->noTracking = noTrackingOnCreate;
    NoteStartingPoint(*record);
    // The record must be in the saved user before OnCreate runs: an override that calls SetInt
    // finds it through UserExperiment, and without the entry the value would be dropped. Decide
    // has already made sure that there is a user.
    App::User().User()->experiments[id] = record;
    OnCreate(*record);

    Log::Info("Enrolled in Experiment {0}: {1}", id, variant);
    Breadcrumbs::AddMetadata("user", Concat("Experiment ", id), variant);
}

void Experiment::StartTracking() {
    // The starting point is taken again here: for a player who joined at level 5 and is tracked
    // from level 12, the record says 12. A second call finds noTracking cleared and changes
    // nothing.
    if (const Ptr<ExperimentMessage> record = UserExperiment(); record && record->noTracking) {
        Log::Info("Starting tracking for Experiment {0}", id);
        record->noTracking = false;
        NoteStartingPoint(*record);
    }
}

bool Experiment::TrackingEnabled() const {
    const Ptr<ExperimentMessage> record = UserExperiment();
    return record && !record->noTracking;
}

void Experiment::UserInteractedWithFeature() {
    if (!IsRunning()) {
        return;
    }
    if (const Ptr<ExperimentMessage> record = UserExperiment(); record && !record->interactedWithFeature) {
        record->interactedWithFeature = true;
        Log::Info("User interacted with feature for Experiment {0}", id);
    }
    Breadcrumbs::AddMetadata("user", Concat("Experiment ", id, " Interacted"), "1");
}

bool Experiment::SatisfiedSamplingPercentage(int percentSelected) const {
    const Ptr<AppStateMessage> state = App::State();
    if (!state) {
        return false;
    }
    // The number is drawn once per experiment and kept in the app state, so later calls agree.
    // 345,617 leaves 17, which is inside 20 percent but outside 10; raising the share only adds
    // players.
    if (!state->experimentRandomNumbers.contains(id)) {
        state->experimentRandomNumbers[id] = Random::Shared().Next(kSamplingNumberLimit);
    }
    return state->experimentRandomNumbers[id] % 100 < percentSelected;
}

std::string Experiment::GetText(Parameter parameter) const {
    const Ptr<ExperimentMessage> record = UserExperiment();
    return record ? FieldOf(*record, parameter) : std::string();
}

// No record, an unset parameter and text that is not a number all give 0, so callers cannot tell
// them from a stored 0.
int Experiment::GetInt(Parameter parameter) const {
    return ParseInt(GetText(parameter)).value_or(0);
}

bool Experiment::GetBool(Parameter parameter) const {
    return GetText(parameter) == "1";
}

void Experiment::SetText(Parameter parameter, std::string value) {
    if (const Ptr<ExperimentMessage> record = UserExperiment()) {
        FieldOf(*record, parameter) = std::move(value);
    }
}

void Experiment::SetInt(Parameter parameter, int value) {
    SetText(parameter, Concat(value));
}

// The bool becomes 1 or 0 on its way through SetInt, and GetBool looks for exactly that "1".
void Experiment::SetBool(Parameter parameter, bool value) {
    SetInt(parameter, value);
}

} // namespace velmora
