#pragma once

// The moments at which a device could vibrate. This platform has no motor, so none of them is felt.
class VibrateUtil
{
public:
    static constexpr bool HasVibrator() { return false; }

    static void VibratePop() {}
    static void VibratePeek() {}
    static void VibrateSeries(int /*milliseconds*/) {}
    static void BlockVibratePut() {}
    static void BlockVibrateBack() {}
    static void BlockVibrateCombo() {}
    static void BlockVibrateGameOver() {}
    static void SettingClick() {}
};
