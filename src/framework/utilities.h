#pragma once

// The framework's small helpers: time, easing, the canvas of a node, files, texts and lists, and the JSON text
// writer and text scrambler of the save files.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/geometry.h"
#include "framework/save/save_value.h"

namespace zirra {

class Camera;
class Canvas;
class Clock;
class Graphic;
class GridLayout;
class Node;
class World;
struct RgbaImage;

template <class T, class R>
using MapFunc = std::function<R(const T&)>;
template <class T>
using FilterFunc = std::function<bool(const T&)>;

struct Utilities {
    // Milliseconds since 1970-01-01 00:00 UTC, with fraction, on the game's clock (the machine's without a game).
    static double SystemTimeInMilliseconds();
    static double SystemTimeInMilliseconds(const Clock& clock);

    // Window size over the canvas design size.
    static float XScale(const World& world);
    static float YScale(const World& world);
    // The view of the main camera (the first by depth) in world units; 0 without a camera.
    static float WorldWidth(const World& world);
    static float WorldHeight(const World& world);

    static float EaseIn(float t) { return t * t * t; }
    static float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

    // The first finger's position, else the mouse's, in window pixels with y upwards; (0, 0) without either.
    static Vec2 MousePosition(const World& world);
    // The primary button or the first finger went down, or up, during this frame's input.
    static bool MouseDown(const World& world);
    static bool MouseUp(const World& world);
    // Nothing presses: no button held and no finger down.
    static bool MouseNone(const World& world);

    // Only 'A' to 'Z' change.
    static char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
    // The greatest common divisor above 1, or 1 (also for zero or negative inputs).
    static int GCD(int a, int b);

    // The canvas on the node or the nearest one above it.
    static Canvas* GetCanvas(const Node& node);
    // The camera a node's canvas is drawn through: always none, since every canvas draws over the window.
    static Camera* GetCanvasCamera(const Node& node);
    // A point in window pixels (y upwards) in the local rectangle space of `rect`, seen through `camera` when
    // there is one.
    static Vec2 ScreenToLocal(const Node& rect, Vec2 screenPoint, const Camera* camera);
    // Makes the grid's cells square, so that its fixed number of columns fills its width (or of rows its height).
    static void SetGridCellSize(GridLayout& grid);
    // The layer of the node's world renderers, and with `applyToChildren` of those below it too.
    static void SetLayer(Node& node, int layer, bool applyToChildren);
    // A picture of `width` x `height` pixels, every one `color`; drawn without smoothing when scaled.
    static RgbaImage CreateTexture(int width, int height, zirra::Color color);

    // There is no Android activity on this platform: logs so and does nothing.
    static void CallExternalAndroid(std::string_view methodName);
    template <class T>
    static T CallExternalAndroid(std::string_view methodName) {
        CallExternalAndroid(methodName);
        return T{};
    }

    // Compact JSON text of a save value: maps, lists, texts, flags and numbers, no white space. Texts are escaped
    // so that every one reads back. With `addQuoteEscapes` the whole text is escaped once more, to stand inside a
    // JSON string.
    static std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes = false);
    // Every UTF-16 unit of the text XOR the key's low 16 bits; the same call undoes it. A key below 0x400 keeps
    // surrogate pairs paired, so the result is valid UTF-8 again.
    static std::string EncryptDecrypt(std::string_view inText, int key);

    // Lines at each line feed (a carriage return stays at the line's end), fields at the delimiter; empty lines
    // and fields stay.
    static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter);
    // Destroys every child node at the end of the frame, the last one first.
    static void DestroyAllChildren(Node& parent);
    // The first file whose name without extension is `fileName`, in this folder and then depth first below it.
    static std::optional<std::string> FindFile(std::string_view fileName, const std::string& directory);
    // The files matching a pattern with '*' and '?', breadth first; empty when the folder does not exist.
    static std::vector<std::string> GetFilesRecursively(const std::string& path, std::string_view searchPattern);
    // MD5 of the text's bytes as 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view input);

    // Anticlockwise by `degrees`.
    static Vec2 Rotate(Vec2 v, float degrees);
    // Where `from`'s rectangle point stands in the local rectangle space of `to`.
    static Vec2 SwitchToRectTransform(const Node& from, const Node& to);
    static void SetAlpha(Graphic& graphic, float alpha);

    // "mm:ss"; the minutes grow past two digits when they must.
    static std::string FormatTimer(double elapsedSeconds);

    // True when both hold the same items as many times; it consumes both lists.
    template <class T>
    static bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
        if (list1.size() != list2.size()) return false;
        while (!list1.empty()) {
            auto match = std::find(list2.begin(), list2.end(), list1.back());
            if (match == list2.end()) return false;
            list1.pop_back();
            list2.erase(match);
        }
        return true;
    }
    // Removes in place every item for which `func` is true, from the last to the first.
    template <class T>
    static void Filter(std::vector<T>& list, const FilterFunc<T>& func) {
        for (size_t i = list.size(); i-- > 0;)
            if (func(list[i])) list.erase(list.begin() + ptrdiff_t(i));
    }
    template <class T, class R>
    static std::vector<R> Map(const std::vector<T>& list, const MapFunc<T, R>& func) {
        std::vector<R> result;
        result.reserve(list.size());
        for (const T& item : list) result.push_back(func(item));
        return result;
    }
    template <class T>
    static void PrintList(const std::vector<T>& list) {
        std::string text;
        for (const T& item : list) text += (text.empty() ? "" : ", ") + fmt::format("{}", item);
        LogListText(text);
    }
    template <class T>
    static void SwapValue(T& value1, T& value2) {
        std::swap(value1, value2);
    }

private:
    static void LogListText(const std::string& text);
};

}  // namespace zirra
