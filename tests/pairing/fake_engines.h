#pragma once
// Installs copies of the fake engine where the runners look for bbpPairings, Java and
// JaVaFo, inside a scratch folder whose names hold spaces. The environment that the
// search reads (documents folder, JAVA_HOME, PATH, temporary folder, current folder)
// points into the scratch folder while the object lives.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/environment_value.h"
#include "support/scratch_folder.h"

class CFakeEngines {
public:
    CFakeEngines();
    ~CFakeEngines();
    CFakeEngines(const CFakeEngines&) = delete;
    CFakeEngines& operator=(const CFakeEngines&) = delete;

    std::filesystem::path Documents() const { return m_Scratch.Path() / "my documents"; }
    std::filesystem::path Vantrel() const { return Documents() / "Vantrel"; }
    std::filesystem::path WorkFolder() const { return m_Scratch.Path() / "work folder"; }
    std::filesystem::path TempFolder() const { return m_Scratch.Path() / "temp files"; }
    std::filesystem::path JavaHome() const { return m_Scratch.Path() / "java home"; }
    std::filesystem::path PathFolder() const { return m_Scratch.Path() / "path bin"; }

    // A copy of the fake engine at folder/name.
    std::filesystem::path Install(const std::filesystem::path& folder, const std::string& name) const;
    std::filesystem::path InstallBbpPairings() const { return Install(Vantrel(), "bbpPairings"); }
    // Java under JAVA_HOME, and javafo.jar in the documents' Vantrel folder.
    std::filesystem::path InstallJaVaFo();
    void SetJavaHome(const std::optional<std::filesystem::path>& home);

    // The pair list the engine at that path writes; without one it fails and writes nothing.
    void SetReply(const std::filesystem::path& engine, const std::string& pairList) const;
    std::vector<std::string> Arguments(const std::filesystem::path& engine) const;
    std::string Input(const std::filesystem::path& engine) const;
    // The engines started, in order.
    std::vector<std::string> Journal() const;
    std::vector<std::filesystem::path> TempFiles() const;

private:
    void Set(const std::string& name, const std::optional<std::string>& value);

    CScratchFolder m_Scratch;
    std::map<std::string, CEnvironmentValue> m_Variables;
    std::filesystem::path m_SavedFolder;
};
