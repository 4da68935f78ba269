#pragma once

#include <QProxyStyle>

namespace app {

// The platform's own style, with the icons of the menu bar's extension button loaded when
// first painted: the window never shows the button at its size, and loading the icon's
// picture file at start-up loads every image format plugin the system has.
class DeferredIconStyle : public QProxyStyle {
public:
    // Over the application's style, or over the one given, which it then owns.
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

} // namespace app
