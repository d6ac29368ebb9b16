#pragma once

#include "widgets/controls/ConfirmChoice.h"

namespace Platform {
class FrameLoop;
}

namespace Corvane::Framework {

class IConnection;
class UnsavedWork;

/// Every quit that the player asks for comes here. It asks first about the editor's work that is not stored, and then,
/// while progress that the disk refused waits in memory for a later save, whether to lose that too. The answer no
/// lets the player stay.
class QuitQuestion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Corvane::Framework::Examples::MissionEditorConfirmChoice* panel READ Panel CONSTANT)

public:
    QuitQuestion(Platform::FrameLoop& loop, const UnsavedWork& unsavedWork, const IConnection& connection);

    /// Ends the run now when nothing would be lost, and otherwise once the player agrees.
    void Ask();
    /// Whether anything would be lost by a quit now.
    bool IsAtStake() const;

    Examples::MissionEditorConfirmChoice* Panel() { return &panel; }

private:
    void AskAboutProgress();

    Platform::FrameLoop& loop;
    const UnsavedWork& unsavedWork;
    const IConnection& connection;
    Examples::MissionEditorConfirmChoice panel;
};

} // namespace Corvane::Framework
