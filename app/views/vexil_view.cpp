/*
 * Supplies the defaults for views that override nothing: updates lead to RefreshView, which does
 * nothing, and commands are left unhandled.
 */
#include "app/views/vexil_view.h"

CVexilView::CVexilView(CVexilDoc& document, QWidget* parent) : QWidget(parent), m_Document(document) {}

void CVexilView::RefreshView() {}

void CVexilView::OnUpdate(int)
{
    RefreshView();
}

bool CVexilView::OnCommand(int)
{
    return false;
}

bool CVexilView::HandlesViewCommand(int) const
{
    return false;
}

std::optional<sCommandState> CVexilView::GetCommandState(int) const
{
    return std::nullopt;
}
