#include "front_end/SaveFailureNotice.h"

#include "framework/database/AutoBox.h"
#include "framework/database/IConnection.h"

namespace Corvane::Framework {

using Platform::WriteFault;

SaveFailureNotice::SaveFailureNotice(IConnection& connection)
    : database(connection.OpenedBox().GetDatabase())
{
    subscription = database.WriteFaultChanged.Subscribe([this] {
        isDismissed = false;
        Q_EMIT changed();
    });
}

bool SaveFailureNotice::IsShown() const
{
    return database.LastWriteFault() && !isDismissed;
}

QString SaveFailureNotice::ReasonKey() const
{
    const auto& fault = database.LastWriteFault();
    if (!fault)
        return {};
    switch (fault->kind) {
    case WriteFault::Kind::NoRoom:
        return "SaveFailure.NoRoom";
    case WriteFault::Kind::NotWritable:
        return "SaveFailure.NotWritable";
    case WriteFault::Kind::Other:
        return "SaveFailure.Other";
    }
    return {};
}

QString SaveFailureNotice::Reason() const
{
    const auto& fault = database.LastWriteFault();
    return fault ? fault->reason : QString();
}

void SaveFailureNotice::Dismiss()
{
    isDismissed = true;
    Q_EMIT changed();
}

} // namespace Corvane::Framework
