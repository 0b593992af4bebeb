/*
 * Prints tree lists through PrintList, once into a PDF and once onto an image whose pixels can be
 * read back. The caller does the paging: it asks ListPageCount for the number of pages, starts new
 * pages on the writer itself and passes a page number that counts from 1.
 */
#include "app/print_list.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTreeWidget>

#include "app/core/list_print_layout.h"
#include "app_fixture.h"

namespace {

class PrintListTest : public AppFixture {};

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
        // A QPdfWriter starts with its first page open; newPage() for page 1 as well would make
        // four pages.
        if (page > 1)
            writer.newPage();
        PrintList(list, painter, page, true);
    }
    // Ending the painter completes the PDF, so it comes before the file is read.
    painter.end();
    EXPECT_EQ(pages, 3);
    const std::string bytes = ReadFileBytes(pdf);
    EXPECT_NE(bytes.find("/Count 3"), std::string::npos);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    KeepArtifact(std::string(info->test_suite_name()) + "." + info->name(), pdf);
}

// A list wider than the page is drawn smaller, so that its last column is on the page.
TEST_F(PrintListTest, AListWiderThanThePageKeepsItsLastColumn)
{
    QTreeWidget list;
    QStringList headers;
    QStringList cells;
    // Headings are empty and columns 0 to 8 hold only spaces, so LAST is the only visible text in
    // the list.
    for (int column = 0; column < 10; ++column) {
        headers << QString();
        cells << (column == 9 ? QString("LAST") : QString(30, ' '));
    }
    list.setHeaderLabels(headers);
    new QTreeWidgetItem(&list, cells);

    QImage page(600, 800, QImage::Format_RGB32);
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
