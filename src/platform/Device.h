#pragma once

#include <QString>

namespace Platform {

/// The screen that the game is shown on, in physical pixels.
struct Display {
    int width = 0;
    int height = 0;
    float dpi = 0;
};

/// The hardware and its system. What cannot be found out stays empty, zero or false.
struct SystemFacts {
    QString deviceModel;
    QString deviceName;
    QString deviceType = "Unknown";
    int graphicsDeviceID = 0;
    QString graphicsDeviceName;
    QString graphicsDeviceType = "Null";
    QString graphicsDeviceVendor;
    int graphicsDeviceVendorID = 0;
    QString graphicsDeviceVersion;
    int graphicsMemorySize = 0; ///< Megabytes.
    bool graphicsMultiThreaded = false;
    int graphicsShaderLevel = 0;
    int maxTextureSize = 0;
    QString npotSupport = "None";
    QString operatingSystem;
    int processorCount = 0;
    QString processorType;
    int supportedRenderTargetCount = 0;
    bool supports3DTextures = false;
    bool supportsAccelerometer = false;
    bool supportsComputeShaders = false;
    bool supportsGyroscope = false;
    bool supportsInstancing = false;
    bool supportsLocationService = false;
    bool supportsShadows = false;
    bool supportsSparseTextures = false;
    bool supportsVibration = false;
    int systemMemorySize = 0; ///< Megabytes.
};

/// What the game runs on. It is handed in, so that a test can play any device.
struct Device {
    QString productName = "Hexharbour";
    Display display;
    bool hasOnScreenKeyboard = false;
    SystemFacts system;

    /// What can be told without a window: everything but the display and the graphics.
    static Device OfThisMachine();
};

} // namespace Platform
