/*
 * Splits access to the settings into typed reads and writes, which a concrete store supplies, and
 * two getters with a fallback built on those reads, so a missing value is handled alike for every
 * store.
 */
#pragma once
// The per-user settings, by section and key. Values are UTF-8; a missing value is nullopt.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ISettingsStore {
public:
    // Virtual so that a store deleted through this interface runs its own destructor.
    virtual ~ISettingsStore() = default;

    virtual std::optional<std::string> ReadString(const std::string& section, const std::string& key) const = 0;
    virtual std::optional<int> ReadInt(const std::string& section, const std::string& key) const = 0;
    virtual std::optional<std::vector<uint8_t>> ReadBinary(const std::string& section,
                                                           const std::string& key) const = 0;
    virtual void WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
    virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
    virtual void WriteBinary(const std::string& section, const std::string& key, const std::vector<uint8_t>& value) = 0;
    virtual void Remove(const std::string& section, const std::string& key) = 0;

    // The fallback stands in only for a missing value: a stored empty string is returned as it is.
    std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) const
    {
        return ReadString(section, key).value_or(fallback);
    }
    // A stored 0 likewise wins over the fallback.
    int GetInt(const std::string& section, const std::string& key, int fallback) const
    {
        return ReadInt(section, key).value_or(fallback);
    }
};
