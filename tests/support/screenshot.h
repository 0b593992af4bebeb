#pragma once
// A PNG of a widget in a test's artifacts folder, when there is one.
#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

#include "support/artifacts.h"

inline void KeepScreenshot(std::string_view testName, QWidget& widget, const std::string& name)
{
    if (const auto folder = ArtifactsFolder(testName))
        widget.grab().save(QString::fromStdString((*folder / (name + ".png")).string()));
}
