#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace velmora {

class Image;
class TeamAvatarItemView;

/// The badge picker of the team forms: every badge of the content in a grid, the chosen one lit, and a save that
/// hands the choice back.
class SelectTeamAvatarView : public Component {
    DESCRIBED(SelectTeamAvatarView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/SelectTeamAvatarDialog";
    using UpdateHandler = Action<std::string>;

    static void Present(std::string avatarName, UpdateHandler updateHandler);

    void Save();
    void HideDialog();
    void OnCloseButtonPressed() { HideDialog(); }
    const std::string& AvatarName() const { return _avatarName; }

private:
    void Configure(std::string avatarName, UpdateHandler updateHandler);
    void Choose(std::string avatarName);
    void Refresh();

    std::string _avatarName;
    UpdateHandler _updateHandler;
    std::vector<Ref<TeamAvatarItemView>> _avatarItems;
    Ref<GameObject> _scrollContent;
};

/// One badge of the picker.
class TeamAvatarItemView : public Component {
    DESCRIBED(TeamAvatarItemView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamAvatarItemView";

    static Ref<TeamAvatarItemView> Create(const Ref<GameObject>& parent, std::string avatar,
                                          SelectTeamAvatarView::UpdateHandler updateHandler);

    void OnTap();
    void SetSelected(bool selected);
    const std::string& Avatar() const { return _avatar; }

private:
    std::string _avatar;
    SelectTeamAvatarView::UpdateHandler _updateHandler;
    Ref<Image> _image;
    Ref<GameObject> _selectedBackground;
    Ref<GameObject> _selectedOverlay;
};

} // namespace velmora
