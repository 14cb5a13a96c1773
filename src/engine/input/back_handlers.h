#pragma once

// Who hears the back key (Escape), newest first: an open popup before the screen below it. Each says whether it
// used the key; the first that does ends the round. A handler added with an owner leaves with it.

#include <functional>
#include <memory>
#include <vector>

namespace zirra {

class Object;

class BackHandlers {
public:
    using Handler = std::function<bool()>;

    int Add(Handler handler);
    int Add(const Object& owner, Handler handler);
    void Remove(int id);
    // True when a handler used the key.
    bool Press();
    size_t count() const;

private:
    struct Entry {
        int id;
        Handler handler;
        std::weak_ptr<const void> owner;
        bool owned;
        bool Live() const { return handler && !(owned && owner.expired()); }
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace zirra
