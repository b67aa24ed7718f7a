// A small integer that code attaches to a control, to tell like controls apart in a shared handler.
#pragma once

#include <QObject>
#include <QVariant>

namespace lum {

inline void setTag(QObject* control, int tag)
{
    control->setProperty("tag", tag);
}

// 0 for a control that was never given a tag.
inline int tagOf(const QObject* control)
{
    return control->property("tag").toInt();
}

}  // namespace lum
