#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Delegate.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/Routine.h"

namespace velmora {

class CoroutineHelper;
class ExpansionMessage;

NAMED_ENUM(FilterMode, None, All, Career, LTE, DIY, PVP, VIP, Listed, Current);
NAMED_ENUM(SourceMode, None, AssetBundle, Prefab);
NAMED_ENUM(SaveMode, None, Debug, Editor, Device, S3);

/// Photographs rooms in bulk: for each room a filter selects, the room with no choices and with every cell on option 1,
/// 2 and 3, each named after the room, the picture, the content version of the room's bundle and the device, and saved
/// to the tools bucket, to a folder beside the data folder, or only to the log. A room whose four pictures of this
/// bundle version exist already is skipped.
class RoomScreenshotsManager {
public:
    using Progress = Action<int, int, std::string>;

    struct Config {
        FilterMode filterMode = FilterMode::None;
        SourceMode sourceMode = SourceMode::None;
        SaveMode saveMode = SaveMode::None;
        bool showHUD = false;
        bool showCTA = false;

        static constexpr char PictureType[] = "screen";
        std::string SourceString() const { return sourceMode == SourceMode::AssetBundle ? "ab" : "p"; }
        /// The rooms the filter selects, in the content's order; worked out afresh at every call.
        std::vector<Ptr<ExpansionMessage>> Expansions() const;
    };

    static constexpr char kEditorScreenshotsDirectory[] = "../Room Screenshots/";
    static constexpr char kS3ScreenshotsDirectory[] = "/dovotools/velmora/device_screenshots/";
    static constexpr int kVersion = 1;
    static constexpr float SmallWait = 0.1f;
    static constexpr float LargeWait = 2;
    static constexpr char Platform[] = "android";
    static constexpr float kParticleSettleSeconds = 10;

    static RoomScreenshotsManager& Instance();

    void TakeScreenshots(Config config, Action<> willTakeScreenshot, Action<> didTakeScreenshot,
                         Progress progressCallback);
    Routine Run(Config config, Action<> willTakeScreenshot, Action<> didTakeScreenshot, Progress progressCallback);
    void Pause();
    void Resume();
    void Stop();
    bool IsRunning() const;
    bool IsPaused() const;
    bool CanShowHUD() const { return !IsRunning() || _canShowHUD; }
    bool CanShowCTA() const { return !IsRunning() || _canShowCTA; }

    static Routine GetHash(Config config, Ptr<ExpansionMessage> expansion, Action<std::string> hashCallback);
    static Routine FileAlreadyExists(Config config, Ptr<ExpansionMessage> expansion, int cellIndex, std::string hash,
                                     Action<bool> callback);
    static Routine SaveFile(Config config, std::string filename, Bytes bytes);
    static std::string GetFileName(const Config& config, const ExpansionMessage& expansion, int cellIndex,
                                   const std::string& hash);
    /// Where `Editor` saves go: a folder beside the data folder.
    static std::string EditorFolder();

private:
    Ptr<CoroutineHelper> _runner;
    bool _canShowHUD = true;
    bool _canShowCTA = true;
};

} // namespace velmora
