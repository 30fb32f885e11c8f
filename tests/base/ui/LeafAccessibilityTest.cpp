// Our interfaces for Qt Quick items as a screen reader's bridge asks for them: a label or heading
// reads its words as text, a button drawn disabled is reported so, and an item with accessible
// items inside keeps Qt's own interface, so that those stay in the tree.

#include "base/ui/ButtonAccessibility.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Builds one small window in QML and asks Qt's accessibility layer about the items in it by object
// name. The item interfaces are installed and accessibility is switched on before the window is
// created, and the tests then only read from that shared window. A heading and a label are checked
// for separate name and text, a group for the child it must keep, and a plain rectangle with
// button-like properties for its role and disabled state.
class LeafAccessibilityTest : public QObject {
    Q_OBJECT

    QQmlEngine engine;
    // Holds the window for the whole run. It is declared after the engine, so it is destroyed
    // first.
    std::unique_ptr<QObject> root;

    // Null when no item has that name. The interface belongs to Qt's cache and must not be deleted
    // by the caller.
    QAccessibleInterface* find(const char* name) {
        auto* item = root->findChild<QQuickItem*>(name);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

private slots:
    void initTestCase() {
        // Has to come before the first query, because Qt keeps the interface it makes for an
        // object and hands the same one out again.
        velmora::installAccessibleItems();
        // Switches accessibility on without a screen reader being connected.
        QAccessible::setActive(true);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Window {
                visible: true
                width: 300; height: 300
                Column {
                    Text {
                        objectName: "title"
                        text: "Search GSTIN"
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        objectName: "result"
                        text: "= 152.14"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "result 152.14"
                        Accessible.description: "the input line"
                    }
                    Item {
                        objectName: "group"
                        width: 10; height: 10
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "Rounding: Half-even"
                        Text { text: "Rounding"; Accessible.role: Accessible.StaticText
                               Accessible.name: text }
                    }
                    Rectangle {
                        objectName: "search"
                        property string text: "Search"
                        property bool reportsEnabledState: true
                        signal clicked()
                        enabled: false
                        width: 10; height: 10
                    }
                }
            })",
                          QUrl());
        root.reset(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow*>(root.get())));
    }

    void aLabelReadsItsWordsAsText() {
        // The second case has a name that differs from the words drawn, which shows that the name
        // and the text interface are answered from different sources.
        for (const auto& [name, role, words, spoken] :
             {std::tuple{"title", QAccessible::Heading, "Search GSTIN", "Search GSTIN"},
              std::tuple{"result", QAccessible::StaticText, "= 152.14", "result 152.14"}}) {
            QAccessibleInterface* label = find(name);
            QVERIFY(label);
            QCOMPARE(label->role(), role);
            QCOMPARE(label->text(QAccessible::Name), QString(spoken));
            QAccessibleTextInterface* text = label->textInterface();
            QVERIFY2(text, name);
            QCOMPARE(text->text(0, text->characterCount()), QString(words));
            // An end of -1 means up to the last character: from offset 2, "= 152.14" gives
            // "152.14".
            QCOMPARE(text->text(2, -1), QString(words).mid(2));
        }
        QCOMPARE(find("result")->text(QAccessible::Description), QString("the input line"));
    }

    void anItemWithAccessibleItemsInsideKeepsThem() {
        QAccessibleInterface* group = find("group");
        QVERIFY(group);
        // The group has a label's role too, but must not be turned into a leaf, or the text inside
        // it would be lost.
        QCOMPARE(group->childCount(), 1);
        QCOMPARE(group->child(0)->text(QAccessible::Name), QString("Rounding"));
    }

    void aDisabledButtonIsReportedDisabled() {
        QAccessibleInterface* button = find("search");
        QVERIFY(button);
        // The rectangle sets no accessible role in the QML, so this one has to come from the
        // installed interface.
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY(button->state().disabled);
        // A disabled button must also offer nothing to press.
        QVERIFY(button->actionInterface()->actionNames().isEmpty());
    }
};

QTEST_MAIN(LeafAccessibilityTest)
#include "LeafAccessibilityTest.moc"
