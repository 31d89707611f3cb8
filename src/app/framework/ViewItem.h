#pragma once

#include "mobileframework/view/ViewClass.h"

namespace app {

/// An entry of an icon menu.
struct ViewItem {
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString image MEMBER image CONSTANT)
    Q_PROPERTY(QString labelKey MEMBER labelKey CONSTANT)
    Q_PROPERTY(QString textKey MEMBER textKey CONSTANT)
public:
    /// Names its row: the picture's name without the folder.
    QString name() const { return image.section('/', -1); }

    /// The name of its picture, which stands for the files of the five density classes.
    QString image;
    /// The keys of its title and of its explanatory line.
    QString labelKey;
    QString textKey;
    /// The screen that a tap opens.
    mobileframework::ViewClass classView;
    bool visible = true;
};

} // namespace app
