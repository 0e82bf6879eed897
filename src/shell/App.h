#pragma once

#include <QApplication>
#include <QString>

// The application object: the Qt application plus the version record start-up writes once.
class App : public QApplication {
    Q_OBJECT

public:
    App(int &argc, char **argv);

    struct VersionRecord {
        qint64 MajorVersion = 0;
        qint64 MinorVersion = 0;
        qint64 BugVersion = 0;
        qint64 NonReleaseVersion = 0;
        qint64 StageCode = 0;
        QString LongVersion;
        QString ShortVersion;
        QString PackageInfo;
    };

    void SetVersionData(const VersionRecord &record);
    const VersionRecord &Version() const { return mVersion; }
    qint64 MajorVersion() const { return mVersion.MajorVersion; }
    qint64 MinorVersion() const { return mVersion.MinorVersion; }
    qint64 BugVersion() const { return mVersion.BugVersion; }

private:
    VersionRecord mVersion;
};

namespace shared {
// The running application object, or nullptr before start-up created it.
::App *App();
} // namespace shared
