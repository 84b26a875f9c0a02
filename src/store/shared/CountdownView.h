#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CountdownLabel;
class Dialog;

/// A dialog that counts down to a time of the server's clock and closes itself at zero. Its completion handler runs
/// once it is gone, however it was closed.
class CountdownView : public Component {
    DESCRIBED(CountdownView, Component)
public:
    static void Present(const std::string& templatePath, int64_t targetTime,
                        const Delegate<std::string(int)>& formatter, const Action<>& completionHandler);

private:
    void Configure(int64_t targetTime, const Delegate<std::string(int)>& formatter);
    void Close();

    Ref<CountdownLabel> _timerText;
    Ref<Dialog> _dialog;
};

} // namespace velmora
