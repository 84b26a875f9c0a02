/*
 * Reads timelines from content and keeps the registry that maps an element's name to the maker of
 * its kind of track. FromNode makes a track for each child element and lets it read its own clips
 * and signals, with ReadClip as the step that a kind of track replaces for its own clips. The base
 * track makes neither behaviours nor a mixer, so a director runs nothing for it.
 */
#include "engine/timeline/Timeline.h"

#include "engine/assets/Node.h"
#include "engine/assets/XmlAsset.h"
#include "engine/core/Global.h"
#include "engine/timeline/PlayableDirector.h"

namespace velmora {

namespace {

/// Filled by static registrations, before anything runs, and never dropped.
std::map<std::string, TrackAsset::Maker, std::less<>>& Kinds() {
    // Made on the first call, because registrations in other source files run in no fixed order
    // and may come before a plain global is constructed.
    static std::map<std::string, TrackAsset::Maker, std::less<>> kinds;
    return kinds;
}

double Seconds(const Node& node, std::string_view attribute) {
    // Read as a float and widened, so 0.1 becomes about 0.1000000015. The check refuses NaN and
    // infinity as well as negative times.
    const auto seconds = node.Get<float>(attribute, 0);
    if (!std::isfinite(seconds) || seconds < 0) {
        node.Fail(Concat("\"", attribute, "\" must be a time of 0 s or more"));
    }
    return seconds;
}

/// Signals that tell a receiver, and clips that do nothing on their own: the sections that a controller plays.
class PlainTrack : public TrackAsset {};

TIMELINE_TRACK("Track", PlainTrack);

} // namespace

XML_ASSET(Timeline, "Timeline");

TrackAsset::Registration::Registration(const char* element, Maker maker) {
    // A second registration under the same name replaces the first.
    Kinds()[element] = maker;
}

Ptr<TrackAsset> TrackAsset::Make(std::string_view element) {
    const auto kind = Kinds().find(element);
    return kind == Kinds().end() ? nullptr : kind->second();
}

void TrackAsset::Read(const Node& element) {
    name = element.Text("name");
    for (const Ptr<Node>& child : element.children) {
        if (child->name == "Clip") {
            TimelineClip clip{Seconds(*child, "start"), Seconds(*child, "duration"), child->Text("name"), nullptr};
            clip.asset = ReadClip(*child);
            clips.push_back(std::move(clip));
        } else if (child->name == "Signal") {
            // Checked here for signals, while a clip's attributes are checked by ReadClip, as they
            // differ between kinds of track.
            child->AllowOnly("time name");
            markers.push_back({Seconds(*child, "time"), child->Require("name")});
        } else {
            child->Fail(Concat("a track holds <Clip> and <Signal>, not <", child->name, ">"));
        }
    }
}

Ptr<PlayableAsset> TrackAsset::ReadClip(const Node& clip) {
    clip.AllowOnly("name start duration");
    return New<PlayableAsset>();
}

Ptr<ClipBehaviour> TrackAsset::CreateClipBehaviour(const TimelineClip& /*clip*/, PlayableDirector& /*director*/) {
    return nullptr;
}

Ptr<TrackMixer> TrackAsset::CreateTrackMixer(PlayableDirector& /*director*/, int /*inputCount*/) {
    return nullptr;
}

Ptr<Timeline> Timeline::Load(const AssetSource& source) {
    Ptr<Timeline> timeline = FromNode(*source.Tree());
    timeline->SetName(source.Name());
    return timeline;
}

Ptr<Timeline> Timeline::FromNode(const Node& node) {
    Ptr<Timeline> timeline = New<Timeline>();
    // Left unset when absent, so that Duration follows the content; a given 0 counts as a
    // duration.
    if (node.Has("duration")) {
        timeline->_duration = Seconds(node, "duration");
    }
    for (const Ptr<Node>& element : node.children) {
        Ptr<TrackAsset> track = TrackAsset::Make(element->name);
        if (!track) {
            element->Fail(Concat("<", element->name, "> is no kind of track"));
        }
        track->Read(*element);
        timeline->_tracks.push_back(track);
    }
    return timeline;
}

double Timeline::Duration() const {
    if (_duration) {
        return *_duration;
    }
    // Worked out anew on each call: clips that end at 3 and 5 and a signal at 6 give 6, and a
    // timeline without either gives 0.
    double end = 0;
    for (const Ptr<TrackAsset>& track : _tracks) {
        for (const TimelineClip& clip : track->clips) {
            end = std::max(end, clip.End());
        }
        for (const SignalEmitter& marker : track->markers) {
            end = std::max(end, marker.time);
        }
    }
    return end;
}

} // namespace velmora
