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
    /// Asks the question for as long as it lives.
    using Holding = std::shared_ptr<const Question>;

    Holding Hold(Question question)
    {
        auto holding = std::make_shared<const Question>(std::move(question));
        holder = holding;
        return holding;
    }

    /// Runs `proceed` now when nobody holds work, or else when the holder's question has been answered yes.
    void ConfirmLoss(std::function<void()> proceed) const
    {
        if (const Holding question = holder.lock())
            (*question)(std::move(proceed));
        else
            proceed();
    }

private:
    std::weak_ptr<const Question> holder;
};

} // namespace Corvane::Framework
