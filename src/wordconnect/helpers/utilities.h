#pragma once

// The word-connect game's small helpers: the framework's, save for its JSON writer, and without its text
// scrambler, timer text, canvas camera lookup, alpha setter and grid cell sizing.

#include "framework/utilities.h"

namespace zirra::wordconnect {

struct Utilities : private zirra::Utilities {
    using zirra::Utilities::CalculateMD5Hash;
    using zirra::Utilities::CallExternalAndroid;
    using zirra::Utilities::CharToLower;
    using zirra::Utilities::CompareLists;
    using zirra::Utilities::CreateTexture;
    using zirra::Utilities::DestroyAllChildren;
    using zirra::Utilities::EaseIn;
    using zirra::Utilities::EaseOut;
    using zirra::Utilities::Filter;
    using zirra::Utilities::FindFile;
    using zirra::Utilities::GCD;
    using zirra::Utilities::GetCanvas;
    using zirra::Utilities::GetFilesRecursively;
    using zirra::Utilities::Map;
    using zirra::Utilities::MouseDown;
    using zirra::Utilities::MouseNone;
    using zirra::Utilities::MousePosition;
    using zirra::Utilities::MouseUp;
    using zirra::Utilities::ParseCSVFile;
    using zirra::Utilities::PrintList;
    using zirra::Utilities::Rotate;
    using zirra::Utilities::ScreenToLocal;
    using zirra::Utilities::SetLayer;
    using zirra::Utilities::SwapValue;
    using zirra::Utilities::SwitchToRectTransform;
    using zirra::Utilities::SystemTimeInMilliseconds;
    using zirra::Utilities::WorldHeight;
    using zirra::Utilities::WorldWidth;
    using zirra::Utilities::XScale;
    using zirra::Utilities::YScale;

    // Compact JSON of maps (keys in their order), lists, texts, flags and numbers. JSON kept as read is written as
    // it stands. Quotes and backslashes inside texts are escaped once; `addQuoteEscapes` changes nothing, as the
    // result is never escaped a second time as a whole.
    static std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes = false);
};

}  // namespace zirra::wordconnect
