#pragma once

#include "platform/Environment.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace Platform {

/// The music and the effects that are shipped in "sounds/". Both begin switched off, and the audio device is opened
/// when one is switched on. Without a device the game is silent.
class Audio {
public:
    explicit Audio(const Folders& folders);
    ~Audio();

    void SetMusicOn(bool isOn);
    void SetEffectsOn(bool isOn);

    /// "press", "place", "demolish", "round" or "stars". Returns whether it sounds.
    bool PlayEffect(const QString& name);
    bool IsMusicPlaying() const;

private:
    class Mixer;

    void OpenOrCloseDevice();

    QString folder;
    bool isMusicOn = false;
    bool areEffectsOn = false;
    std::unique_ptr<Mixer> mixer;
};

/// The effects as QML plays them.
class Sound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Sound* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE void Play(const QString& name) const;

private:
    explicit Sound(Audio* audio);

    Audio* audio;
};

} // namespace Platform
