#pragma once
// The about box and the start-up splash: icon, version line, picture and the link to the
// product's web page. As a splash it closes itself after its time and cannot be dismissed.
#include <QDialog>

class CDlgLogo : public QDialog {
    Q_OBJECT
public:
    // With a time in milliseconds the box is a modeless splash that closes itself; with 0
    // it is the about box, shown by the caller.
    CDlgLogo(QWidget* parent, int milliseconds);
};

// The address of the product's web page.
inline constexpr const char* PRODUCT_WEB_PAGE = "https://vexil.example.org/";
