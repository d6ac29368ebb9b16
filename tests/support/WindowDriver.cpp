/*
 * Drives a Qt Quick window by stepping its time frame by frame and sending it mouse and key
 * events. Waits and input all advance through `Step`, which handles events, then moves the
 * animation clock and the frame loop on by the same sixtieth of a second. Controls are looked up
 * anew by their path of names among the items that are shown, after pending layout is done.
 * `Attach` has to come first, since the stage and the loop are null until then.
 */
#include "support/WindowDriver.h"

#include "platform/Error.h"
#include "support/TestFolders.h"

#include <QAnimationDriver>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QVariantAnimation>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

using Platform::Error;

namespace Testing {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

/// Lays out what would be laid out before the next picture.
void Polish(QQuickItem& item)
{
    if (!item.isVisible())
        return;
    item.ensurePolished();
    for (QQuickItem* child : item.childItems())
        Polish(*child);
}

void ForEachShown(QQuickItem& item, const std::function<void(QQuickItem&)>& visit)
{
    // A hidden or fully transparent item hides its whole subtree, so its children are not visited
    // either.
    if (!item.isVisible() || item.opacity() == 0)
        return;
    visit(item);
    for (QQuickItem* child : item.childItems())
        ForEachShown(*child, visit);
}

// The last name has to be the item's own; the others have to occur among its ancestors in that
// order, with gaps allowed. "offers/accept" thus finds "accept" inside "row2" inside "offers".
bool HasPath(const QQuickItem& item, QStringList names)
{
    if (item.objectName() != names.takeLast())
        return false;
    for (const QQuickItem* ancestor = item.parentItem(); ancestor && !names.isEmpty();
         ancestor = ancestor->parentItem()) {
        if (ancestor->objectName() == names.last())
            names.removeLast();
    }
    return names.isEmpty();
}

/// The item that a press at that point of the window goes to first.
QQuickItem* Receiver(QQuickItem& item, QPointF point)
{
    const bool isInside = item.contains(item.mapFromScene(point));
    // A child may reach beyond its parent, so a point outside the item rules out its children only
    // if the item clips.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside))
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    // Later siblings lie on top of earlier ones with the same z. The stable sort keeps that order,
    // and walking it backwards asks the topmost child first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::views::reverse(children)) {
        if (QQuickItem* receiver = Receiver(*child, point))
            return receiver;
    }
    // Labels ask for presses, but take only those on links.
    return isInside && (item.acceptedMouseButtons() & Qt::LeftButton) && !item.inherits("QQuickText") ? &item : nullptr;
}

QPointF CentreOf(const QQuickItem& item)
{
    return item.mapToScene(item.boundingRect().center());
}

void ScrollTo(const QQuickItem& item)
{
    // Goes on past the nearest flickable, as views can be nested; each place is mapped only after
    // the inner views have moved.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF place = item.mapRectToItem(view, item.boundingRect());
        const auto reveal = [&](const char* offset, qreal start, qreal end, qreal room) {
            // Scrolls no further than needed. In a view 400 high, an item from 450 to 500 moves
            // the offset by 100, and one from -30 to 20 by -30. An item too large for the view is
            // aligned at its start.
            view->setProperty(offset, view->property(offset).toReal() + std::min(start, std::max(0.0, end - room)));
        };
        reveal("contentX", place.left(), place.right(), view->width());
        reveal("contentY", place.top(), place.bottom(), view->height());
    }
}

} // namespace

/// Puts QML's animations and timers on the stepped clock.
class WindowDriver::Animations : public QAnimationDriver {
public:
    Animations()
    {
        install();
        // Without a running animation Qt serves timers and pauses from the real clock.
        heartbeat.setStartValue(0);
        heartbeat.setEndValue(1);
        heartbeat.setLoopCount(-1);
        heartbeat.start();
    }

    void Step()
    {
        seconds += FrameSeconds;
        advance();
    }

    // The sum is kept in seconds and cut to milliseconds only here, so fractions are not lost: one
    // frame gives 16, two give 33 and not 32.
    qint64 elapsed() const override { return static_cast<qint64>(seconds * 1000); }

private:
    double seconds = 0;
    QVariantAnimation heartbeat;
};

WindowDriver::WindowDriver()
    : animations(std::make_unique<Animations>())
{
}

// Defined here because the unique pointer needs the complete `Animations` to delete it.
WindowDriver::~WindowDriver() = default;

void WindowDriver::Attach(Platform::Stage& stage, Platform::FrameLoop& loop)
{
    // Neither is owned: both have to outlive the driver's use of them.
    this->stage = &stage;
    this->loop = &loop;
    stage.Window().show();
    stage.Window().requestActivate();
    if (!QTest::qWaitForWindowActive(&stage.Window()))
        throw Error("The window does not become active.");
}

void WindowDriver::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        if (needsRealTime && needsRealTime())
            QThread::msleep(8);
        QCoreApplication::processEvents();
        // Outside a running event loop, `processEvents` leaves objects given to `deleteLater`
        // alive, so they are deleted here. A pointer to an item may therefore not survive a step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        animations->Step();
        loop->Step(FrameSeconds);
    }
}

void WindowDriver::Wait(double seconds)
{
    // Rounds up to whole frames: 0.02 seconds take two.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds)));
}

void WindowDriver::WaitUntil(const std::function<bool()>& condition, const QString& what, double seconds)
{
    // The condition is tested before the first frame, so one that holds already costs no time. The
    // limit counts stepped time, not real time.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited > seconds)
            throw Error("Waited in vain for " + what + ". The window shows:\n" + AllText());
        Step();
    }
}

void WindowDriver::WaitFor(const QString& control)
{
    WaitUntil([&] { return IsShown(control); }, control);
}

bool WindowDriver::IsShown(const QString& control)
{
    return FindShown(control);
}

QQuickItem& WindowDriver::Find(const QString& control)
{
    return Platform::Required(FindShown(control), qUtf8Printable("control " + control));
}

QVariant WindowDriver::PropertyOf(const QString& control, const char* property)
{
    const QVariant value = Find(control).property(property);
    if (!value.isValid())
        throw Error(QString("%1 has no property %2.").arg(control, property));
    return value;
}

QString WindowDriver::AllText(const QString& control)
{
    Polish(*stage->Root());
    QStringList lines;
    ForEachShown(control.isEmpty() ? *stage->Root() : Find(control), [&](QQuickItem& item) {
        // Compared by class name, since Qt keeps these classes in its private headers.
        if (item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
            lines << item.property("text").toString();
    });
    lines.removeAll(QString());
    return lines.join(u'\n');
}

QString WindowDriver::Obstacle(const QString& control)
{
    QQuickItem* item = FindShown(control);
    if (!item)
        return "hidden";
    if (!item->isEnabled())
        return "disabled";
    // Asking for the obstacle moves the views around the control, so that only what scrolling
    // cannot reach counts as out of the window.
    ScrollTo(*item);
    if (!QRectF({}, stage->Window().size()).contains(CentreOf(*item)))
        return "out of the window";

    QQuickItem* receiver = Receiver(*stage->Root(), CentreOf(*item));
    // A press on something inside the control, such as a mouse area that fills a button, counts as
    // reaching it.
    if (receiver == item || (receiver && item->isAncestorOf(receiver)))
        return {};
    if (!receiver)
        return "deaf to presses";
    QString path = receiver->metaObject()->className();
    // Ends in the receiver's class, after the names of its ancestors and its own; items without a
    // name are passed over.
    for (; receiver; receiver = receiver->parentItem())
        path.prepend(receiver->objectName().isEmpty() ? "" : receiver->objectName() + "/");
    return "covered by " + path;
}

void WindowDriver::Press(const QString& control)
{
    // Like a player, wait for it to come to rest.
    constexpr int Patience = 300;
    std::optional<QPointF> centre;
    for (int frame = 0;; ++frame) {
        const QString obstacle = Obstacle(control);
        // The centre is empty while something is in the way, so a control that was covered has to
        // rest anew.
        const auto previous =
            std::exchange(centre, obstacle.isEmpty() ? std::optional(CentreOf(Find(control))) : std::nullopt);
        // Needs the same centre in two successive frames. After 300 frames, five seconds, a
        // control that is reachable but still moving is pressed where it is, while an obstructed
        // one throws.
        if (centre && (centre == previous || frame >= Patience))
            break;
        if (frame >= Patience)
            throw Error(
                QString("%1 cannot be pressed: it is %2. The window shows:\n%3").arg(control, obstacle, AllText()));
        Step();
    }
    QTest::mouseClick(&stage->Window(), Qt::LeftButton, {}, centre->toPoint());
    Step();
}

void WindowDriver::Type(const QString& control, const QString& text)
{
    Press(control);
    // Selects the old text and deletes it; the press before has given the field the focus.
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &stage->Window(), Qt::Key(c.toUpper().unicode()), QString(c), {});
    Step();
}

void WindowDriver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&stage->Window(), key, modifiers);
    Step();
}

void WindowDriver::MouseDown(QPointF point)
{
    QTest::mousePress(&stage->Window(), Qt::LeftButton, {}, point.toPoint());
    Step();
}

void WindowDriver::MouseMove(QPointF point)
{
    QTest::mouseMove(&stage->Window(), point.toPoint());
    Step();
}

void WindowDriver::MouseUp(QPointF point)
{
    QTest::mouseRelease(&stage->Window(), Qt::LeftButton, {}, point.toPoint());
    Step();
}

void WindowDriver::Resize(int width, int height)
{
    stage->Window().resize(width, height);
    Step(2);
}

void WindowDriver::Screenshot(const QString& name)
{
    // Saving does not create the folder.
    QDir().mkpath(BuildPath("screenshots"));
    if (!stage->Window().grabWindow().save(BuildPath("screenshots/" + name + ".png"), nullptr, 85))
        throw Error("The screenshot " + name + " cannot be saved.");
}

void WindowDriver::Screenshots(const QString& name)
{
#ifdef __SANITIZE_ADDRESS__
    // Nobody looks at these pictures, and they take seconds each.
    return Wait(1);
#endif
    const QSize usual = stage->Window().size();
    for (const QSize size : {stage->Window().minimumSize(), QSize(1920, 1080)}) {
        Resize(size.width(), size.height());
        // Gives layouts and animations 30 frames at the new size before the picture.
        Wait(0.5);
        Screenshot(QString("%1-%2").arg(name).arg(size.width()));
    }
    Resize(usual.width(), usual.height());
}

QQuickItem* WindowDriver::FindShown(const QString& control)
{
    Polish(*stage->Root());
    const QStringList names = control.split(u'/');
    QQuickItem* found = nullptr;
    ForEachShown(*stage->Root(), [&](QQuickItem& item) {
        // The first match in tree order wins, unless it is disabled and a later one is enabled.
        const bool isBetter = !found || (!found->isEnabled() && item.isEnabled());
        if (isBetter && HasPath(item, names))
            found = &item;
    });
    return found;
}

} // namespace Testing
