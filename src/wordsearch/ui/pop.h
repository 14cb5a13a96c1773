#pragma once

// The way the word-search popups bring a button in: it grows from nothing to its size in a quarter second.

namespace zirra {
class Node;
}

namespace zirra::wordsearch {

inline constexpr float kPopSeconds = 0.25f;

// Shows `button` and grows it from scale 0 to 1.
void Pop(Node& button);
// Hides `button` at scale 0, so that its pop starts from nothing.
void Unpop(Node& button);
// Stops a pop that is running, where it is.
void StopPop(Node& button);

}  // namespace zirra::wordsearch
