/*
 * Stores text, numbers and bytes in QSettings under names made of section and key. The typed
 * readers and writers all pass through Read and Write, which with Remove share SettingName, so a
 * value is found again under the name it was written with. A reader returns nullopt for a missing
 * value, which leaves the choice of a default to the caller.
 */
#include "app/qt/qt_settings_store.h"

namespace {

QString SettingName(const std::string& section, const std::string& key)
{
    // The slash is the group separator of QSettings: section "Print" and key "Font" give
    // "Print/Font".
    return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

}  // namespace

// These two names decide where QSettings keeps the values; changing either leaves the existing
// settings behind.
CQtSettingsStore::CQtSettingsStore() : m_Settings("Ortelan Software", "Vexil") {}

QVariant CQtSettingsStore::Read(const std::string& section, const std::string& key) const
{
    return m_Settings.value(SettingName(section, key));
}

void CQtSettingsStore::Write(const std::string& section, const std::string& key, const QVariant& value)
{
    m_Settings.setValue(SettingName(section, key), value);
}

std::optional<std::string> CQtSettingsStore::ReadString(const std::string& section, const std::string& key) const
{
    const QVariant value = Read(section, key);
    // Tests for presence, not for content: a stored empty string comes back as empty text, not as
    // nullopt.
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

std::optional<int> CQtSettingsStore::ReadInt(const std::string& section, const std::string& key) const
{
    const QVariant value = Read(section, key);
    bool ok = false;
    const int number = value.toInt(&ok);
    // Text that holds a number is accepted, so "12" gives 12, while "abc" clears ok and counts as
    // missing.
    if (!value.isValid() || !ok)
        return std::nullopt;
    return number;
}

std::optional<std::vector<uint8_t>> CQtSettingsStore::ReadBinary(const std::string& section,
                                                                 const std::string& key) const
{
    const QVariant value = Read(section, key);
    if (!value.isValid())
        return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void CQtSettingsStore::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    Write(section, key, QString::fromStdString(value));
}

void CQtSettingsStore::WriteInt(const std::string& section, const std::string& key, int value)
{
    Write(section, key, value);
}

void CQtSettingsStore::WriteBinary(const std::string& section, const std::string& key,
                                   const std::vector<uint8_t>& value)
{
    // QByteArray copies the bytes, so the stored value doesn't depend on the caller's vector.
    Write(section, key, QByteArray(reinterpret_cast<const char*>(value.data()), static_cast<qsizetype>(value.size())));
}

void CQtSettingsStore::Remove(const std::string& section, const std::string& key)
{
    m_Settings.remove(SettingName(section, key));
}
