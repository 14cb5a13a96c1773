#include "home/lists/language_watch.h"

#include "engine/world.h"
#include "services/localization.h"

namespace zirra::home {

void LanguageWatch::Start(World& world, std::function<void()> changed) {
    Stop();
    texts_ = world.services().Get<Localization>();
    if (texts_) id_ = texts_->AddListener(std::move(changed));
}

void LanguageWatch::Stop() {
    if (texts_ && id_) texts_->RemoveListener(id_);
    texts_ = nullptr;
    id_ = 0;
}

}  // namespace zirra::home
