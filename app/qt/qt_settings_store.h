/*
 * Declares the QSettings form of ISettingsStore, with typed calls on top of one private Read and
 * Write pair. Changes may stay pending in QSettings until it synchronises by itself or Sync is
 * called.
 */
#pragma once
// The per-user settings in QSettings("Ortelan Software", "Vexil"): a section is a group.
#include <QSettings>

#include "app/core/settings_store.h"

class CQtSettingsStore : public ISettingsStore {
public:
    CQtSettingsStore();

    // The readers return nullopt when the setting is absent; ReadInt does so too when the value is
    // no number.
    std::optional<std::string> ReadString(const std::string& section, const std::string& key) const override;
    std::optional<int> ReadInt(const std::string& section, const std::string& key) const override;
    std::optional<std::vector<uint8_t>> ReadBinary(const std::string& section, const std::string& key) const override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void WriteBinary(const std::string& section, const std::string& key, const std::vector<uint8_t>& value) override;
    void Remove(const std::string& section, const std::string& key) override;

    // Writes pending changes to the file.
    void Sync() { m_Settings.sync(); }

private:
    // Gives an invalid QVariant for a missing setting, which the typed readers test for.
    QVariant Read(const std::string& section, const std::string& key) const;
    void Write(const std::string& section, const std::string& key, const QVariant& value);

    mutable QSettings m_Settings;
};
