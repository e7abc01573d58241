#include "platform/core/Scope.h"

#include <cstdlib>
#include <utility>

#include "platform/core/Log.h"

namespace kordane {
namespace {

// The only mutable static of the client: which scope this thread runs in.
thread_local Scope* currentScope = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

} // namespace

Scope::Scope() : _outer(std::exchange(currentScope, this)) {}

Scope::~Scope() {
    // Everything is disposed while every service still stands, so that destructors have nothing left to ask for.
    for (size_t i = _services.size(); i-- > 0;) {
        if (Owner* owner = _services[i].owner) owner->dispose();
    }
    releaseRetired();
    while (!_services.empty()) {
        Service last = std::move(_services.back());
        _services.pop_back();
        _index.erase(last.key);
        if (last.owner) last.owner->dispose();
        last.object.reset();
        releaseRetired();
    }
    currentScope = _outer;
}

void Scope::retire(Owner* object) {
    std::unique_ptr<Owner> retired(object);
    retired->dispose();
    if (currentScope) currentScope->_retired.push_back(std::move(retired));
}

void Scope::releaseRetired() {
    // Deleting one object can retire those it held.
    while (!currentScope->_retired.empty()) std::exchange(currentScope->_retired, {}).clear();
}

void* Scope::lookUp(const void* key) {
    if (!currentScope) return nullptr;
    const auto found = currentScope->_index.find(key);
    return found == currentScope->_index.end() ? nullptr : found->second;
}

void Scope::keep(const void* key, std::shared_ptr<void> object, Owner* owner) {
    if (!currentScope) notInstalled("Scope");
    currentScope->_index[key] = object.get();
    currentScope->_services.push_back({key, std::move(object), owner});
}

void Scope::notInstalled(const char* typeName) {
    reportProblem("{} is used before it was installed", typeName);
    std::abort();
}

} // namespace kordane
