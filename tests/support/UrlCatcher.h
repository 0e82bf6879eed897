#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the system's default handlers: every address the program asks to open is
// recorded here instead of reaching a browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> opened;

public slots:
    void Open(const QUrl &url) { opened.append(url); }
};
