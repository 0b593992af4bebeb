#pragma once
// The pictures of the toolbar's buttons.
#include <QIcon>

class QStyle;

QIcon ToolbarIcon(int commandId, const QStyle* style);
