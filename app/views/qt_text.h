#pragma once
// Texts cross into Qt here: Windows-1252 in the program, UTF-16 in the widgets.
#include <QString>

#include <string>
#include <string_view>

#include "platform/text.h"

inline QString ToQString(std::string_view cp1252)
{
    return QString::fromStdString(platform::Cp1252ToUtf8(cp1252));
}

inline std::string FromQString(const QString& text)
{
    return platform::Utf8ToCp1252(text.toStdString());
}
