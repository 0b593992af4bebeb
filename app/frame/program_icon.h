#pragma once
// The program's icon and the picture of its about box, drawn rather than shipped.
#include <QIcon>
#include <QPixmap>

QIcon ProgramIcon();
QPixmap LogoPicture();
