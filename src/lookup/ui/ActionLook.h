#pragma once

#include "lookup/GstinInputRules.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// How an action button looks: whether it takes taps, whether it wears the system blue (else the
// light grey) and its opacity.
struct ActionLook {
    Q_GADGET
    QML_VALUE_TYPE(actionLook)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(bool highlighted MEMBER highlighted CONSTANT)
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT)

public:
    bool enabled = false;
    bool highlighted = false;
    double opacity = 0.6;

    static ActionLook from(const GstinInputRules::ActionState& state) {
        return {state.enabled, state.colour == GstinInputRules::ActionColour::SystemBlue,
                state.opacity};
    }
    bool operator==(const ActionLook&) const = default;
};

} // namespace velmora
