#pragma once

#include "driver/Driver.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Notes, frame by frame while it lives, each dialog and popup that comes up on the main canvas, in the order they
/// come, by the path of their template: what a player is made to look at and answer. The screens that the game passes
/// through on its own way (loading, the board's slider, a scene's cover) are left out. A dialog shown again is noted
/// again.
class DialogWatch {
public:
    explicit DialogWatch(Driver& driver);
    ~DialogWatch();
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    /// The dialogs noted since the watch began or since the last call, which it then forgets. With `until`, those
    /// before the first view of one of those paths came, such as the home's root; the rest stay for the next call.
    std::vector<std::string> Take(const std::vector<std::string_view>& until = {});

private:
    /// Every view as it came, questions or not, so that a view can mark where a part of the watch ends.
    struct Noted {
        std::string name;
        bool question = false;
    };

    void Look();

    Driver& _driver;
    std::function<void(double milliseconds)> _before;
    std::vector<Ref<GameObject>> _attached;
    std::vector<Noted> _noted;
};

} // namespace velmora
