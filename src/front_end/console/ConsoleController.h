#pragma once

#include "framework/console/CommandService.h"
#include "front_end/console/ConsoleInput.h"
#include "front_end/console/ConsolePresence.h"
#include "platform/quick/Desktop.h"
#include "platform/quick/Stage.h"
#include "widgets/RowModel.h"

namespace Corvane::Framework::Console {

/// One entry of the console: a line that was sent, and its answer.
struct ConsoleItemController {
    Q_GADGET
    Q_PROPERTY(QString markup MEMBER text)

public:
    /// `input` is outside text, `output` markup.
    void Set(const std::optional<QString>& input, const std::optional<QString>& output);

    QString text;
};

/// The developer console, which the back-quote key shows and hides over any screen.
class ConsoleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isOpen MEMBER isOpen NOTIFY changed)
    Q_PROPERTY(QString input READ Input WRITE SetInput NOTIFY changed)
    Q_PROPERTY(QString hint READ Hint NOTIFY changed)
    Q_PROPERTY(Widgets::Rows* entries READ Entries CONSTANT)

public:
    ConsoleController(CommandService& commandService, ConsolePresence& presence, Platform::Clipboard& clipboard,
        Platform::Stage& stage);
    ~ConsoleController() override;

    QString Input() const { return inputHistory.Current(); }
    void SetInput(const QString& text);
    QString Hint() const;
    Widgets::Rows* Entries() { return &entries; }

    void OpenConsole();
    void CloseConsole();
    void InstantiateEntry(const std::optional<QString>& input, const QString& output);
    void ClearEntries() { entries.Set({}); }

    /// The answer to a command word and its arguments.
    QString ParseCommand(const QString& command, const QStringList& arguments) const;

    Q_INVOKABLE void OnClickSend();
    Q_INVOKABLE void Browse(int step);
    Q_INVOKABLE void Complete();
    Q_INVOKABLE void CopyToClipboard(int entry);

Q_SIGNALS:
    void changed();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString DisplayHelp() const;
    QString DisplayCategoryHelp(const QString& category) const;
    QStringList HelpLines() const;
    QStringList CompletionKeys() const;

    CommandService& commandService;
    ConsolePresence& presence;
    Platform::Clipboard& clipboard;
    bool isOpen = false;
    ConsoleHistory inputHistory;
    Widgets::RowModel<ConsoleItemController> entries;
};

} // namespace Corvane::Framework::Console
