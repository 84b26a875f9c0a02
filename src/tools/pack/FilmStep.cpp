#include "engine/app/Screen.h"
#include "engine/assets/Package.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/video/VideoClip.h"
#include "tools/pack/ContentBuild.h"

#include <set>

namespace velmora {

namespace {

/// Change it with the way films are drawn or encoded, so that cached films are made again.
constexpr std::string_view kFilmVersion = "film 1\n";
/// After the scenes bake: a film may show what they made.
constexpr int kFilmStepOrder = ContentBuild::kBakeOrder + 50;
/// Before the packages are first written, when elements that no step has asked for are faults.
constexpr int kFilmClaimOrder = ContentBuild::kBakeOrder - 1;
constexpr std::string_view kFilmAttributes = "template size wide fps duration sound background";
constexpr int kJpegQuality = 85;
constexpr float kLongestFilmSeconds = 120;
/// What a film's picture may draw or read besides templates: pictures, their materials and meshes, shared controllers
/// and timelines, shared settings and texts. A change to any of these makes every film again.
constexpr std::string_view kArtKinds[] = {"texture",  "sprite",   "material", "shader",         "mesh",
                                          "animator", "timeline", "data",     "render texture", "text"};

struct Film {
    const ContentEntry* entry;
    std::string templatePath;
    glm::ivec2 size;
    /// The size of its drawing for screens wider than tall, or 0 by 0 for none.
    glm::ivec2 wide{0};
    float framesPerSecond;
    int frameCount;
    std::string sound;
    Color background;
};

glm::ivec2 ReadSize(const Node& node, std::string_view attribute) {
    const Vec2 read = node.Get<Vec2>(attribute);
    const glm::ivec2 size(RoundToInt(read.x), RoundToInt(read.y));
    if (size.x <= 0 || size.y <= 0 || !Bitmap::IsSaneSize(size.x, size.y)) {
        node.Fail(Concat("a film's ", attribute, " is two whole numbers of pixels, such as \"720 1280\""));
    }
    return size;
}

Film ReadFilm(const ContentEntry& entry, const Package& package) {
    const Node& node = *entry.node;
    node.AllowOnly(kFilmAttributes);
    Film film{.entry = &entry};
    film.templatePath = node.Require("template");
    if (!package.Find(Template::kKind, film.templatePath)) {
        node.Fail(Concat("there is no template \"", film.templatePath, "\" to film"));
    }
    film.size = ReadSize(node, "size");
    if (node.Has("wide")) {
        film.wide = ReadSize(node, "wide");
        if (film.wide.x <= film.wide.y) {
            node.Fail("a film's wide drawing is wider than tall, such as \"1280 960\"");
        }
    }
    film.framesPerSecond = node.Get<float>("fps");
    if (!(film.framesPerSecond > 0 && film.framesPerSecond <= VideoClip::kMostFramesPerSecond)) {
        node.Fail(Format("fps is a rate above 0 and up to {0}", VideoClip::kMostFramesPerSecond));
    }
    const auto duration = node.Get<float>("duration");
    if (!(duration > 0 && duration <= kLongestFilmSeconds)) {
        node.Fail(Format("duration is some seconds above 0 and up to {0}", kLongestFilmSeconds));
    }
    film.frameCount = std::max(1, RoundToInt(duration * film.framesPerSecond));
    if (node.Has("sound")) {
        film.sound = AudioClip::PathOf(node.Text("sound"));
        if (!package.Find(AudioClip::kKind, film.sound)) {
            node.Fail(Concat("there is no sound \"", node.Text("sound"), "\""));
        }
    }
    film.background = node.Get<Color>("background", Color::Black());
    return film;
}

/// The checksums of a template and of every template that it names, so that a film is made again when any of them
/// changes.
void FingerprintTemplate(const Package& package, const std::string& path, std::set<std::string>& seen,
                         std::string& print) {
    const Package::Entry* entry = package.Find(Template::kKind, path);
    if (!entry || !seen.insert(Assets::Key(path)).second) {
        return;
    }
    print += Format("template {0} {1}\n", Assets::Key(path), entry->checksum);
    auto visit = [&](auto& self, const Node& node) -> void {
        for (const Node::Attribute& attribute : node.attributes) {
            FingerprintTemplate(package, attribute.value, seen, print);
        }
        for (const Ptr<Node>& child : node.children) {
            self(self, *child);
        }
    };
    visit(visit, *Node::Decode(package.Read(*entry)));
}

/// What a film's pictures and sound are made from.
std::string Fingerprint(const Film& film, const Package& package) {
    std::string print = Concat(kFilmVersion, film.entry->path, "\n", film.entry->node->ToXml(), "\n");
    std::set<std::string> seen;
    FingerprintTemplate(package, film.templatePath, seen, print);
    if (!film.sound.empty()) {
        print += Format("sound {0}\n", package.Find(AudioClip::kKind, film.sound)->checksum);
    }
    for (const std::string_view kind : kArtKinds) {
        for (const std::string& path : package.Paths(kind)) {
            print += Format("{0} {1} {2}\n", kind, path, package.Find(kind, path)->checksum);
        }
    }
    return print;
}

/// Shows the template on a screen of the film's size, as the game shows any, and steps the game's time from one
/// picture to the next.
Bytes Shoot(const Film& film, glm::ivec2 size, const Ptr<Package>& package) {
    Screen::SetFixedSize(size);
    struct Restore {
        ~Restore() {
            Scenes::DestroyEverything();
            Screen::SetFixedSize(std::nullopt);
        }
    } restore;
    const Ref<Camera> camera = GameObject::Create("FilmCamera")->AddComponent<Camera>();
    camera->cullingMask = 0;
    camera->backgroundColor = film.background;
    const Ref<Canvas> canvas = GameObject::Create<RectTransform>("FilmCanvas")->AddComponent<Canvas>();
    canvas->SetMode(CanvasMode::Overlay);
    Instantiate(Assets::Load<Template>(film.templatePath, package), canvas->GetTransform());

    const double step = 1.0 / film.framesPerSecond;
    std::vector<Bitmap> pictures(static_cast<size_t>(film.frameCount));
    // The first step wakes what the template made and lays it out, taking no time.
    FrameLoop::Step(0);
    for (Bitmap& picture : pictures) {
        picture = Graphics::CaptureScreen();
        FrameLoop::Step(step);
    }

    std::vector<Bytes> encoded(pictures.size());
    ParallelFor(pictures.size(), [&](size_t i) { encoded[i] = pictures[i].EncodeJpeg(kJpegQuality); });
    return VideoClip::Encode(size.x, size.y, film.framesPerSecond, film.sound, encoded);
}

void MakeFilm(ContentBuild& build, const ContentEntry& entry) {
    const Ptr<Package> package = build.OpenPackage(entry.bundle);
    const Assets::FallbackScope scope(package);
    const Film film = ReadFilm(entry, *package);
    const Ptr<Package> bundle = entry.bundle.empty() ? nullptr : package;
    const std::string fingerprint = Fingerprint(film, *package);
    auto shoot = [&](glm::ivec2 size) {
        return build.Cached(Format("{0}size {1} {2}\n", fingerprint, size.x, size.y), [&] {
            if (!Graphics::OpenOffscreen()) {
                entry.node->Fail("films are drawn in an offscreen context, which this machine cannot open");
            }
            return Shoot(film, size, bundle);
        });
    };
    build.Add(VideoClip::kKind, entry, shoot(film.size));
    if (film.wide.x > 0) {
        build.Add(VideoClip::kKind, Concat(entry.path, VideoClip::kWideSuffix), shoot(film.wide), entry.bundle);
    }
}

/// Draws each <Film> of content/films into a clip that the game plays.
void MakeFilms(ContentBuild& build) {
    for (const ContentEntry& entry : build.Entries("Film")) {
        build.Attempt([&] { MakeFilm(build, entry); });
    }
}

/// Takes the films for this step, and reports at once what they hold that no film has.
void ClaimFilms(ContentBuild& build) {
    for (const ContentEntry& entry : build.Entries("Film")) {
        build.Attempt([&] { entry.node->AllowOnly(kFilmAttributes); });
    }
}

CONTENT_STEP(kFilmClaimOrder, ClaimFilms);
CONTENT_STEP(kFilmStepOrder, MakeFilms);

} // namespace

} // namespace velmora
