#pragma once
// The desktop program's windows over a scratch settings folder and scripted answers.
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "support/screenshot.h"
#include "support/scratch_folder.h"
#include "support/scripted_ui.h"
#include "support/tournament_fixture.h"

class AppFixture : public ::testing::Test {
protected:
    AppFixture()
    {
        const QString settingsFolder = QString::fromStdString((folder.Path() / "config").string());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
    }

    // Leaves a PNG of the widget in the test's artifacts folder, when there is one.
    static void Screenshot(QWidget& widget, const std::string& name) { KeepScreenshot(CurrentTestName(), widget, name); }

    sGlobalStateReset globalReset;
    CScratchFolder folder;
};
