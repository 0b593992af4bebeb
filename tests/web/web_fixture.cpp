/*
 * Publishes test sites that do not depend on the machine's time zone or clock. SetUp switches the
 * process to UTC and picks the site folder, SiteSettings fills the settings from the current
 * tournament, and PublishSite makes the folder tree before it publishes. SiteFile and SiteFiles
 * then read the result from m_Site, and TearDown puts the time zone back.
 */
#include "web_fixture.h"

#include <stdlib.h>
#include <time.h>

#include <algorithm>

#include "reports/web/site_tree.h"
#include "reports/web/web_publisher.h"

namespace {

// 2024-05-01 18:30:00 UTC.
constexpr std::time_t kPublishTime = 1714588200;

}  // namespace

std::filesystem::path ResourcePath(const std::string& name)
{
    return std::filesystem::path(VEXIL_RESOURCE_DIR) / name;
}

void WebFixture::SetUp()
{
    ReportFixture::SetUp();
    // The value is copied before setenv below, which may invalidate the pointer from getenv. The
    // flag keeps an unset TZ apart from an empty one, so TearDown can restore either.
    if (const char* zone = getenv("TZ")) {
        m_HadTimeZone = true;
        m_SavedTimeZone = zone;
    }
    setenv("TZ", "UTC", 1);
    tzset();
    m_Site = m_Scratch.Path() / "QVTSite";
}

void WebFixture::TearDown()
{
    if (m_HadTimeZone)
        setenv("TZ", m_SavedTimeZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ReportFixture::TearDown();
}

sWebSite WebFixture::SiteSettings() const
{
    sWebSite site;
    site.siteDir = m_Site;
    site.styleSheet = ResourcePath("vexil.css");
    site.captionFile = ResourcePath("vexil_web.ini");
    site.options = WebOptionsOf(tournament);
    site.options.linkId = 1;
    site.options.pictures = 1;
    site.options.crossTableSize = 6;
    site.federations = {{"CZE", "Czech Republic"}, {"", "Nowhere"}, {"FRA", "France"},
                        {"POL", "Poland"},         {"SWE", "Sweden"}};
    site.now = kPublishTime;
    return site;
}

std::filesystem::path WebFixture::PublishSite(const sWebSite& site)
{
    // The tree depends on g_RoundsPaired at this moment, so a test sets its round counters before
    // it publishes.
    MakeSiteTree(CSiteFolder(site.siteDir), g_RoundsPaired);
    CWebPublisher(tournament, site).Publish();
    return site.siteDir;
}

void WebFixture::AddDatesAndFlags()
{
    tournament.SetRoundDate(0, 2024, 4, 27);
    tournament.SetRoundDate(1, 2024, 4, 28);
    tournament.SetRoundDate(2, 2024, 4, 29);
    Player(0).SetFlags("AB");
    Player(3).SetFlags("B ");
}

std::string WebFixture::SiteFile(const std::string& relative) const
{
    return ReadFileBytes(m_Site / relative);
}

std::vector<std::string> WebFixture::SiteFiles() const
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Site))
        if (entry.is_regular_file())
            files.push_back(std::filesystem::relative(entry.path(), m_Site).string());
    // The directory iterator promises no order; sorting lets tests compare whole lists.
    std::sort(files.begin(), files.end());
    return files;
}
