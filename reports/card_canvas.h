#pragma once
// The drawing surface of the pairing and player cards: the desktop program paints
// through it on screen and on paper, tests record what is drawn. Coordinates are
// device units with y growing downwards; texts are Windows-1252.
#include <string_view>

enum class CardFont {
    Normal,  // proportional, one eighth of an inch
    Small,   // proportional, one tenth of an inch
    Bold,    // Normal in bold
    Mono,    // the fixed-pitch face of the player cards
};

enum class CardPen {
    Solid,
    Dashed,
};

// Alignment inside a text cell: one horizontal and one vertical value, or-ed.
enum CardAlign : int {
    ALIGN_LEFT = 0x01,
    ALIGN_CENTER = 0x02,
    ALIGN_RIGHT = 0x04,
    ALIGN_TOP = 0x10,
    ALIGN_VCENTER = 0x20,
    ALIGN_BOTTOM = 0x40,
};

struct sCardRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct sCardMetrics {
    int charWidth = 0;   // average character width
    int lineHeight = 0;  // character height plus external leading
};

class ICardCanvas {
public:
    virtual ~ICardCanvas() = default;

    virtual int DotsPerInch() const = 0;
    // Selects the font of the given height in device units for the texts that follow.
    virtual void SelectFont(CardFont font, int height) = 0;
    virtual sCardMetrics Metrics() const = 0;
    virtual int TextWidth(std::string_view text) const = 0;
    virtual void SelectPen(CardPen pen) = 0;

    // One line of text in the cell, not clipped to it.
    virtual void Text(const sCardRect& cell, int align, std::string_view text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // An empty square standing on the bottom line.
    virtual void Square(int left, int bottom, int side) = 0;
    // The scissors sign of a cutting line, standing on it at its left end.
    virtual void Scissors(int x, int y) = 0;
    // Whether any of the rectangle is to be painted; a printer page paints everything.
    virtual bool IsVisible(const sCardRect& area) const = 0;
};
