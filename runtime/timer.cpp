#include "timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

#include "host.h"

namespace rt {

namespace {

// A tick that came due, queued behind what waits.
const QEvent::Type kDueTick = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

Timer::Timer(QObject* owner) : QObject(owner) {
    connect(&qt_, &QTimer::timeout, this, [this] { due(); });
}

void Timer::due() {
    if (tickQueued_ || ticking_) return;
    tickQueued_ = true;
    // Below every posted event: the input and the requests queued before it
    // are handled first, by the loop that delivers it.
    QCoreApplication::postEvent(this, new QEvent(kDueTick), Qt::LowEventPriority);
}

bool Timer::event(QEvent* e) {
    if (e->type() != kDueTick) return QObject::event(e);
    tickQueued_ = false;
    if (running() && !ticking_) ticked();
    return true;
}

void Timer::setPointerPoll(bool on) {
    pointerPoll_ = on;
    sync();
}

void Timer::ticked() {
    const QPointer<Timer> self(this);
    {
        // Cleared however the handler leaves, unless it took the timer along.
        struct Ticking {
            const QPointer<Timer>& timer;
            ~Ticking() {
                if (timer) timer->ticking_ = false;
            }
        } ticking{self};
        ticking_ = true;
        Tick();
    }
    if (!self) return;
    // A tick while resting looked afresh (the pointer functions ask the
    // window system again after that long) and found nothing to act on.
    if (!pointerPoll_ || !running() || resting_) return;
    PointerChanges* changes = host().pointerChanges();
    if (!changes) return;
    if (stamped_ && changes->stamp() == lastStamp_) {
        rest();
        return;
    }
    lastStamp_ = changes->stamp();
    stamped_ = true;
}

void Timer::rest() {
    PointerChanges* changes = host().pointerChanges();
    resting_ = true;
    if (host().timersRun()) qt_.start(std::max(interval_, kPointerPollRestMs));
    connect(changes, &PointerChanges::changed, this, &Timer::sync, Qt::UniqueConnection);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    sync();
}

void Timer::setEnabled(bool v) {
    // Enabling a running timer leaves its count alone; setting the interval
    // starts it afresh.
    if (v == enabled_) return;
    enabled_ = v;
    sync();
}

void Timer::setPrecise(bool v) {
    qt_.setTimerType(v ? Qt::PreciseTimer : Qt::CoarseTimer);
    sync();  // a running timer takes the new kind at once
}

void Timer::sync() {
    if (resting_) {
        resting_ = false;
        if (PointerChanges* changes = host().pointerChanges())
            disconnect(changes, &PointerChanges::changed, this, &Timer::sync);
    }
    stamped_ = false;
    if (running() && host().timersRun()) {
        qt_.start(interval_);
    } else {
        qt_.stop();
    }
}

void Timer::fire() {
    if (!running()) return;
    const QPointer<Timer> self(this);
    due();
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    // Called from the handler of a posted event, the loop holds the other
    // posted events back; they are sent here, the tick behind them.
    if (self && self->tickQueued_) QCoreApplication::sendPostedEvents();
}

}  // namespace rt
