#include "game/popups/PopupManager.h"

namespace Game {

void PopupLayer::SetVisible(std::optional<int> type)
{
    if (type == shown)
        return;
    const bool isFilled = type && Platform::Guarded([&] { onShow[*type].Raise(); });
    shown = isFilled ? type : std::nullopt;
    Q_EMIT changed();
}

namespace Popups {

PopupManager::PopupManager(Platform::FrameLoop& loop)
    : routines(loop)
{
}

void PopupManager::Show(PopupTypes type, std::function<void()> backCall, float delay, bool openOnce)
{
    if (openOnce && std::ranges::count(allReadyOpend, type) > 0)
        return;
    this->backCall = std::move(backCall);
    allReadyOpend.push_back(type);
    routines.StopAll();
    routines.Start(ShowAfter(type, delay));
}

void PopupManager::HideAll()
{
    SetVisible(std::nullopt);
    // Taken first, because it may well show the next popup with a back-call of its own.
    if (const auto pending = std::exchange(backCall, {}))
        pending();
}

void PopupManager::Exit()
{
    Platform::Guarded([this] { HideAll(); });
}

Platform::Routine PopupManager::ShowAfter(PopupTypes type, float delay)
{
    if (delay > 0)
        co_await Platform::Seconds(delay);
    Show(type);
    // A popup whose content failed cannot be closed, so whoever waits for that goes on now.
    if (!IsOpen())
        HideAll();
}

} // namespace Popups

namespace Menu {

PopupManager::PopupManager(Popups::PopupManager& popupManager)
    : popupManager(popupManager)
{
}

void PopupManager::Show(int type)
{
    SetVisible(type);
}

void PopupManager::ShowDashboard()
{
    popupManager.Show(Popups::PopupTypes::Dashboard, {});
}

} // namespace Menu
} // namespace Game
