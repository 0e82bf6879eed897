#include "toolkit/Timer.h"

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &Timer::fire);
}

void Timer::SetPeriod(int milliseconds)
{
    mPeriod = milliseconds;
}

void Timer::SetRunMode(int mode)
{
    mRunMode = mode == Once ? Once : Off;
    if (mRunMode == Once)
        mTimer.start(mPeriod);
    else
        mTimer.stop();
}

void Timer::fire()
{
    // A once-timer has run its course by the time its action is delivered.
    mRunMode = Off;
    emit Action(this);
}
