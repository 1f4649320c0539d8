#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velkrin {

class Engine;
class Scene;

/// What a scene builder works with. Work done directly in the builder is the first stage;
/// `stage` adds more, which an asynchronous load runs one per frame.
class SceneBuild {
public:
    SceneBuild(Engine& engine, Scene& scene) : engine_(engine), scene_(scene) {}
    Engine& engine() const { return engine_; }
    Scene& scene() const { return scene_; }
    void stage(std::function<void()> work) { stages_.push_back(std::move(work)); }

private:
    friend class SceneManager;
    Engine& engine_;
    Scene& scene_;
    std::vector<std::function<void()>> stages_;
    size_t next_ = 0;
};

using SceneBuilder = std::function<void(SceneBuild&)>;

/// Progress of an asynchronous load: 0 when asked, 1 when the new scene is active.
class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

/// Scenes registered by name and build index. Loads take effect at the end of the frame.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    /// Registers a scene; its build index is the order of registration.
    int add(const std::string& name, SceneBuilder builder);
    int count() const { return static_cast<int>(entries_.size()); }
    int indexOf(const std::string& name) const;  // -1 when unknown
    const std::string& nameOf(int index) const;

    bool load(int index);
    bool load(const std::string& name);
    void reload();
    /// Builds the scene over several frames while the current one runs on.
    std::shared_ptr<const AsyncLoad> loadAsync(int index);
    std::shared_ptr<const AsyncLoad> loadAsync(const std::string& name);

    Scene* active() const { return active_.get(); }
    /// Objects kept alive across loads live here.
    Scene& persistent();
    int activeIndex() const;
    const std::string& activeName() const;
    bool loading() const { return pending_ != nullptr || asyncBuild_ != nullptr; }

    /// Frame step 7: advances an asynchronous build and applies a due switch.
    void endOfFrame();
    /// Destroys every scene (engine shutdown).
    void unloadAll();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct Build;
    bool valid(int index) const;
    std::unique_ptr<Build> begin(int index);
    bool runStage(Build& build);
    void activate(std::unique_ptr<Build> build);
    void unloadActive();

    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<int> pending_;         // index of a synchronous load asked this frame
    std::unique_ptr<Build> asyncBuild_;    // an asynchronous load in progress
};

}  // namespace velkrin
