#pragma once

#include "platform/Container.h"

namespace Corvane::Framework::Utilities {

/// What the timer and stopwatch factories share: the caller owns what `Create` returns, and it is advanced every frame
/// for as long as it lives.
template <class T>
class FrameDriven : public Platform::ITickable {
public:
    explicit FrameDriven(Platform::FrameLoop& loop)
        : time(loop.Time())
    {
    }

    std::shared_ptr<T> Create()
    {
        auto created = std::make_shared<T>();
        all.push_back(created);
        return created;
    }

    void Tick() override
    {
        std::erase_if(all, [](const auto& entry) { return entry.expired(); });
        // By index: one that a handler creates is advanced in the same pass.
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (const auto living = all[i].lock())
                Advance(*living, time);
        }
    }

private:
    virtual void Advance(T& object, const Platform::FrameTime& frame) = 0;

    const Platform::FrameTime& time;
    std::vector<std::weak_ptr<T>> all;
};

} // namespace Corvane::Framework::Utilities
