#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ExperimentMessage;

/// An A/B experiment. It decides once whether the player takes part and in which variant, and keeps that in the saved
/// player. Only those in `AppConfig::Experiments()` are running; the others answer as if nobody were enrolled.
///
/// The setting EXPERIMENT_<id> pins the decision, whatever the qualification says: `--set EXPERIMENT_809=1` gives
/// variant 1, and 0 keeps the player out. A player who is enrolled already stays so.
class Experiment {
public:
    /// What tells one experiment's enrolment from another's.
    struct Setup {
        int id = 0;
        std::vector<int> activeVariants{1, 2};
        int round = 1;
        bool excludeRevenue1000Users = false;
        bool noTrackingOnCreate = false;
    };

    /// The record's free parameters.
    enum class Parameter { V6, V7, V9, V10 };

    explicit Experiment(Setup setup);
    virtual ~Experiment() = default;

    /// The player's record, whether or not that experiment is running.
    static Ptr<ExperimentMessage> GetUserExperiment(int id);
    /// Pins the decision for this run, as the setting does.
    static void Pin(int id, int variant);

    bool IsRunning() const;
    Ptr<ExperimentMessage> UserExperiment() const;
    /// 0 when the player takes no part.
    int Variant() const;
    /// May be called any number of times.
    void Enroll();
    void StartTracking();
    bool TrackingEnabled() const;
    void UserInteractedWithFeature();
    /// Whether the player is among that share of all players. The answer never changes.
    bool SatisfiedSamplingPercentage(int percentSelected) const;
    virtual bool IsUserQualified() const { return true; }

    /// Without a record, parameters are empty and cannot be set.
    std::string GetText(Parameter parameter) const;
    int GetInt(Parameter parameter) const;
    bool GetBool(Parameter parameter) const;
    void SetText(Parameter parameter, std::string value);
    void SetInt(Parameter parameter, int value);
    void SetBool(Parameter parameter, bool value);

    const int id;
    const std::vector<int> activeVariants;
    const int round;
    const bool excludeRevenue1000Users;
    const bool noTrackingOnCreate;

protected:
    /// 0 leaves the player out.
    virtual int SelectVariant();
    virtual void OnCreate(ExperimentMessage& /*record*/) {}

private:
    int Decide();
};

/// Gives an experiment its one instance.
template <class T>
class ExperimentOf : public Experiment {
public:
    /// The variant that gets the change; 1 is the control group.
    static constexpr int kTestVariant = 2;

    static T& Instance() { return *_instance; }
    static bool Enabled() { return Instance().Variant() == kTestVariant; }

protected:
    explicit ExperimentOf(Setup setup) : Experiment(std::move(setup)) {}

private:
    static inline Global<T> _instance;
};

/// An experiment that enrols the player the first time that it is asked.
template <class T>
class EnrollingExperimentOf : public ExperimentOf<T> {
public:
    static bool Enabled() {
        T::Instance().Enroll();
        return ExperimentOf<T>::Enabled();
    }

protected:
    using ExperimentOf<T>::ExperimentOf;
};

namespace CustomExperiments {

/// Whether the experiment is retired: nobody is enrolled in it, and it is not reported.
bool IsSunset(int experimentId);

} // namespace CustomExperiments

} // namespace velmora
