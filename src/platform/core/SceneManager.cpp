/*
 * Switches between scenes that registered builders fill in, keeping one active and, once asked
 * for, one persistent scene that loads leave alone. A synchronous load only notes an index and an
 * asynchronous one starts a Build; endOfFrame then runs the stages, all in one call for the first
 * and one per call for the second. Both paths end in activate, which takes over the finished
 * scene. A new request of either kind drops the other, so pending_ and asyncBuild_ are not both
 * set.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace velkrin {

// build refers to *scene, so it is declared after it and destroyed before it. progress is shared
// with the caller and can outlive the Build.
struct SceneManager::Build {
    int index;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuild> build;
    std::shared_ptr<AsyncLoad> progress = std::make_shared<AsyncLoad>();
    bool builderRan = false;
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

int SceneManager::add(const std::string& name, SceneBuilder builder) {
    entries_.push_back({name, std::move(builder)});
    return static_cast<int>(entries_.size()) - 1;
}

int SceneManager::indexOf(const std::string& name) const {
    // With duplicate names the first one registered wins.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::nameOf(int index) const {
    static const std::string none;
    return valid(index) ? entries_[index].name : none;
}

bool SceneManager::valid(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size());
}

Scene& SceneManager::persistent() {
    if (!persistent_) {
        // Index -1 fails valid(), so this scene cannot be loaded by index. activated_ is set by
        // hand because the scene never passes through activate.
        persistent_ = std::make_unique<Scene>(engine_, "KeptAlive", -1);
        persistent_->activated_ = true;
    }
    return *persistent_;
}

int SceneManager::activeIndex() const {
    return active_ ? active_->buildIndex() : -1;
}

const std::string& SceneManager::activeName() const {
    static const std::string none;
    return active_ ? active_->name() : none;
}

bool SceneManager::load(int index) {
    if (!valid(index)) {
        log::error("no scene with build index ", index);
        return false;
    }
    // The newest request wins: a half-built scene goes, and the AsyncLoad handed out for it never
    // becomes done.
    asyncBuild_.reset();
    pending_ = std::make_unique<int>(index);
    if (!active_) endOfFrame();  // the first scene is built at once
    return true;
}

bool SceneManager::load(const std::string& name) {
    int index = indexOf(name);
    if (index < 0) {
        log::error("no scene named \"", name, "\"");
        return false;
    }
    return load(index);
}

void SceneManager::reload() {
    if (active_) load(active_->buildIndex());
}

std::shared_ptr<const AsyncLoad> SceneManager::loadAsync(int index) {
    if (!valid(index)) {
        log::error("no scene with build index ", index);
        // Done with progress still 0, so a caller waiting on isDone() goes on instead of getting
        // null.
        auto failed = std::make_shared<AsyncLoad>();
        failed->done_ = true;
        return failed;
    }
    pending_.reset();
    asyncBuild_ = begin(index);
    return asyncBuild_->progress;
}

std::shared_ptr<const AsyncLoad> SceneManager::loadAsync(const std::string& name) {
    return loadAsync(indexOf(name));
}

std::unique_ptr<SceneManager::Build> SceneManager::begin(int index) {
    auto b = std::make_unique<Build>();
    b->index = index;
    b->scene = std::make_unique<Scene>(engine_, entries_[index].name, index);
    b->build = std::make_unique<SceneBuild>(engine_, *b->scene);
    return b;
}

bool SceneManager::runStage(Build& b) {
    Scene* previous = engine_.buildTarget();
    engine_.setBuildTarget(b.scene.get());
    {
        // The scope closes before the build target is put back, so its end still sees the new
        // scene as the target.
        Engine::BuildScope scope(engine_);
        if (!b.builderRan) {
            b.builderRan = true;
            entries_[b.index].builder(*b.build);
        } else if (b.build->next_ < b.build->stages_.size()) {
            // Copy out: a stage may add further stages.
            auto work = b.build->stages_[b.build->next_++];
            work();
        }
    }
    engine_.setBuildTarget(previous);
    size_t total = b.build->stages_.size() + 1;
    size_t done = b.build->next_ + 1;
    // A builder that adds three stages gives 1/5, 2/5, 3/5 and 4/5; the last step to 1 belongs to
    // activate. The value can drop when a stage adds more.
    b.progress->progress_ = static_cast<float>(done) / static_cast<float>(total + 1);
    return done >= total;
}

void SceneManager::unloadActive() {
    if (!active_) return;
    engine_.sceneUnloading(*active_);
    active_.reset();
}

void SceneManager::activate(std::unique_ptr<Build> b) {
    unloadActive();
    active_ = std::move(b->scene);
    b->progress->progress_ = 1;
    b->progress->done_ = true;
    engine_.sceneActivated();
    log::debug("scene \"", active_->name(), "\" loaded");
}

void SceneManager::endOfFrame() {
    if (pending_) {
        int index = *pending_;
        pending_.reset();
        // The old scene goes first, so that the new one never meets its objects.
        unloadActive();
        auto b = begin(index);
        while (!runStage(*b)) {
        }
        activate(std::move(b));
        return;
    }
    // Moving into the parameter empties asyncBuild_ first, so a load asked for during activation
    // is not overwritten.
    if (asyncBuild_ && runStage(*asyncBuild_)) activate(std::move(asyncBuild_));
}

void SceneManager::unloadAll() {
    asyncBuild_.reset();
    pending_.reset();
    unloadActive();
    if (persistent_) engine_.sceneUnloading(*persistent_);
    persistent_.reset();
}

}  // namespace velkrin
