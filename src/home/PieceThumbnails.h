#pragma once

#include "core/collections/HubPart.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace velmora {

class DIYItemMessage;
class GameObject;
class HomeController;

/// The two thumbnails of a workshop's piece, drawn from its template in the home, where the room's light falls on it.
class PieceThumbnails : public HubPart<HomeController> {
public:
    explicit PieceThumbnails(HomeController& home) : HubPart(home) {}

    /// The home's workshop pieces' thumbnails, while the game scene has a home; null elsewhere.
    static PieceThumbnails* AtHome();

    /// Makes the piece from its template, beside the room and on a layer of its own, draws its two thumbnails into the
    /// data folder, and takes it away again; `onSuccess` runs once both are written, else `onFailed`.
    /// A workshop's room other than the piece's own makes nothing, and calls neither.
    void CreateDIYThumbnail(const Ptr<DIYItemMessage>& item, Action<> onSuccess, Action<> onFailed);
    /// The end of a thumbnail: the piece made for it goes, and one of the two is called.
    static void CreateThumbnailCallback(const Action<>& successCallback, const Action<>& failureCallback,
                                        const Ref<GameObject>& tempObject, bool failedWrite);

private:
    /// Loads the piece's bundle first when it is missing, and starts a piece a second at most.
    static Routine DoCreateDIYThumbnail(Ptr<DIYItemMessage> item, Action<> onSuccess, Action<> onFailed);

    /// The Unix second before which no thumbnail of a piece starts.
    int64_t _nextCreateDIYThumbnail = 0;
};

} // namespace velmora
