#pragma once
// The animation overlay: plays one animation of the packs once in a borderless,
// always-on-top window with a see-through background, and closes when it ends.
// Also the program's own output and input volume (the mixer routines).

#include <QWidget>
#include <memory>

class QAudioInput;
class QAudioOutput;
class QMovie;
class QTimer;

class TDialogFlashCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit TDialogFlashCtrl(QWidget* parent = nullptr);
    ~TDialogFlashCtrl() override;

    // Plays the animation file once; nothing when the name is empty, the overlay is
    // already shown, or the file holds no animation.
    void to_Show(const QString& fname);
    // Stops and unloads the animation and closes the overlay.
    void to_Close();
    // The timer's tick: closes the overlay once the animation has ended.
    void Timer_CtrlTimer();

    QMovie* Ctrl_Flash() const { return m_movie.get(); }
    QTimer* Timer_Ctrl = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<QMovie> m_movie;
    bool m_ended = false;
};

// The volume of this program's sound output and microphone input.
class TKQMixerVolume
{
public:
    // Line kinds: 0 speakers, 1 microphone, 2 wave output, 3 synthesizer.
    enum Line { Speakers = 0, Microphone = 1, WaveOut = 2, Synth = 3 };
    // Sets the line's volume, value 0 ... 65535; 0 when done, -1 when the machine has
    // no such audio device (nothing changes), 1 for an unknown line.
    static int set_MixerVolume(int linekind, int value);
    // Microphone volume in percent (taken to the nearest value, halves to even).
    static int set_MicVolume(int percent);
    static quint32 micValueOfPercent(int percent);
    // The output and input whose volume the routines set; players attach to them.
    static QAudioOutput* audioOutput();
    static QAudioInput* audioInput();
};
