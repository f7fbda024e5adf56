#pragma once

#include "app/core/AnyValue.h"

#include <optional>

// The parameters with which the driver's `open` shows dialogs that need some. Each feature lists its own in a file of
// drive/samples:
//
//     static const DialogSamples Samples = {
//         {UIPath::CoinShopDialog, [] { return AnyList{PropType::Bomb}; }},
//         {UIPath::CoinShopDialog, [] { return AnyList{PropType::Undo}; }, "undo"},
//     };
class DialogSamples
{
public:
    struct Sample
    {
        std::string_view m_Path;
        // Runs in the game, just before the dialog opens, so it may also prepare what the dialog reads.
        AnyList (*m_Parameters)();
        // Tells further samples of one dialog apart.
        std::string_view m_Name = {};
    };

    DialogSamples(std::initializer_list<Sample> samples);

    // Without a name: the dialog's first sample, or no parameters. Nothing if no sample has the name.
    static std::optional<AnyList> For(std::string_view path, std::string_view name);
    // The names of the dialog's samples, the first one's empty; just that one if it has none.
    static std::vector<std::string_view> NamesFor(std::string_view path);
};
