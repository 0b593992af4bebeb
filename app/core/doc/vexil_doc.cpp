/*
 * Sets up the document on an empty tournament and passes commands to its areas.
 */
#include "app/core/doc/vexil_doc.h"

#include "app/core/views.h"
#include "tournament/rating_lists/rating_list.h"

CVexilDoc::CVexilDoc(CVexilSession& session, IUi& ui, IViews& views) : m_Session(session), m_Ui(ui), m_Views(views)
{
    ResetTournament();
}

CVexilDoc::~CVexilDoc() = default;

bool CVexilDoc::OnCommand(int id)
{
    // Stops at the first area that recognises the id.
    return OnFileCommand(id) || OnRoundCommand(id) || OnWebCommand(id) || OnExcelCommand(id);
}

void CVexilDoc::UpdateAllViews(int hint)
{
    m_Views.UpdateAllViews(hint);
}
