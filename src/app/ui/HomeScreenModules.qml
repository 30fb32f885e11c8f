// The plugin modules the home screen imports beyond Main.qml's. Compiling this file imports
// them: see Main.qml's preload().
import QtQml
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import QtQuick.Templates
import QtQuick.Shapes
import Velmora.Calculator

QtObject {}
