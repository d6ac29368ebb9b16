#pragma once

#include <memory>

namespace Platform {

/// A member through which callbacks that outlive a frame can tell whether their owner still exists.
class Lifetime {
public:
    using Watcher = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Expires with the owner.
    Watcher Watch() const { return token; }

    /// The callback, made to do nothing once the owner is gone.
    template <class Callback>
    auto Guard(Callback callback) const
    {
        return [owner = Watch(), callback = std::move(callback)](auto&&... args) {
            if (!owner.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

} // namespace Platform
