#pragma once
// An environment variable set (or removed) while the object lives, then put back as it was.
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/paths.h"

class CEnvironmentValue {
public:
    CEnvironmentValue(std::string name, const std::optional<std::string>& value)
        : m_Name(std::move(name)), m_Saved(platform::ProcessEnvironment(m_Name))
    {
        Set(value);
    }
    ~CEnvironmentValue() { Set(m_Saved); }
    CEnvironmentValue(const CEnvironmentValue&) = delete;
    CEnvironmentValue& operator=(const CEnvironmentValue&) = delete;

    // A later value; what is put back stays the one found first.
    void Set(const std::optional<std::string>& value) const
    {
        if (value)
            setenv(m_Name.c_str(), value->c_str(), 1);
        else
            unsetenv(m_Name.c_str());
    }

private:
    std::string m_Name;
    std::optional<std::string> m_Saved;
};
