#pragma once

#include "lookup/ui/GSTverfyVC.h"
#include "base/ui/HandOver.h"
#include "lookup/ui/LookupScreenContext.h"
#include "lookup/ui/MyGSTVC.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Opens the lookup screens for the rest of the application: each call makes a new controller
// for a new QML page (see base/ui/HandOver.h). Push the page with its controller:
//   stack.push(lookupScreens.searchScreen, { controller: lookupScreens.newSearchScreen() })
class LookupScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the lookup screens")
    Q_PROPERTY(QUrl searchScreen READ searchScreen CONSTANT)
    Q_PROPERTY(QUrl myGstinScreen READ myGstinScreen CONSTANT)

public:
    explicit LookupScreens(const LookupScreenContext& context, QObject* parent = nullptr)
        : QObject(parent), context_(context) {}

    Q_INVOKABLE velmora::GSTverfyVC* newSearchScreen() {
        return handOver(new GSTverfyVC(context_, this));
    }
    Q_INVOKABLE velmora::MyGSTVC* newMyGstinScreen() {
        return handOver(new MyGSTVC(context_, this));
    }

    static QUrl searchScreen() { return QUrl("qrc:/qt/qml/Velmora/Lookup/GSTverfyScreen.qml"); }
    static QUrl myGstinScreen() { return QUrl("qrc:/qt/qml/Velmora/Lookup/MyGSTScreen.qml"); }

private:
    LookupScreenContext context_;
};

} // namespace velmora
