#pragma once
// The timer: a Tick at an interval while it is enabled.
//
// As on the Windows runtime, a tick is delivered only when no input waits.
// A timer that comes due does no work there: its tick is queued behind the
// mouse and keyboard input and the close requests that the window system
// holds and behind the events already posted, and the event loop handles
// all of those first, as it would at any time; the tick then comes if the
// timer still runs (a timer deleted meanwhile takes its tick along). So no
// handler runs inside a tick or in a timer's place: a box that a click
// opens runs its loop for itself and every running timer ticks on while it
// is open, a click on a stop button during a tick's work ends the run after
// that tick, and a window that waiting input unloads is unloaded before the
// tick comes. At most one tick of a timer waits at a time, and a timer whose
// own Tick handler still runs (one that opened a box, say) leaves out the
// ticks that come due meanwhile.
#include <QObject>
#include <QString>
#include <QTimer>

#include "event.h"

namespace rt {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* owner);
    QString Name() const { return objectName(); }
    int Index() const { return index_; }
    void setIndex(int i) { index_ = i; }
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    // Whether a tick would come: enabled with a non-zero interval.
    bool running() const { return enabled_ && interval_ > 0; }
    // A precise timer keeps to its interval to the millisecond; the default
    // one may be moved by a few percent to share wake-ups.
    bool precise() const { return qt_.timerType() == Qt::PreciseTimer; }
    void setPrecise(bool v);
    // The timer comes due now, when it is running (tests drive timers this
    // way), and the events are handled as the event loop would until its
    // tick has come or was left out: the input already queued first, then
    // the tick unless that input stopped the timer.
    void fire();
    // A poll of the pointer: on a host that tells when the pointer or the
    // windows change, a tick that could only find what the one before found
    // is left out, and the next comes at most one interval after a change
    // (at the latest after kPointerPollRestMs). So a poll of 1 ms costs next
    // to nothing while the pointer rests.
    void setPointerPoll(bool on);
    static constexpr int kPointerPollRestMs = 50;
    bool resting() const { return resting_; }

    // The Timer event (a member cannot bear its class's name).
    Event<> Tick;

protected:
    bool event(QEvent* e) override;

private:
    void sync();
    void due();
    void ticked();
    void rest();
    QTimer qt_;
    int interval_ = 0;
    bool enabled_ = true;
    int index_ = -1;
    bool pointerPoll_ = false;
    bool resting_ = false;
    bool tickQueued_ = false;
    bool ticking_ = false;
    bool stamped_ = false;
    quint64 lastStamp_ = 0;
};

}  // namespace rt
