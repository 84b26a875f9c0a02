#pragma once

#include "engine/canvas/Edges.h"
#include "engine/scene/Component.h"
#include "hud/menu/HomeTabs.h"

namespace velmora {

class Animator;
class BottomMenuHudButtonView;
class HorizontalLayoutGroup;
class IEventsTabEvent;
class RectTransform;

/// The tab bar along the bottom of the home: career, the features' own tabs (`HomeTabs`: the challenges, the workshop,
/// ...) and events. A tab opens its part of the list of rooms, the events tab or a feature's own screen, or goes
/// straight into an event's room; each shows a badge, a tap arrow and a tutorial spotlight. The HUD makes it and shows,
/// hides, enables and refreshes it with itself.
class BottomMenuHudView : public Component {
    DESCRIBED(BottomMenuHudView, Component)
public:
    static constexpr const char* kTemplate = "app/Dialogs/BottomMenuHUDView";
    static constexpr int MinLevelForPortraitFeaturePreviews = 2;
    static constexpr float kArrowDismissDelay = 10;

    static void Create(const Ref<GameObject>& parent, Action<Ref<BottomMenuHudView>> completionHandler);
    /// The menu of the home's HUD, while the home shows one; null elsewhere.
    static Ref<BottomMenuHudView> AtHome();
    static void ShowIfPresented();
    static void HideIfPresented();

    void Show();
    void Hide();
    /// Keeps the menu usable over the list of rooms.
    void ShowDuringEpisodeView();
    /// Lays the menu over the foot of a screen that covers the home, such as the list of rooms, and under whatever is
    /// presented over that screen; `ReturnToHUD` puts it back.
    void RaiseOver(GameObject& screen);
    void ReturnToHUD();
    /// Where the top of the dock is, in the world, with the bar at rest.
    Vec3 DockTop() const;
    /// Where the dock stands once the bar is in, in the space of one of the menu's ancestors; empty while the menu is
    /// off.
    Rect DockBoundsIn(const Ref<Transform>& space) const;
    /// How wide the dock of tabs stands, shown or not.
    float DockWidth() const;
    /// Lays the tabs that show out in a dock between `left` and `right`, measured across the menu from its middle: as
    /// the template spaces them where they fit; else packed closer, each as narrow as its selected look allows; and
    /// where even that is too wide, the whole dock drawn smaller. The dock stands in the middle unless that would take
    /// it out of the space. So every tab that a feature adds stays whole on the screen, within the space that the HUD
    /// leaves the menu.
    void FitDock(float left, float right);
    /// Each tab's tap arrow points down from above it, or in from a side where above would cover `area`: the side
    /// that keeps it on the screen and off the tabs beside it. With a tab on either side it stays above, since an arrow
    /// over the next tab points at that one. `area` is in the screen's pixels, as the play button stands there, and
    /// empty when nothing is to be kept clear.
    void KeepArrowsClearOf(const Rect& area);
    void Enabled(bool enabled);
    bool IsHidden() const { return _shouldBeHidden; }
    bool IsTappable() const { return !_shouldBeHidden && _shouldBeEnabled; }
    /// Which tabs show, and their badges.
    void Refresh();

    void ToggleActive(const Ref<BottomMenuHudButtonView>& active);
    void SetCorrectActiveButton();
    /// Selects a feature's tab, as its screen reopens the list on the tab's rooms.
    void SetFeatureTabActive(EpisodeViewState state);
    /// A screen that the menu opened has closed: the tab of the room on screen is selected again, and the room's icons
    /// come back once nothing else stands over the room.
    void OnDialogClosed();
    /// The list of rooms shows that tab's rooms: its tab is the chosen one while the list is open, however the list
    /// was opened or switched.
    void ShowListTab(EpisodeViewState state);

    /// A feature's tab chosen elsewhere, such as in the row of tabs over the list of rooms, does as a tap on its button
    /// here; false when the menu has no button for the tab.
    bool TapFeatureTab(EpisodeViewState state);
    void OnCareerTapped();
    void OnEventsTabTapped();

    // The tutorials that point at the events button for an event that lives in the events tab. Each remembers its
    // event, so that the tab opens on that event's entry at the next tap.
    void ShowStreakChestFTUE(const Ptr<IEventsTabEvent>& event);
    void ShowBoostStreakFTUE(const Ptr<IEventsTabEvent>& event);
    void ShowLeaderboardFTUE(const Ptr<IEventsTabEvent>& event);
    /// Shows the events button with its spotlight.
    void ShowEventsTabFTUE();
    void HideEventsTabFTUE();
    bool EventsTabTutorialActive() const;
    /// The career tab's spotlight, which leads a player back from an event room that is done.
    void ShowBackToCareerFTUE();
    void HideBackToCareerFTUE();
    bool BackToCareerTutorialActive() const;
    /// The challenges tab's spotlight with its arrow, on which the limited-time rooms' introduction ends.
    void ShowLTEFTUE();
    void HideLTEFTUE();
    bool LTETutorialActive() const;
    /// Spotlights the workshop's tab: its own spotlight for a player who owns no furniture of the season pass, or when
    /// the pass's collection leads there (`seasonPassCollect`); otherwise the pass furniture's spotlight over the tab,
    /// or, once the workshop's introduction is done, the one that follows it.
    void ShowDIYFTUE(bool seasonPassCollect);
    void HideDIYFTUE();
    bool DIYSeasonPassActive() const;
    bool PostDIYSeasonPassActive() const;
    /// The workshop tab's own spotlight or the pass furniture's shows.
    bool DIYTutorialActive() const;
    /// Spotlights a feature's tab with its arrow until the player taps it.
    void ShowFeatureTabFTUE(EpisodeViewState state);
    void HideFeatureTabFTUE(EpisodeViewState state);
    bool FeatureTabTutorialActive(EpisodeViewState state) const;

    bool TutorialActive() const;
    bool EventsButtonActive() const { return _eventsButtonActive; }
    void SetEventsButtonActive(bool active) { _eventsButtonActive = active; }
    /// The selected tab's object name; empty when none is.
    std::string SelectedTab() const;
    /// The tabs that show, by object name, with their badges after a colon where they have one.
    std::vector<std::string> VisibleTabs() const;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    /// Makes each feature's tab in the dock, before the events tab.
    void AddFeatureTabs();
    /// The workshop tab's spotlights and notes of the pass's furniture, which come with the tab.
    void FindWorkshopNotes();
    void OnFeatureTabTapped(size_t index);
    /// The feature's tab whose room the home shows, or whose screen stands over it, which comes first; null when none
    /// is.
    Ref<BottomMenuHudButtonView> CurrentFeatureTab() const;
    /// The tab that stands for a tab of the list of rooms; null when the menu has none for it.
    Ref<BottomMenuHudButtonView> ListTabButton(EpisodeViewState state) const;
    /// While a spotlight elsewhere on the HUD shades the home, and none of the menu's own shows, the menu is drawn
    /// before the rest of the HUD, so that the shade dims and holds it too; it goes back to its place once the shade
    /// has gone.
    void KeepUnderShade();
    void KeepLitTabsOverTheRow();
    /// Shows or hides a tab's spotlight; shown, it is drawn over the whole dock.
    void LightTab(const Ref<GameObject>& spotlight, bool lit);
    void RefreshShowHide();
    void RefreshEnabled();
    /// Closes the screens that another tab would cover: an open drag-to-complete dialog (refreshing the home) unless
    /// the tab `tapped` keeps it, the events tab unless `keepEvents`, and the features' screens but that of `tapped`.
    void CloseOthers(bool keepEvents, const HomeTabs::Entry* tapped = nullptr);
    /// A tab's arrow points for a while, unless a tutorial holds it.
    Routine HideArrowAfterDelay(Ref<BottomMenuHudButtonView> button);
    std::vector<Ref<BottomMenuHudButtonView>> ButtonViews() const;
    RectTransform* TabsRect() const;
    /// The dock's spacing as the template gives it, read before the first fit changes it.
    void KeepRestSpacing();
    /// The tutorials' objects that are in the template: the workshop tab's spotlights of the pass's furniture, then
    /// those of the events that live in the events tab.
    std::vector<Ref<GameObject>> FTUEs() const;
    std::vector<Ref<GameObject>> EventsFTUEs() const;
    void ShowEventFTUE(const Ref<GameObject>& spotlight, const Ref<GameObject>& canvas,
                       const Ptr<IEventsTabEvent>& event);
    /// A tutorial points at the events button.
    bool PointsAtEvents() const;
    /// The events button, and the challenges or workshop tab, is tappable while a tutorial points at it, whatever
    /// holds the rest of the menu.
    void KeepEventsButtonTappable();

    Ref<Animator> _animator;
    Ref<BottomMenuHudButtonView> _careerButton;
    Ref<BottomMenuHudButtonView> _eventsButton;
    /// The features' tabs, in the order of their keys, each beside the entry it came from.
    std::vector<std::pair<const HomeTabs::Entry*, Ref<BottomMenuHudButtonView>>> _featureTabs;
    /// The tab that the open list of rooms shows; empty while no list is open.
    std::optional<EpisodeViewState> _listTab;
    /// How far the dock reaches up from the foot of the menu.
    float _dockHeight = 160;
    Ref<HorizontalLayoutGroup> _tabs;
    /// The template's width of a tab, gap between tabs and padding at the dock's sides; empty until read.
    std::optional<std::tuple<float, float, Edges>> _restSpacing;
    /// How much smaller than the template the dock is drawn; 1 where its tabs fit at rest or packed.
    float _dockScale = 1;
    /// How far right of the menu's middle the dock's middle stands.
    float _dockOffset = 0;
    Ref<GameObject> _diySeasonPassSpotlight;
    Ref<GameObject> _diySeasonPassSpotlightCanvas;
    Ref<GameObject> _postDIYSeasonPassSpotlight;
    Ref<GameObject> _postDIYSeasonPassSpotlightCanvas;
    Ref<GameObject> _streakChestFTUE;
    Ref<GameObject> _streakChestFTUECanvas;
    Ref<GameObject> _boostStreakFTUE;
    Ref<GameObject> _boostStreakFTUECanvas;
    Ref<GameObject> _leaderboardFTUE;
    Ref<GameObject> _leaderboardFTUECanvas;
    /// The event that the events tab opens on at the next tap of its button.
    Ptr<IEventsTabEvent> _eventsTabEvent;
    /// The menu's place among the HUD's children while a shade keeps it first; empty while none does.
    std::optional<int> _placeBeforeShade;
    bool _shouldBeHidden = false;
    bool _shouldBeEnabled = true;
    bool _eventsButtonActive = false;
};

} // namespace velmora
