#pragma once

#include <QObject>

// A window's control of that name and kind, looked up anew on every call; nullptr when the
// owner has no such control.
template <typename Control> Control *FindControl(const QObject *owner, const char *name)
{
    return owner ? owner->findChild<Control *>(QLatin1String(name), Qt::FindDirectChildrenOnly)
                 : nullptr;
}
