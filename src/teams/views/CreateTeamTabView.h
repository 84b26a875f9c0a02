#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class InputField;
class TeamLocationView;
class TeamProfileJson;

/// What the creation tab and the edit dialog share: the badge, the kind of team, its lowest level and its place.
class TeamSettingsForm : public Component {
    DESCRIBED(TeamSettingsForm, Component)
public:
    void ChangeAvatar();
    void ToggleTeamType();
    void IncreaseMinLevel();
    void DecreaseMinLevel();

    /// The next and the previous choice of lowest level, round: an unknown value gives 200 and 1000.
    static int NextMinLevel(int level);
    static int PreviousMinLevel(int level);

protected:
    void RefreshForm();

    std::string _avatarName;
    int _minLevel = 200;
    bool _requiresApproval = false;
    Ref<Image> _teamImage;
    Ref<FontController> _typeText;
    Ref<FontController> _minLevelText;
    Ref<InputField> _descriptionField;
    Ref<TeamLocationView> _teamLocationView;
};

/// The team screen's Create tab.
class CreateTeamTabView : public TeamSettingsForm {
    DESCRIBED(CreateTeamTabView, TeamSettingsForm)
public:
    static constexpr char kTemplatePath[] = "features/team/CreateTeamTabView";

    static Ref<CreateTeamTabView> Create(const Ref<GameObject>& parent);

    void CreateTeam();

private:
    void Configure();

    Ref<InputField> _nameField;
};

/// Changes the player's team's description, badge, kind, lowest level and place. A save that fails says so and keeps
/// the dialog, with the edits, open.
class EditTeamInfoView : public TeamSettingsForm {
    DESCRIBED(EditTeamInfoView, TeamSettingsForm)
public:
    static constexpr char kTemplatePath[] = "features/team/EditTeamInfoDialog";

    static void Present(Ptr<TeamProfileJson> team);

    void Save();
    void HideDialog();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Load(Ptr<TeamProfileJson> team);
    void OnTeamUpdated(Ptr<TeamProfileJson> team);

    Ptr<TeamProfileJson> _team;
    Ref<FontController> _nameText;
    bool _saving = false;
};

} // namespace velmora
