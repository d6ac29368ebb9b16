#pragma once

#include <functional>
#include <memory>

namespace Corvane::Framework {

/// Lets whatever would end the run or replace the screen ask first about work that the player has not stored.
/// One holder at a time, such as the editor while a draft is open.
class UnsavedWork {
public:
    /// Calls `proceed` at once when nothing would be lost, and otherwise only once the player agrees to lose it.
    using Question = std::function<void(std::function<void()> proceed)>;
    /// Whether there is anything to lose now.
    using Check = std::function<bool()>;
    struct Holder {
        Question question;
        Check isAtStake;
    };
    /// Asks the question for as long as it lives.
    using Holding = std::shared_ptr<const Holder>;

    Holding Hold(Question question, Check isAtStake)
    {
        auto holding = std::make_shared<const Holder>(std::move(question), std::move(isAtStake));
        holder = holding;
        return holding;
    }

    /// Runs `proceed` now when nobody holds work, or else when the holder's question has been answered yes.
    void ConfirmLoss(std::function<void()> proceed) const
    {
        if (const Holding holding = holder.lock())
            holding->question(std::move(proceed));
        else
            proceed();
    }

    /// Whether `ConfirmLoss` would ask.
    bool IsAtStake() const
    {
        const Holding holding = holder.lock();
        return holding && holding->isAtStake();
    }

private:
    std::weak_ptr<const Holder> holder;
};

} // namespace Corvane::Framework
