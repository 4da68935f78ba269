#include "app/deferred_icon_style.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleFactory>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace deferred_icon_style_test {

namespace {

QImage pictureOf(const QIcon &icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icons whose loading waits for their first paint look as the base style draws them, and
// every other icon is the base style's own.
TEST(DeferredIconStyle, ShowsTheBaseStylesIcons) {
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(base);
    app::DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_ArrowDown, QStyle::SP_DialogOkButton}) {
        const QIcon shown = style.standardIcon(icon, nullptr, nullptr);
        EXPECT_FALSE(shown.isNull()) << icon;
        const QImage expected = pictureOf(base->standardIcon(icon));
        EXPECT_FALSE(expected.isNull()) << icon;
        EXPECT_EQ(pictureOf(shown), expected) << icon;
        // A copy, as a button keeps, shows the same.
        EXPECT_EQ(pictureOf(QIcon(shown)), expected) << icon;
    }
}

// A menu bar too narrow for its menus shows its extension button with the icon.
TEST(DeferredIconStyle, TheMenuBarsExtensionButtonHasItsIcon) {
    app::DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QMenuBar bar;
    bar.setStyle(&style);
    for (const char *title : {"First menu", "Second menu", "Third menu"})
        bar.addMenu(QString::fromUtf8(title));
    bar.resize(60, 30);
    bar.show();
    bar.adjustSize();
    QList<QToolButton *> buttons = bar.findChildren<QToolButton *>();
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_FALSE(pictureOf(buttons.front()->icon()).isNull());
    EXPECT_EQ(
        pictureOf(buttons.front()->icon()),
        pictureOf(style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
    bar.setStyle(nullptr);
}

} // namespace

} // namespace deferred_icon_style_test
