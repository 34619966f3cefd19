/*
 * Defers every requested swap through a zero delay, then unloads the old scene before building and
 * starting the new one.
 */
#include "platform/engine/Scenes.h"

namespace zorvik {

void SceneManager::LoadScene(SceneId id) {
    pending_.cancel();
    pending_ = after(0, [this, id] { replace(id); });
}

void SceneManager::unload() {
    if (!active_)
        return;
    // Emitted while the scene still exists, so receivers can let go of it.
    emit unloading();
    active_.reset();
}

void SceneManager::replace(SceneId id) {
    unload();
    activeId_ = id;
    const auto factory = factories_.find(id);
    active_ = factory != factories_.end() ? factory->second() : std::make_unique<Scene>(scheduler());
    active_->Start();
    emit loaded(id);
}

} // namespace zorvik
