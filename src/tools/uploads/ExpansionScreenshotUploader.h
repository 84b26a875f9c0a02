#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Routine.h"

namespace velmora {

/// Sends JPEG pictures of the screen to the two buckets that take the players' writes: the player's room pictures
/// that the server's configuration asks for, and a developer's test pictures of every room. The buckets' hosts are the
/// settings "clientFilesBucket" and "deviceTestsBucket", empty by default; without one, nothing is sent.
class ExpansionScreenshotUploader {
public:
    using Completion = Action<bool, std::string>;

    static constexpr float kTimeout = 30;
    static constexpr int kJpegQuality = 75;

    /// "https://" and the host of the client-files bucket, then "/vl_ss/"; empty without the setting.
    static std::string S3ScreenshotPath();
    /// The same of the device-test bucket, then "/vl/deviceTests/t1/".
    static std::string S3Path();
    /// Every character but an ASCII letter, digit or "_" becomes "_".
    static std::string CanonicalizeFileName(std::string_view name);
    /// The day in the names of pictures, yyyyMMdd.
    static constexpr char kDayFormat[] = "{:%Y%m%d}";
    /// Now in the device's zone, in a date format such as `kDayFormat`.
    static std::string LocalDate(std::string_view format);

    /// Pictures the screen as it is at the end of this frame and sends it under the room and the number of its cells
    /// done. Ends with the upload.
    Routine UploadCurrentScreenshot(std::string expansionID, std::string cells, Completion onComplete);
    /// Completes the rooms and pictures each of the player's rooms with all its cells on option 1, 2 and 3.
    Routine Run();
    static Routine Upload(std::string url, Bytes bytes, Completion onComplete);
};

} // namespace velmora
