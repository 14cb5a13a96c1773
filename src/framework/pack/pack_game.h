#pragma once

// The contract between the puzzle-pack shell and each word game it hosts: the game lists its categories and
// their levels, begins a level on request and reports a completed level to the shell instead of running its own
// completion. `PackGameManager<T>` is the base the games' managers derive from.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "framework/save/saveable_manager.h"

namespace zirra {

class IPackGameManager;

struct PackCategoryInfo {
    std::string name;
};

// A category's level count is the length of its list.
struct PackCategoryLevelInfo {};

struct PackLevelCompleteData {
    int packGameIndex = 0;
    int categoryIndex = 0;
    int levelIndex = 0;
};

using PackLevelComplete = std::function<void(const PackLevelCompleteData&)>;

struct PackGameInfo {
    std::string name;
    // The node that holds the game's manager.
    Ref<Node> manager;
    // The screen that plays the game.
    std::string gameScreenId;
    zirra::Color color = colors::White;
    Sprite icon;

    // The manager's pack interface, looked up on first use; none once it is gone.
    IPackGameManager* GameManager();

private:
    Ref<Component> gameManager_;
};

class IPackGameManager {
public:
    virtual ~IPackGameManager() = default;

    virtual int PackGameIndex() const = 0;
    virtual void SetPackGameIndex(int index) = 0;
    // None until the shell sets it; a copy of the shell's record.
    virtual const std::optional<PackGameInfo>& GetPackGameInfo() const = 0;
    virtual void SetPackGameInfo(std::optional<PackGameInfo> info) = 0;
    virtual const PackLevelComplete& OnPackLevelComplete() const = 0;
    virtual void SetOnPackLevelComplete(PackLevelComplete callback) = 0;
    virtual const std::function<void()>& OnPackLevelStarted() const = 0;
    virtual void SetOnPackLevelStarted(std::function<void()> callback) = 0;

    // A fresh list, one entry per category, in the game's order.
    virtual std::vector<PackCategoryInfo> GetPackCategories() = 0;
    virtual std::vector<PackCategoryLevelInfo> GetPackCategoryLevels(int categoryIndex) = 0;
    // Sets up the level, then calls OnPackLevelStarted when it is set; the caller shows the game's screen.
    virtual void BeginLevel(int categoryIndex, int levelIndex) = 0;
};

template <class T>
class PackGameManager : public SaveableManager<T>, public IPackGameManager {
public:
    int PackGameIndex() const override { return packGameIndex_; }
    void SetPackGameIndex(int index) override { packGameIndex_ = index; }
    const std::optional<PackGameInfo>& GetPackGameInfo() const override { return packGameInfo_; }
    void SetPackGameInfo(std::optional<PackGameInfo> info) override { packGameInfo_ = std::move(info); }
    const PackLevelComplete& OnPackLevelComplete() const override { return onPackLevelComplete_; }
    void SetOnPackLevelComplete(PackLevelComplete callback) override { onPackLevelComplete_ = std::move(callback); }
    const std::function<void()>& OnPackLevelStarted() const override { return onPackLevelStarted_; }
    void SetOnPackLevelStarted(std::function<void()> callback) override { onPackLevelStarted_ = std::move(callback); }

    // GetPackCategories, GetPackCategoryLevels and BeginLevel are the game's own.

    // The games keep their own state; the base has none to write.
    SaveMap Save() override { return {}; }
    void LoadSaveData(bool, const JsonValue&) override {}

protected:
    // A completed level goes to the shell when the game is hosted; true when it went, and the game then skips its
    // own rewards and popup.
    bool ReportPackLevelComplete(int categoryIndex, int levelIndex) {
        if (!onPackLevelComplete_) return false;
        onPackLevelComplete_(PackLevelCompleteData{packGameIndex_, categoryIndex, levelIndex});
        return true;
    }
    void ReportPackLevelStarted() {
        if (onPackLevelStarted_) onPackLevelStarted_();
    }

private:
    int packGameIndex_ = 0;
    std::optional<PackGameInfo> packGameInfo_;
    PackLevelComplete onPackLevelComplete_;
    std::function<void()> onPackLevelStarted_;
};

}  // namespace zirra
