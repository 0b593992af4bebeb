#pragma once
// Published sites of the report tournaments in a scratch folder, with a fixed clock.
#include <filesystem>
#include <string>
#include <vector>

#include "reports/report_fixture.h"
#include "reports/web/web_settings.h"
#include "support/scratch_folder.h"

class WebFixture : public ReportFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every option on, the cross table of six, English captions and the shipped files.
    sWebSite SiteSettings() const;
    // Makes the folder tree and publishes; returns the site folder.
    std::filesystem::path PublishSite(const sWebSite& site);
    std::filesystem::path PublishSite() { return PublishSite(SiteSettings()); }
    // Round dates of the six-player tournament's three played rounds and flags of two players.
    void AddDatesAndFlags();

    std::string SiteFile(const std::string& relative) const;
    // Every file below the site folder, relative to it, sorted.
    std::vector<std::string> SiteFiles() const;

    CScratchFolder m_Scratch;
    std::filesystem::path m_Site;

private:
    std::string m_SavedTimeZone;
    bool m_HadTimeZone = false;
};

std::filesystem::path ResourcePath(const std::string& name);
