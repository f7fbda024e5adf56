#pragma once

// The faces that text is set in. From OtherScripts on there is one for each script code of ICU.
enum class FontId : int
{
    Latin,
    Cyrillic,
    Sans,
    Japanese,
    Korean,
    SimplifiedChinese,
    TraditionalChinese,
    Symbols,
    MoreSymbols,
    Mathematics,
    OtherScripts,
};
