#pragma once
// One printed page of a list control: its header line and up to 72 of its rows.
class QPainter;
class QTreeWidget;

// page counts from 1; printing says whether the painter is on a printer (or its preview)
// rather than the screen, which sizes the font by the device's resolution.
void PrintList(const QTreeWidget& list, QPainter& painter, int page, bool printing);
