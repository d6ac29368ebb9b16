#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Corvane::Framework::Utilities {

/// Makes the item that it is declared in a form. Tab and the arrows walk its controls, in the order of their
/// declaration and no further, and Enter submits it.
///
///     ColumnLayout {
///         InputForm { initialySelected: email; submitButton: logIn }
///         ...
class InputForm : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* initialySelected MEMBER initialySelected NOTIFY changed)
    Q_PROPERTY(QQuickItem* submitButton MEMBER submitButton NOTIFY changed)

Q_SIGNALS:
    void changed();

private:
    void classBegin() override {}
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void FocusInitially();
    bool HandleKey(const QKeyEvent& event, QQuickItem& selected);
    void MoveFrom(QQuickItem& selected, int step);
    void Submit(QQuickItem& selected);

    QQuickItem* root = nullptr;
    QPointer<QQuickItem> initialySelected;
    QPointer<QQuickItem> submitButton;
};

} // namespace Corvane::Framework::Utilities
