#pragma once

namespace velmora {

/// Moves the account to another device with a code.
// TODO(transfer): the dialog over Tracker's transfer calls; until it exists the settings offer no transfer.
class TransferAccountDialog {
public:
    static bool IsAvailable() { return false; }
    static void CreateAndShow() {}
};

} // namespace velmora
