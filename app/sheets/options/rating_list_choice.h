#pragma once
// The "Stored Player List" choice of the players pages: no list, or one of the
// registered rating lists, attached to the document.
class CVexilDoc;
class QComboBox;

// Refills the box with "--- use no list ---" and "label (type)" per registered list, and
// chooses the line of the list the document has attached.
void FillRatingListChoice(QComboBox& box, const CVexilDoc& document);
// Line 0 drops the document's list, line k loads the k-th registered list; false when
// loading failed (the document has said why).
bool AttachChosenRatingList(CVexilDoc& document, int line);
// The document has a list with at least one entry.
bool HasRatingList(const CVexilDoc& document);
