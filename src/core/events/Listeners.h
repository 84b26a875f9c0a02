#pragma once

#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Signal.h"

namespace velmora {

/// The features that hear of one kind of thing that happened in the game, each from its own folder. The place where it
/// happens raises it through the happening's signal and names none of them; a feature's file subscribes to it at start
/// with LISTEN, and the features hear it in the order of their keys, spaced by 100 as contributions are. An object that
/// hears it only while it lives subscribes to `Happened<Happening>()` as to any signal, and hears it after them. A
/// feature that listens to nothing is simply not told.
///
///     struct CellCompleted { const Ptr<CellMessage>& cell; };              // in the core's header
///     Raise(CellCompleted{cell});                                          // where it happens
///     LISTEN(CellCompleted, 200, "pvp", &MatchCellCompleted);              // in the feature's source file
template <class Happening>
struct Listeners {
    struct Entry {
        void (*heard)(const Happening&) = nullptr;
    };

    /// The happening's signal, made on first use with the listeners of the features' files in the order of their keys.
    struct Heard {
        Signal<const Happening&> signal;

        void OnCreated() {
            for (const auto& listener : Contributions<Listeners>::All()) {
                signal += listener.entry.heard;
            }
        }
    };
    static inline Global<Heard> heard;
};

template <class Happening>
Signal<const Happening&>& Happened() {
    return Listeners<Happening>::heard->signal;
}

template <class Happening>
void Raise(const Happening& happening) {
    Happened<Happening>().Invoke(happening);
}

/// Goes in a feature's source file, at namespace scope: LISTEN(Happening, order, "name", &Function).
#define LISTEN(Happening, Order, Name, Function)                                                                       \
    CONTRIBUTE(::velmora::Listeners<Happening>, Order, Name, {.heard = Function})

/// For a listener that only needs to know that it happened, not what came with it:
///
///     LISTEN(CellCompleted, 100, "quests", &HeardOnly<&UpdateQuestProgress::CellCompleted>::Heard);
template <auto Function>
struct HeardOnly {
    template <class Happening>
    static void Heard(const Happening& /*happening*/) {
        Function();
    }
};

} // namespace velmora
