#pragma once
// An empty view, shown in a slot whose view has nothing to show yet.
#include "reports/views/vexil_view.h"

class CPlaceholderView : public CVexilView {
public:
    using CVexilView::CVexilView;
};
