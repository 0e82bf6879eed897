#pragma once

#include <QString>
#include <QUrl>

// Who made the program and where to reach them: the texts and addresses the About window and
// the license text show, each one value wherever it appears.
namespace maker {

QString ProductTitle();
QString Author();
QString ReleaseMonthYear();
// Shown bare, without a scheme.
QString WebsiteDomain();
QUrl WebsiteUrl();
QString SupportEmail();
QUrl DonationUrl();
// https://<host>/donate/?hosted_button_id=<buttonId>, with the identifier encoded as needed.
QUrl DonationUrl(const QString &host, const QString &buttonId);

} // namespace maker
