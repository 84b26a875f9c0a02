#pragma once

#include "quests/QuestWrapper.h"

namespace velmora {

/// When a mastery's progress banner may show.
enum class MasteryToastTiming {
    /// As the home runs its popups.
    HUDView = 0,
    /// Right after a quest was claimed.
    QuestComplete = 1,
};

/// A level of a lifetime mastery: it reads its count from where the game keeps it and reports it to every level of
/// its chain, which become done, and wait to be celebrated, as the count passes their thresholds.
class MasteryWrapper : public QuestWrapper {
public:
    using QuestWrapper::QuestWrapper;

    std::string IconPath() const override { return {}; }
    std::string Title() const override;
    std::string Description() const override;

    /// Reads the count from its source and reports it.
    virtual void Refresh() = 0;
    virtual std::string LocalizationKey() const = 0;
    virtual MasteryToastTiming ToastTiming() const = 0;
    /// The player level from which the mastery's own feature opens; only the tooltip says it.
    virtual int MinLevel() const = 0;

    int Level() const;
    bool IsLastInChain() const;
    void HandleProgress(int newProgress);
    /// Acknowledges this level and those below it.
    void MarkComplete();
    bool ShouldShowToast(MasteryToastTiming timing) const;
    /// "40/50", the count capped at the level's threshold.
    std::string ProgressText() const;
    /// The same before the progress that a banner has yet to show.
    std::string NonPendingProgressText() const;
    /// What another player's badge of this level says it took.
    std::string OtherPlayerProgressText() const;
};

/// The mastery wrapper of a mastery record of a known type, else null.
std::shared_ptr<MasteryWrapper> CreateMasteryWrapper(UserQuestProgressMessage& quest);
/// The record's mastery wrapper, built on first use and kept by the record; null for a record that is no mastery.
MasteryWrapper* MasteryWrapperOf(const UserQuestProgressMessage& quest);

} // namespace velmora
