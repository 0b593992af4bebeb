/*
 * Checks the title view against a made-up tournament in which a woman reaches a WGM norm. The
 * fixture fills the global tournament state and the session, then each test builds a CTitleView
 * over the document, drives its player list, norm box or header, and reads the outcome from cells,
 * numbered fields and Figures(). The tournament has to stand before the view is built, because the
 * constructor fills the list; players added later appear only through OnUpdate.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <cstring>

#include "app/core/commands/command_ids.h"
#include "app/core/commands/view_slots.h"
#include "app/views/qt_text.h"
#include "app/views/reports/title_view.h"
#include "view_fixture.h"

namespace {

class TitleViewTest : public ViewFixture {
protected:
    // A woman's field: nine games against rated WGMs and WIMs of two foreign federations.
    void BuildWomensNormField()
    {
        std::strcpy(session.m_Tournament.m_Federation, "GER");
        g_RoundCount = 9;
        CPlayer& applicant = AddPlayer("Applicant, Ann", 2250);
        applicant.SetFederation("GER");
        applicant.SetSex(SEX_FEMALE);
        // Rounds 0 to 2 bring WGMs from FRA, 3 to 5 WIMs from NED, and 6 to 8 WFMs from GER, the
        // applicant's own federation. Six wins and three draws give 7.5 points out of 9.
        for (int r = 0; r < 9; ++r) {
            CPlayer& opponent = AddPlayer("Opponent " + std::to_string(r + 1), 2300);
            opponent.SetTitle(r < 3 ? TITLE_WGM : r < 6 ? TITLE_WIM : TITLE_WFM);
            opponent.SetFederation(r < 3 ? "FRA" : r < 6 ? "NED" : "GER");
            opponent.SetSex(SEX_FEMALE);
            // The applicant was added first and so is player 0; the opponent just added is the
            // last one, at g_PlayerCount - 1.
            Play(r, 0, g_PlayerCount - 1, r < 6 ? RESULT_WIN : RESULT_DRAW);
        }
        g_CurrentRound = 9;
        g_RoundsPaired = 9;
    }

    static QTreeWidgetItem* RowOf(const CTitleView& view, const char* name)
    {
        // Column 1 holds the name, and the whole text has to match; without a match the caller
        // gets nullptr.
        const QList<QTreeWidgetItem*> found = view.PlayerList()->findItems(name, Qt::MatchExactly, 1);
        return found.isEmpty() ? nullptr : found.front();
    }
};

TEST_F(TitleViewTest, ListShowsTheNormReachedAndTheFiguresOfTheSelectedPlayer)
{
    BuildWomensNormField();
    CTitleView view(document, nullptr);
    ASSERT_EQ(view.PlayerList()->topLevelItemCount(), 10);
    QTreeWidgetItem* row = RowOf(view, "Applicant, Ann");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(8), "WGM");
    EXPECT_EQ(row->text(9), "valid");

    view.PlayerList()->setCurrentItem(row);
    EXPECT_EQ(view.NormSought(), NORM_WGM);
    EXPECT_EQ(view.NormBox()->currentText(), "WGM");
    EXPECT_EQ(view.Field(1167)->text(), "9");
    EXPECT_EQ(view.Field(1184)->text(), "Female");
    EXPECT_EQ(view.Field(1159)->text(), "3");
    EXPECT_FALSE(view.IsFieldRed(1184));
    EXPECT_EQ(view.OpponentList()->topLevelItemCount(), 9);
    EXPECT_EQ(view.OpponentList()->topLevelItem(0)->text(2), "Opponent 1");
    // The ninth game (r = 8) is a draw, shown as the half sign. Byte BD is that sign in
    // Windows-1252 but not valid UTF-8 on its own, hence ToQString.
    EXPECT_EQ(view.OpponentList()->topLevelItem(8)->text(8), ToQString("\xBD "));
    view.resize(1000, 820);
    view.show();
    Screenshot(view, "title_view");
}

TEST_F(TitleViewTest, WrongGenderShowsRed)
{
    BuildWomensNormField();
    Player(0).SetSex(SEX_MALE);
    CTitleView view(document, nullptr);
    view.PlayerList()->setCurrentItem(RowOf(view, "Applicant, Ann"));
    view.NormBox()->setCurrentIndex(NORM_WGM);
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the test
    // sends it itself. The NORM_ value doubles as the entry's index in the box.
    emit view.NormBox()->activated(NORM_WGM);
    EXPECT_EQ(view.Field(1184)->text(), "Male");
    EXPECT_TRUE(view.IsFieldRed(1184));
    EXPECT_EQ(view.Figures().remarks, "Wrong gender. Needs to be female.");
    EXPECT_NE(view.findChild<QPlainTextEdit*>("ctl_1173")->toPlainText().indexOf("Wrong gender"), -1);
    EXPECT_EQ(RowOf(view, "Applicant, Ann")->text(9), "invalid");

    // Back to a norm a man may hold: the gender figure is no longer red.
    view.NormBox()->setCurrentIndex(NORM_IM);
    emit view.NormBox()->activated(NORM_IM);
    EXPECT_FALSE(view.IsFieldRed(1184));
    EXPECT_TRUE(view.IsFieldRed(1158));  // no IM or GM among the opponents
    view.resize(1000, 820);
    view.show();
    Screenshot(view, "wrong_gender");
}

TEST_F(TitleViewTest, HeaderClicksSortTheListButNotByStatus)
{
    BuildWomensNormField();
    CTitleView view(document, nullptr);
    const auto names = [&view] {
        QStringList list;
        for (int k = 0; k < view.PlayerList()->topLevelItemCount(); ++k)
            list << view.PlayerList()->topLevelItem(k)->text(1);
        return list;
    };
    emit view.PlayerList()->header()->sectionClicked(1);
    EXPECT_EQ(names().front(), "Applicant, Ann");
    // A second click on the same column reverses the order: "Applicant" sorts before every
    // "Opponent", so she moves from first to last.
    emit view.PlayerList()->header()->sectionClicked(1);
    EXPECT_EQ(names().back(), "Applicant, Ann");
    const QStringList before = names();
    emit view.PlayerList()->header()->sectionClicked(9);
    EXPECT_EQ(names(), before);
}

TEST_F(TitleViewTest, UpdatesWhileHiddenChangeNothing)
{
    BuildWomensNormField();
    CTitleView view(document, nullptr);
    AddPlayer("Late, Lou", 2000);
    view.OnUpdate(HINT_PLAYERS);
    EXPECT_EQ(view.PlayerList()->topLevelItemCount(), 10);
    // The slot list in the recorded views decides whether an update counts, not the widget's own
    // visibility: the widget stays hidden throughout, yet the eleventh player now appears.
    Show(SLOT_TITLE_RESULTS);
    view.OnUpdate(HINT_PLAYERS);
    EXPECT_EQ(view.PlayerList()->topLevelItemCount(), 11);
}

}  // namespace
