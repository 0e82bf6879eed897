#pragma once

#include <QObject>
#include <QTimer>

// A timer driven by two settings, as the game's turn sequence arms it: a Period in
// milliseconds and a RunMode that is either Off or Once.
class Timer : public QObject {
    Q_OBJECT

public:
    enum Mode { Off = 0, Once = 1 };

    explicit Timer(QObject *parent = nullptr);

    int Period() const { return mPeriod; }
    void SetPeriod(int milliseconds);

    int RunMode() const { return mRunMode; }
    // Once (re)starts the countdown from the current Period; Off cancels it.
    void SetRunMode(int mode);

signals:
    void Action(Timer *timer);

private:
    void fire();

    QTimer mTimer;
    int mPeriod = 0;
    int mRunMode = Off;
};
