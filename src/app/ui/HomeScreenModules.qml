// The plugin modules the home screen imports beyond Main.qml's. Compiling this file imports
// them, which is all it is for: see Main.qml's preload().
// qmllint disable unused-imports
import QtQml
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import QtQuick.Templates
import QtQuick.Shapes
import Velmora.Calculator

QtObject {}
