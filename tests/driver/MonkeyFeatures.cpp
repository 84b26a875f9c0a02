#include "app/App.h"
#include "app/state/GameState.h"
#include "config/player/PlayerWallet.h"
#include "driver/GrantHistory.h"
#include "driver/HomeDriver.h"
#include "driver/Monkey.h"
#include "driver/Tappable.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/text/InputField.h"
#include "messages/app/AppStateMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/user/UserStateMessage.h"

#include <ostream>
#include <ranges>

// The features that a veteran plays, through the buttons that a player would press.

namespace velmora {

namespace {

/// A veteran: far into the levels, past the first two rooms, whose HUD shows the events' icons.
constexpr std::array kVeteranSetUp{"player 250 300", "finish 462", "finish 463"};
/// Presses inside a feature, after the one that took the player in.
constexpr int kFeatureSteps = 6;
/// A kill inside a feature's claim falls within so many frames of the press that took the player in.
constexpr int kClaimKillFrames = 600;
/// After the relaunch, what a claim cut short left is looked at once the login's own grants are in.
constexpr double kClaimSettleSeconds = 5;
/// What the player types into a field: a name, a chat line, a team's name; markup and emoji among them.
constexpr std::array kTyped{"Monkey",
                            "Hello team!",
                            "<b>bold</b> & <i>not</i>",
                            "Good luck 👋🌷",
                            "A line long enough to wrap over the width of the chat's bubble, and then some more",
                            "Lanternfolk"};

/// The dialogs that say the backend could not be reached, and the press that closes each, after which a player tries
/// again.
constexpr std::array kNetworkErrorButtons{"NetworkErrorDialog/Positive", "GDTNetworkErrorDialog/Positive",
                                          "PVPNetworkErrorDialog/Positive"};

/// A goal names a button as `Driver::Find` does, by the path above it where the button's own name is a kit's.
bool IsNamedOneOf(const GameObject& object, const std::vector<const char*>& names) {
    return std::ranges::any_of(names, [&](const char* candidate) { return Driver::Matches(object, candidate); });
}

Ref<GameObject> WayIn(const std::vector<const char*>& waysIn) {
    for (const char* name : waysIn) {
        if (const Ref<GameObject> button = Driver::Find(name); button && IsTappable(*button)) {
            return button;
        }
    }
    return nullptr;
}

/// An empty field on screen that takes a press, as a name or a chat line waits to be typed.
Ref<InputField> EmptyField() {
    for (const Ref<InputField>& field : FindObjectsOfType<InputField>()) {
        if (field && field->GetText().empty() && IsTappable(*field->GetGameObject())) {
            return field;
        }
    }
    return nullptr;
}

} // namespace

const std::vector<Monkey::Feature>& Monkey::Features() {
    static const std::vector<Feature> features{
        {"team",
         {"BottomMenuHUDView/Teams"},
         {"Tap", "Join", "Ask", "Create", "Save", "Leave", "Positive", "Okay", "Next", "Go", "Done"},
         false},
        {"team chat", {"BottomMenuHUDView/Teams"}, {"Chat", "Send", "Reveal", "Claim", "Next", "Okay"}, true},
        {"team contest",
         {"BottomMenuHUDView/Teams"},
         {"Contest", "OptIn", "Start", "TeamContestNodeView", "TeamContestGamePreviewDialog/Play/Rect", "Play", "Next",
          "Go", "Claim", "Collect", "Okay"},
         true},
        {"match",
         {"BottomMenuHUDView/PVP", "PVPHUDIcon(Clone)/Button"},
         {"Enter", "Go", "Start", "Play", "Next", "Collect", "Okay"},
         true},
        {"tournament",
         {"BottomMenuHUDView/Events", "GDTHUDIcon(Clone)/Button"},
         {"Enter", "Go", "Start", "Play", "Next", "Continue", "Collect", "Okay"},
         true},
        {"event room",
         {"BottomMenuHUDView/Challenges", "LTEHUDIcon(Clone)/Button"},
         {"Enter", "Unlock", "Next", "Ok", "Okay"},
         false},
        {"workshop", {"BottomMenuHUDView/DIY"}, {"Enter", "Unlock", "Place", "Next", "Ok", "Okay", "Collect"}, true},
        {"quests", {"QuestHUDIcon(Clone)/Button"}, {"Claim/Button", "Collect", "Okay"}, true},
        {"mastery", {"BottomMenuHUDView/Profile"}, {"Mastery", "Collect", "Share", "Okay"}, true},
        {"season pass",
         {"SeasonPassHUDIcon(Clone)/Button"},
         {"Claim", "Collect", "Continue", "Next", "Ok", "Okay"},
         true},
        {"wheel",
         {"BottomMenuHUDView/VIP", "VIPHUDIcon(Clone)/Button"},
         {"Enter", "FreeSpin", "Collect", "Okay"},
         true},
        {"piggy bank", {"PiggyBankHUDButton(Clone)/Button"}, {"BuyButton", "Buy", "Collect", "Okay"}, true},
    };
    return features;
}

/// Makes the first life's new player a veteran, as a save of one would be, before the monkey's first action.
void Monkey::BecomeAVeteran() {
    for (const char* line : kVeteranSetUp) {
        _driver->Run(line);
    }
}

std::vector<const Monkey::Feature*> Monkey::FeaturesShowing(bool crediting) const {
    std::vector<const Feature*> showing;
    if (!AtHomeAtRest()) {
        return showing;
    }
    for (const Feature& feature : Features()) {
        if ((!crediting || feature.credits) && WayIn(feature.waysIn)) {
            showing.push_back(&feature);
        }
    }
    return showing;
}

bool Monkey::FeatureShows() const {
    return !FeaturesShowing(false).empty();
}

void Monkey::PlayAFeature() {
    const std::vector<const Feature*> showing = FeaturesShowing(false);
    PlayFeature(*showing[static_cast<size_t>(_random.Next(static_cast<int>(showing.size())))]);
}

/// Goes into the feature by its button and presses its own buttons a few times, typing into an empty field on the
/// way; what is left open is left to the next actions, as a player's would be. The VIP wheel, once it shows, is left
/// to the wheel's own action, which takes its spins, its Collect and a close between them; a quest's Claim in the
/// quests' list is left to the quest's claim, which counts it.
void Monkey::PlayFeature(const Feature& feature, bool dying) {
    ++_report.counts[Concat("feature ", feature.name)];
    Doing(Concat("the ", feature.name));
    _driver->TapAt(Driver::ScreenCentre(*WayIn(feature.waysIn)));
    _driver->Advance(_random.Range(1.f, 2.5f));
    for (int step = 0; step < kFeatureSteps; ++step) {
        if (AnswerANetworkError()) {
            continue;
        }
        if (_random.Next(2) == 0 && TypeIntoAField()) {
            continue;
        }
        if (!dying && (WheelShows() || QuestClaimShows())) {
            return;
        }
        std::vector<Ref<GameObject>> goals;
        std::ranges::copy_if(TappableObjects(), std::back_inserter(goals),
                             [&](const Ref<GameObject>& object) { return IsNamedOneOf(*object, feature.goals); });
        if (goals.empty()) {
            return;
        }
        const Ref<GameObject> goal = goals[static_cast<size_t>(_random.Next(static_cast<int>(goals.size())))];
        ++_report.counts[Concat(feature.name, ": ", ReplaceAll(goal->Name(), "(Clone)", ""))];
        Doing(Concat("the ", feature.name, "'s ", goal->Name()));
        _driver->TapAt(Driver::ScreenCentre(*goal));
        _driver->Advance(_random.Range(0.5f, 2.f));
    }
}

/// Types a line into an empty field on screen, as a player fills in a name or a chat line; false without one.
bool Monkey::TypeIntoAField() {
    const Ref<InputField> field = EmptyField();
    if (!field) {
        return false;
    }
    _driver->TapAt(Driver::ScreenCentre(*field->GetGameObject()));
    _driver->Type(kTyped[static_cast<size_t>(_random.Next(static_cast<int>(kTyped.size())))]);
    ++_report.counts["lines typed"];
    _driver->Advance(_random.Range(0.2f, 0.8f));
    return true;
}

/// Closes the dialog that says the backend could not be reached, as a player does before trying again; false where
/// none is on top.
bool Monkey::AnswerANetworkError() {
    const std::vector<Ref<GameObject>> tappable = TappableObjects();
    const auto answer = std::ranges::find_if(tappable | std::views::reverse, [](const Ref<GameObject>& object) {
        return std::ranges::any_of(kNetworkErrorButtons,
                                   [&](const char* name) { return Driver::Matches(*object, name); });
    });
    if (answer == (tappable | std::views::reverse).end()) {
        return false;
    }
    ++_report.counts["network errors answered"];
    _driver->TapAt(Driver::ScreenCentre(**answer));
    _driver->Advance(_random.Range(1.f, 2.f));
    return true;
}

/// Plays a feature that pays and dies somewhere inside it, in its claim or near it.
void Monkey::ClaimAndDie() {
    const std::vector<const Feature*> showing = FeaturesShowing(true);
    const Feature& feature = *showing[static_cast<size_t>(_random.Next(static_cast<int>(showing.size())))];
    _cutShort = Before(CutShort::Inside::Claim);
    _cutShort->feature = feature.name;
    ++_report.counts[Concat("kills inside the ", feature.name)];
    _driver->InterruptAfter(_random.Next(kClaimKillFrames));
    try {
        PlayFeature(feature, true);
        _driver->Advance(kClaimKillFrames * Driver::kFrame);
    } catch (const DriverInterrupted&) {
    }
    Doing(Concat("a kill inside the ", feature.name));
    Kill();
}

Monkey::NewGrants Monkey::GrantsSince(const CutShort& before) {
    NewGrants since;
    std::multiset<GrantRecord> earlier = before.grants;
    for (const Ptr<UserRewardEventMessage>& grant : App::State()->user->recentRewards) {
        if (!grant) {
            continue;
        }
        if (const auto seen = earlier.find(RecordOf(*grant)); seen != earlier.end()) {
            earlier.erase(seen);
            continue;
        }
        const GrantedAmounts amounts = AmountsOf(*grant);
        since.grants.insert(GrantKey(*grant));
        since.coins += amounts.coins;
        since.gems += amounts.gems;
    }
    return since;
}

/// After the relaunch: what a kill inside a claim cut short is paid once or not at all. A grant that the relaunch
/// gives again after the dead game had saved it is paid twice; coins or gems beyond what the history shows were paid
/// without a record.
void Monkey::CheckWhatAClaimLeft(const CutShort& before) {
    _driver->Advance(kClaimSettleSeconds);
    const NewGrants since = GrantsSince(before);
    for (const std::string& grant : std::set<std::string>(since.grants.begin(), since.grants.end())) {
        const size_t times = since.grants.count(grant);
        if (times > std::max<size_t>(before.grantedAtDeath.count(grant), 1)) {
            Note(Format("a kill inside the {0} granted \"{1}\" {2} times, {3} before the kill", before.feature, grant,
                        times, before.grantedAtDeath.count(grant)));
        }
    }
    // An order that the store credits meanwhile brings its own gems and coins, outside the grants' history.
    const int coins = UserWallet().Coins();
    const int gems = UserWallet().Gems();
    if (CreditedSince(before.creditedOrders) == 0 &&
        (coins > before.coins + since.coins || gems > before.gems + since.gems)) {
        Note(Format("a kill inside the {0} left {1} coins and {2} gems, more than the {3} and {4} that were held and "
                    "granted",
                    before.feature, coins, gems, before.coins + since.coins, before.gems + since.gems));
    }
}

} // namespace velmora
