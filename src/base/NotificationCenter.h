#pragma once
// Named in-application notifications between screens, delivered at once on the posting (main)
// thread. An observer is keyed by its owner and the name: adding it again replaces the earlier
// registration, so each owner hears each notification once however often it registers.

#include "base/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class NotificationCenter {
public:
    using UserInfo = Value::Dictionary;
    using Handler = std::function<void(const UserInfo& userInfo)>;

    void addObserver(const void* owner, std::string_view name, Handler handler);
    void removeObserver(const void* owner, std::string_view name);
    // Removes every registration of the owner; call it before the owner goes away.
    void removeObserver(const void* owner);

    // Calls the observers of `name` in the order they registered. An observer removed by an
    // earlier one during the same post is not called; one added during it waits for the next.
    void post(std::string_view name, const UserInfo& userInfo = {});

    std::size_t observerCount(std::string_view name) const;

private:
    struct Registration {
        const void* owner;
        std::string name;
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    bool registered(std::uint64_t id) const;

    std::vector<Registration> registrations_;
    std::uint64_t nextId_ = 0;
};

} // namespace velmora
