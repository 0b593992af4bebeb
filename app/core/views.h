#pragma once
// What the document asks of the windows that show it: update every view with a hint,
// open or find a view by its command, and the round selector of the toolbar.
class IViews {
public:
    virtual ~IViews() = default;

    virtual void UpdateAllViews(int hint) = 0;
    // Opens the view of a view command or raises it when it is open; false when nothing new was opened.
    virtual bool ShowView(int commandId) = 0;
    // The slot's view is open and no other child window is maximized over it.
    virtual bool IsViewShown(int slot) const = 0;
    // Refills the round selector with the rounds 1..count and the entry after them.
    virtual void FillRoundCombo(int count) = 0;
    // A document was created or loaded: the old views close and the overview opens.
    virtual void ResetViews() = 0;
};
