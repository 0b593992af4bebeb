#pragma once
// The view that each slot of the main frame shows.
class CVexilDoc;
class CVexilView;
class QWidget;

CVexilView* CreateSlotView(int slot, CVexilDoc& document, QWidget* parent);
