#pragma once

#include "framework/database/RecordType.h"
#include "framework/preferences/TypedValue.h"
#include "platform/Event.h"

namespace Corvane::Framework {

/// A preference as the game reads and sets it: the key it is stored under, its kind and what it holds while the key is
/// missing. There is no way to declare one without its default.
template <class T>
struct Preference {
    consteval Preference(const char* key, T byDefault)
        : key(key)
        , byDefault(byDefault)
    {
    }

    const char* key;
    T byDefault;
};

/// What an installation remembers outside its domain records. A key keeps its kind: to read or set it as another is an
/// `InvalidCastException`. A missing key reads as the kind's default, or as a declared preference's own.
struct GamePreferences : IState {
    Guid id;
    TypedValues values;

    void SetInt(const QString& key, int value) { SetPreference<int>(key, value); }
    void SetString(const QString& key, const std::optional<QString>& value) { SetPreference<QString>(key, value); }
    void SetBool(const QString& key, bool value) { SetPreference<bool>(key, value); }
    void SetFloat(const QString& key, float value) { SetPreference<float>(key, value); }
    void SetGuid(const QString& key, const Guid& value) { SetPreference<Guid>(key, value); }

    int GetInt(const QString& key) const { return GetPreference<int>(key).value_or(0); }
    std::optional<QString> GetString(const QString& key) const { return GetPreference<QString>(key); }
    bool GetBool(const QString& key) const { return GetPreference<bool>(key).value_or(false); }
    float GetFloat(const QString& key) const { return GetPreference<float>(key).value_or(0); }
    Guid GetGuid(const QString& key) const { return GetPreference<Guid>(key).value_or(Guid()); }

    void RemoveInt(const QString& key) { RemovePreference<int>(key); }
    void RemoveString(const QString& key) { RemovePreference<QString>(key); }
    void RemoveBool(const QString& key) { RemovePreference<bool>(key); }
    void RemoveFloat(const QString& key) { RemovePreference<float>(key); }
    void RemoveGuid(const QString& key) { RemovePreference<Guid>(key); }

    bool IntExists(const QString& key) const { return PreferenceExists<int>(key); }
    bool StringExists(const QString& key) const { return PreferenceExists<QString>(key); }
    bool BoolExists(const QString& key) const { return PreferenceExists<bool>(key); }
    bool FloatExists(const QString& key) const { return PreferenceExists<float>(key); }
    bool GuidExists(const QString& key) const { return PreferenceExists<Guid>(key); }

    /// The stored value, or the preference's default while its key is missing.
    template <class T>
    T Get(const Preference<T>& preference) const
    {
        return GetPreference<T>(preference.key).value_or(preference.byDefault);
    }

    template <class T>
    void Set(const Preference<T>& preference, const std::type_identity_t<T>& value)
    {
        SetPreference<T>(preference.key, value);
    }

    /// Stores the default unless the key holds a value of the preference's kind.
    template <class T>
    void SetDefaultIfMissing(const Preference<T>& preference)
    {
        if (!PreferenceExists<T>(preference.key))
            SetPreference<T>(preference.key, preference.byDefault);
    }

    static void Describe(Platform::Record<GamePreferences>& record);

private:
    template <class T>
    void SetPreference(const QString& key, const std::optional<T>& value)
    {
        if (KindClashes(values, key, T()))
            FailToSet(key, T());
        if (value)
            values[key].emplace<T>(*value);
        else
            values[key].emplace<std::monostate>();
    }

    template <class T>
    std::optional<T> GetPreference(const QString& key) const
    {
        if (PreferenceExists<T>(key))
            return std::get<T>(values.At(key));
        // Only a text can be stored as absent.
        if (std::is_same_v<T, QString> ? KindClashes(values, key, T()) : values.Contains(key))
            FailToGet(key, T());
        return std::nullopt;
    }

    template <class T>
    void RemovePreference(const QString& key)
    {
        if (!KindClashes(values, key, T()))
            values.Remove(key);
    }

    template <class T>
    bool PreferenceExists(const QString& key) const
    {
        return std::get_if<T>(values.Find(key)) != nullptr;
    }
};

/// Hands out the one preference document. Change it in place, then call `UpdateGamePreferences`.
class IGamePreferenceService {
public:
    virtual ~IGamePreferenceService() = default;

    Platform::Event<const GamePreferences&> OnGamePreferencesSaved;

    virtual GamePreferences& GetGamePreferences() = 0;
    virtual void UpdateGamePreferences() = 0;
};

} // namespace Corvane::Framework
