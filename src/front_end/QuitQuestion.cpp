/*
 * Chains two questions through callbacks: `ConfirmLoss` runs `AskAboutProgress` at once or after a
 * yes, and only that method quits the loop.
 */
#include "front_end/QuitQuestion.h"

#include "framework/mapper/DocumentContext.h"
#include "framework/util/UnsavedWork.h"
#include "platform/FrameLoop.h"

namespace Corvane::Framework {

QuitQuestion::QuitQuestion(Platform::FrameLoop& loop, const UnsavedWork& unsavedWork, const IConnection& connection)
    : loop(loop)
    , unsavedWork(unsavedWork)
    , connection(connection)
{
}

void QuitQuestion::Ask()
{
    // The callback holds `this`, so this object must outlive an open question.
    unsavedWork.ConfirmLoss([this] { AskAboutProgress(); });
}

bool QuitQuestion::IsAtStake() const
{
    return unsavedWork.IsAtStake() || DocumentContext::AreChangesKeptOn(connection);
}

void QuitQuestion::AskAboutProgress()
{
    // Looked up only now, since the state may have changed while the first question was open.
    if (!DocumentContext::AreChangesKeptOn(connection))
        return loop.Quit();
    panel.Enable([this] { loop.Quit(); }, "Quit.ProgressNotSaved");
}

} // namespace Corvane::Framework
