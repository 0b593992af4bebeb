#pragma once
// The base of every view in a child window of the main frame: it shows the document's
// tournament, rebuilds itself on RefreshView and hears every update of the document.
#include <QWidget>

#include <optional>

#include "app/core/commands/command_state.h"

class CVexilDoc;

class CVexilView : public QWidget {
    Q_OBJECT
public:
    CVexilView(CVexilDoc& document, QWidget* parent = nullptr);

    CVexilDoc& GetDocument() const { return m_Document; }

    // Rebuilds the view's content from the tournament.
    virtual void RefreshView();
    // The document changed; hint says how (the HINT_ numbers). The default refreshes.
    virtual void OnUpdate(int hint);
    // The view's own commands (print, copy, export): true when handled.
    virtual bool OnCommand(int id);
    // The state of a command the view handles itself; nullopt leaves it to the document.
    virtual std::optional<sCommandState> GetCommandState(int id) const;
    // Whether the view carries out a command that only views carry out (print, copy, export).
    virtual bool HandlesViewCommand(int id) const;

private:
    CVexilDoc& m_Document;
};
