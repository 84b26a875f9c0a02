#pragma once

namespace velmora {

class CellMessage;
class CellOptionListView;

/// The features whose tutorials follow the list of a cell's options: told once the list has made its option views, as
/// an option is chosen or the list goes, and once it has gone with the option that the cell shows then. A tutorial
/// that points at an option has the list settle on that one instead of the chosen one.
struct CellOptionListTutorials {
    struct Entry {
        void (*optionsShown)(const CellOptionListView& list) = nullptr;
        void (*optionChosen)() = nullptr;
        void (*closed)(const CellMessage& cell, int placedOption, bool conversationQueued) = nullptr;
        /// The option to settle on; 0 for none.
        int (*optionToShow)(const CellOptionListView& list) = nullptr;
    };

    static void OptionsShown(const CellOptionListView& list);
    static void OptionChosen();
    static void Closed(const CellMessage& cell, int placedOption, bool conversationQueued);
    /// The first tutorial's option to settle on; 0 for none.
    static int OptionToShow(const CellOptionListView& list);
};

} // namespace velmora
