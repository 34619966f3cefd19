#pragma once

#include "platform/engine/Component.h"

#include <QUrl>

namespace zorvik {

/// The first three are the build indexes.
enum class SceneId { StartUp = 0, Lobby = 1, Table = 2, EmptyScene, Launch, Demo };

/// The components that live and die together while one scene is shown.
class Scene : public Component {
    Q_OBJECT

public:
    using Component::Component;

    /// The QML file that draws this scene; it receives the scene as its `scene` property.
    virtual QUrl view() const { return {}; }
    /// Called once the scene is the active one.
    virtual void Start() {}
};

/// Holds the active scene and replaces it on request.
class SceneManager : public Component {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    using Component::Component;

    /// A scene that was never defined is empty.
    void define(SceneId id, Factory factory) { factories_[id] = std::move(factory); }

    /// Loads after the caller has returned, so a scene may ask for its own end. The last request wins.
    void LoadScene(SceneId id);
    /// Destroys the active scene at once.
    void unload();

    SceneId activeId() const { return activeId_; }
    Scene* active() const { return active_.get(); }
    bool loading() const { return pending_.running(); }

signals:
    /// The active scene is about to be destroyed.
    void unloading();
    void loaded(zorvik::SceneId id);

private:
    void replace(SceneId id);

    std::map<SceneId, Factory> factories_;
    std::unique_ptr<Scene> active_;
    SceneId activeId_ = SceneId::StartUp;
    Task pending_;
};

} // namespace zorvik
