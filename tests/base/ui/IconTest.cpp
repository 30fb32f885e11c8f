// Icons inside something that leaves the window and comes back, as the side menu's rows do each
// time the drawer closes and opens again: they must draw again every time, and never crash the
// software scene graph, which is what Velmora uses on machines without a GPU.

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void iconsDrawAgainAfterLeavingTheWindowAndComingBack() {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Velmora.Base
            Rectangle {
                color: "white"
                Row {
                    objectName: "menuRows"
                    Repeater {
                        model: ["ic_menu", "ic_tools", "ic_undo", "ic_game", "ic_share", "ic_grip"]
                        Icon { name: modelData; color: "black"; width: 48; height: 48 }
                    }
                }
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* root = qobject_cast<QQuickItem*>(object.get());
        QQuickWindow window;
        window.resize(300, 48);
        root->setSize({300, 48});
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem* rows = root->findChild<QQuickItem*>("menuRows");
        QVERIFY(rows);

        auto inkIn = [](const QImage& image) {
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            return dark;
        };
        const int drawn = inkIn(window.grabWindow());
        QVERIFY(drawn > 100);
        for (int round = 0; round < 40; ++round) {
            rows->setParentItem(nullptr);
            QCOMPARE(inkIn(window.grabWindow()), 0);
            rows->setParentItem(root);
            QCOMPARE(inkIn(window.grabWindow()), drawn);
        }
    }
};

QTEST_MAIN(IconTest)
#include "IconTest.moc"
