#pragma once
// One printed page of a list control: its title, its header line and up to 72 of its rows.
#include <QString>

class QPainter;
class QPrinter;
class QTreeWidget;

// page counts from 1; printing says whether the painter is on a printer (or its preview)
// rather than the screen, which sizes the font by the device's resolution. The title goes
// on the line above the header.
void PrintList(const QTreeWidget& list, QPainter& painter, int page, bool printing, const QString& title = {});
// The pages of the list that the printer's range chooses, each under the title.
void PrintListPages(const QTreeWidget& list, QPrinter& printer, const QString& title);
