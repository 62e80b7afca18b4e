#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

// The application's start-up, shared by the entry point, the smoke test and the
// screenshot tool so that all three run the program with the same look, language
// and link catalogue.
class AppStartup
{
public:
    // Before the application object exists: fractional scale factors are used as
    // they are.
    static void prepareHighDpi();

    // After the application object exists, in this order: identity, Fusion,
    // palette, font, translation, link catalogue, style sheet. Returns the
    // translation code.
    static QString run();

    static void applyIdentity();
    static void applyStyle();
    static QPalette palette();
    static QFont font();
    // The interface's families (the font's and the style sheet's) that this
    // system does not have (Linux) are mapped, once, to the installed family the
    // font matching picks for them, followed by installed families for the
    // interface's other scripts and emoji; otherwise every font made from them
    // searches the whole fallback list again for each character it lacks.
    static void substituteMissingFamilies();
    static void applyStyleSheet();
};
