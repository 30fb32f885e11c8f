/*
 * Keeps registrations in one list in the order they were added, and calls matching handlers
 * directly from post(). Each registration gets a fresh id, which post() uses to tell whether an
 * entry it copied is still registered. There is no locking, so calls must not overlap across
 * threads.
 */
#include "base/NotificationCenter.h"

#include <algorithm>

namespace velmora {

void NotificationCenter::addObserver(const void* owner, std::string_view name, Handler handler) {
    // Replacing moves the observer to the end of the calling order under a new id, so a post
    // already under way calls neither the old handler, if still waiting, nor the new one.
    removeObserver(owner, name);
    registrations_.push_back(
        {owner, std::string(name), nextId_++, std::make_shared<Handler>(std::move(handler))});
}

void NotificationCenter::removeObserver(const void* owner, std::string_view name) {
    std::erase_if(registrations_,
                  [&](const Registration& r) { return r.owner == owner && r.name == name; });
}

void NotificationCenter::removeObserver(const void* owner) {
    std::erase_if(registrations_, [&](const Registration& r) { return r.owner == owner; });
}

bool NotificationCenter::registered(std::uint64_t id) const {
    return std::any_of(registrations_.begin(), registrations_.end(),
                       [id](const Registration& r) { return r.id == id; });
}

void NotificationCenter::post(std::string_view name, const UserInfo& userInfo) {
    // Observers may add or remove registrations while being called, so the list is copied and
    // each entry checked again just before its call.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> due;
    for (const auto& r : registrations_)
        if (r.name == name)
            due.emplace_back(r.id, r.handler);
    // The shared pointer keeps a handler alive while it runs, even if it removes its own
    // registration.
    for (const auto& [id, handler] : due)
        if (registered(id) && *handler)
            (*handler)(userInfo);
}

std::size_t NotificationCenter::observerCount(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(registrations_.begin(), registrations_.end(),
                      [name](const Registration& r) { return r.name == name; }));
}

} // namespace velmora
