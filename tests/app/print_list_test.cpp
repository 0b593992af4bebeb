/*
 * Tests how a tree widget is drawn onto pages: titles, page breaks and shrinking to the page
 * width. Three kinds of target are used: a paint device that records texts, PDF files whose bytes
 * are searched for the page count, and an image scanned for ink. Pages are numbered from 1, and
 * the caller of PrintList starts new ones itself, while PrintListPages takes care of the whole
 * document.
 */
#include "app/views/print_list.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTreeWidget>

#include <utility>
#include <vector>

#include "app/core/list_print_layout.h"
#include "app_fixture.h"

namespace {

class PrintListTest : public AppFixture {};

// A page that keeps the texts drawn on it with their baselines, top to bottom as drawn.
class CTextPage : public QPaintDevice {
public:
    // The first value is the baseline's height in device pixels, growing downwards; the second is
    // the text.
    std::vector<std::pair<double, QString>> texts;

    QPaintEngine* paintEngine() const override { return &m_Engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            // The sizes describe one A4 sheet and must agree: 297 mm / 25.4 * 600 dpi gives about
            // 7016 pixels. Layout code may use pixels, millimetres or resolution and has to reach
            // the same page.
            return 4960;
        case PdmHeight:
            return 7016;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 600;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this value by the same scale, so returning the scale itself means a ratio
            // of 1. The default of 0 would mean a ratio of 0.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class CEngine : public QPaintEngine {
    public:
        // With all features claimed, QPainter passes text on without emulating anything first.
        explicit CEngine(CTextPage& page) : QPaintEngine(AllFeatures), m_Page(page) {}
        // QPainter would not become active if this returned false.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            // The point arrives in the painter's own coordinates. Mapping it through the transform
            // makes heights comparable even if the painter was moved or scaled between two texts.
            m_Page.texts.emplace_back(painter()->transform().map(at).y(), item.text());
        }
        Type type() const override { return User; }

    private:
        CTextPage& m_Page;
    };
    // paintEngine is const but must hand out a modifiable engine, hence mutable. The engine merely
    // stores the reference to the page, so passing *this during construction does no harm.
    mutable CEngine m_Engine{*this};
};

// The title goes above the header line of every page.
TEST_F(PrintListTest, EveryPageCarriesTheTitleAboveTheHeader)
{
    QTreeWidget list;
    list.setHeaderLabels({"No", "Name"});
    // The list is the item's parent and deletes it.
    for (int row = 0; row < 80; ++row)
        new QTreeWidgetItem(&list, {QString::number(row + 1), QString("Player %1").arg(row + 1)});
    const QString title = "Players list and ranking after round 2 of Spring Open";
    // Eighty rows are enough for a second page: 150 rows fill three pages, so a page takes fewer
    // than 75.
    for (const int page : {1, 2}) {
        CTextPage sheet;
        QPainter painter(&sheet);
        PrintList(list, painter, page, true, title);
        painter.end();
        // The entries 0 and 1 are read next, so a shorter record has to stop the test here.
        ASSERT_GE(sheet.texts.size(), 3u) << "page " << page;
        EXPECT_EQ(sheet.texts[0].second, title) << "page " << page;
        EXPECT_EQ(sheet.texts[1].second, "No") << "page " << page;
        EXPECT_LT(sheet.texts[0].first, sheet.texts[1].first) << "page " << page;
    }
}

// A list of 150 rows prints on three pages, each with its header line.
TEST_F(PrintListTest, ThreePagesOfAHundredAndFiftyRows)
{
    QTreeWidget list;
    list.setHeaderLabels({"No", "Name", "Rating"});
    for (int row = 0; row < 150; ++row)
        new QTreeWidgetItem(&list, {QString::number(row + 1), QString("Player %1").arg(row + 1), "1500"});

    const std::filesystem::path pdf = folder.Path() / "list.pdf";
    QPdfWriter writer(QString::fromStdString(pdf.string()));
    QPainter painter(&writer);
    const int pages = ListPageCount(list.topLevelItemCount());
    for (int page = 1; page <= pages; ++page) {
        // The writer already starts on its first page. A call before page 1 would leave a blank
        // sheet in front and make the count 4.
        if (page > 1)
            writer.newPage();
        PrintList(list, painter, page, true);
    }
    // Ending the painter completes the file; its bytes are not readable as a whole PDF before
    // that.
    painter.end();
    EXPECT_EQ(pages, 3);
    const std::string bytes = ReadFileBytes(pdf);
    // The page tree of a PDF states its number of pages as /Count.
    EXPECT_NE(bytes.find("/Count 3"), std::string::npos);
    KeepArtifact(CurrentTestName(), pdf);
}

// A list that fills its last page exactly ends there: no page of a bare header after it.
TEST_F(PrintListTest, FullPagesPrintWithoutATrailingEmptyPage)
{
    for (const int rows : {LIST_ROWS_PER_PAGE, 2 * LIST_ROWS_PER_PAGE}) {
        QTreeWidget list;
        list.setHeaderLabels({"No", "Name"});
        for (int row = 0; row < rows; ++row)
            new QTreeWidgetItem(&list, {QString::number(row + 1), QString("Player %1").arg(row + 1)});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::filesystem::path pdf = folder.Path() / ("full_" + std::to_string(rows) + ".pdf");
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        PrintListPages(list, printer, "Players list");
        // For two full pages this looks for "/Count 2"; a trailing page with a bare header would
        // give 3.
        const std::string count = "/Count " + std::to_string(rows / LIST_ROWS_PER_PAGE);
        EXPECT_NE(ReadFileBytes(pdf).find(count), std::string::npos) << rows << " rows";
    }
}

// A list wider than the page is drawn smaller, so that its last column is on the page.
TEST_F(PrintListTest, AListWiderThanThePageKeepsItsLastColumn)
{
    QTreeWidget list;
    QStringList headers;
    QStringList cells;
    for (int column = 0; column < 10; ++column) {
        headers << QString();
        // The headings are empty and nine cells hold blanks, so the last cell has the sole visible
        // text. Ink on the page therefore means that column 9 was drawn within it.
        cells << (column == 9 ? QString("LAST") : QString(30, ' '));
    }
    list.setHeaderLabels(headers);
    new QTreeWidgetItem(&list, cells);

    QImage page(600, 800, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill the scan could find ink that nobody
    // drew.
    page.fill(Qt::white);
    QPainter painter(&page);
    PrintList(list, painter, 1, true);
    painter.end();
    bool inked = false;
    for (int y = 0; y < page.height() && !inked; ++y)
        for (int x = 0; x < page.width() && !inked; ++x)
            inked = page.pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_TRUE(inked);
}

}  // namespace
