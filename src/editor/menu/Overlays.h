#pragma once

#include "mission_data/file/MissionLimits.h"
#include "platform/database/Database.h"
#include "widgets/controls/ConfirmChoice.h"

namespace Corvane::Framework::Examples {

/// Shows that work is under way, or why it failed.
class MissionEditorProcessing : public Corvane::Framework::Examples::MissionEditorOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(MissionEditorProcessingModel)
    QML_UNCREATABLE("")

public:
    void Enable() { Show({}); }
    /// Also after the player has dismissed the overlay, so that no failure goes unseen.
    void ShowErrorPopup(const QString& message) { Show(message); }

    /// Runs the action. What it throws is logged, and answered with the message, and with the reason why a mission
    /// does not fit or why the disk refused it. A mission that does not fit may be answered with a message of its own.
    bool Try(const std::function<void()>& action, const QString& message, const QString& unfitMessage = {})
    {
        QString reason;
        bool isUnfit = false;
        const bool hasSucceeded = Platform::Guarded([&] {
            try {
                action();
            } catch (const Game::Model::UnfitMission& unfit) {
                reason = unfit.Message();
                isUnfit = true;
                throw;
            } catch (const Platform::DatabaseError& failure) {
                if (failure.Fault())
                    reason = QString("The disk reports: %1.").arg(failure.Fault()->reason);
                throw;
            }
        });
        const QString& said = isUnfit && !unfitMessage.isEmpty() ? unfitMessage : message;
        if (!hasSucceeded)
            ShowErrorPopup(reason.isEmpty() ? said : said + u' ' + reason);
        return hasSucceeded;
    }
};

class MissionEditorPublishingSuccessful : public MissionEditorOverlay {
public:
    void Enable(const QString& code) { Show(code); }
};

} // namespace Corvane::Framework::Examples
