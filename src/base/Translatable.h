#pragma once
// Marks a text that a person reads: the core keeps it as the plain English string it is, and the
// user interface shows it translated, looked up under `context` (one per subsystem: "Calculator",
// "Lookup", "Tools", "Settings", "Feedback", "Onboarding", "App"). The core has no Qt, so the
// mark is ours; the translation tools read it as Qt's QT_TRANSLATE_NOOP.

#define VELMORA_TEXT(context, text) text
