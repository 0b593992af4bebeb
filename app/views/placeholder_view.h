#pragma once
// An empty view, shown in a slot whose view has nothing to show yet.
#include "app/views/vexil_view.h"

class CPlaceholderView : public CVexilView {
public:
    using CVexilView::CVexilView;
};
