/*
 * Gives a form keyboard control: Tab and the arrows move between its controls, and Return submits.
 * Key presses are caught at the window, and a form acts only if it is the nearest one to the
 * focused item, so several forms can share a window. The order of controls is gathered afresh for
 * each move, which takes in controls that were shown or enabled since.
 */
#include "widgets/controls/InputForm.h"

#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/quick/Stage.h"

#include <QQuickWindow>

namespace Corvane::Framework::Utilities {
namespace {

const InputForm* NearestForm(const QQuickItem* item)
{
    // The search starts at the item itself and climbs, so an inner form wins over the one around
    // it. Null gives null.
    for (; item; item = item->parentItem()) {
        if (const auto* form = item->findChild<InputForm*>(QString(), Qt::FindDirectChildrenOnly))
            return form;
    }
    return nullptr;
}

void CollectControls(const QQuickItem& parent, QList<QQuickItem*>& controls)
{
    // Depth first, a parent before its children; this order is the order of movement.
    for (QQuickItem* child : parent.childItems()) {
        if (child->activeFocusOnTab() && child->isVisible() && child->isEnabled())
            controls << child;
        CollectControls(*child, controls);
    }
}

bool IsDropdown(const QQuickItem& control)
{
    return control.property("options").isValid() && control.property("open").isValid();
}

/// A dropdown closes by itself when it loses the focus.
void Select(QQuickItem& control)
{
    control.forceActiveFocus(Qt::TabFocusReason);
    if (IsDropdown(control))
        control.setProperty("open", true);
}

} // namespace

void InputForm::componentComplete()
{
    Platform::Guarded([this] {
        root = &Platform::Required(qobject_cast<QQuickItem*>(parent()), "item around an InputForm");
        // On the window, because a control keeps Tab to itself.
        Platform::ServicesOf(*this).Resolve<Platform::Stage>().Window().installEventFilter(this);

        // A field that takes the focus would bring up an on-screen keyboard, over half of the form.
        const auto* device = Platform::ServicesOf(*this).TryResolve<Platform::Device>();
        // The event filter is already installed, so the keys work here too; only the initial focus
        // is left out.
        if (device && device->hasOnScreenKeyboard)
            return;
        connect(root, &QQuickItem::visibleChanged, this, &InputForm::FocusInitially, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &InputForm::FocusInitially, Qt::QueuedConnection);
    });
}

/// Queued, so that it comes after whatever else is shown, enabled or focused together with the form.
void InputForm::FocusInitially()
{
    // Checked again, as the form may have been hidden since the call was queued.
    if (initialySelected && root->isVisible())
        Select(*initialySelected);
}

bool InputForm::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !root->isVisible() || !root->window())
        return false;
    QQuickItem* selected = root->window()->activeFocusItem();
    // Without a focused item, `NearestForm` gives null and the comparison fails, so `selected` is
    // not dereferenced.
    return NearestForm(selected) == this && HandleKey(static_cast<QKeyEvent&>(*event), *selected);
}

bool InputForm::HandleKey(const QKeyEvent& event, QQuickItem& selected)
{
    const bool isMultiLine = selected.inherits("QQuickTextEdit");
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        MoveFrom(selected, event.key() == Qt::Key_Backtab || event.modifiers() & Qt::ShiftModifier ? -1 : 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Left to the control, which needs these keys itself.
        if (isMultiLine || IsDropdown(selected))
            return false;
        MoveFrom(selected, event.key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (IsDropdown(selected))
            QMetaObject::invokeMethod(&selected, "chooseMarked");
        else if (!isMultiLine && !event.isAutoRepeat())
            Submit(selected);
        // True even for a repeated key, which is swallowed without submitting again. A multi-line
        // field gets the key for its line break.
        return !isMultiLine;
    default:
        return false;
    }
}

void InputForm::MoveFrom(QQuickItem& selected, int step)
{
    QList<QQuickItem*> controls;
    CollectControls(*root, controls);
    const qsizetype position = controls.indexOf(&selected);
    // `value` gives null outside the list, so the focus stays put at either end and does not wrap
    // around.
    QQuickItem* neighbour = position < 0 ? nullptr : controls.value(position + step);
    // The list also holds the controls of inner forms; a step onto one of those is not taken.
    if (NearestForm(neighbour) == this)
        Select(*neighbour);
}

void InputForm::Submit(QQuickItem& selected)
{
    // Without a submit button, Return presses the focused control, provided that it is a button.
    QQuickItem& button = submitButton ? *submitButton : selected;
    if (button.inherits("QQuickAbstractButton") && button.isEnabled() && button.isVisible()) {
        // The focus moves first, so a field being edited has lost it by the time the click is
        // handled.
        Select(button);
        QMetaObject::invokeMethod(&button, "clicked");
    }
}

} // namespace Corvane::Framework::Utilities
