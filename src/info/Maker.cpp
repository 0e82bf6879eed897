/*
 * Supplies the program's identity texts and the links built from them. Most values are converted
 * from the UTF-8 settings constants, and the two URLs are put together from their parts with QUrl.
 */
#include "info/Maker.h"

#include "info/MakerDetails.h"

#include <QUrlQuery>

QString maker::ProductTitle()
{
    return QStringLiteral("Talvik Pentoro");
}

QString maker::Author()
{
    return QString::fromUtf8(settings::kAuthor);
}

QString maker::ReleaseMonthYear()
{
    return QString::fromUtf8(settings::kRelease);
}

QString maker::WebsiteDomain()
{
    return QString::fromUtf8(settings::kDomain);
}

// Only the scheme and host are set, so the address has no path; it opens the site's root over
// http.
QUrl maker::WebsiteUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(WebsiteDomain());
    return url;
}

QString maker::SupportEmail()
{
    return QString::fromUtf8(settings::kEmail);
}

QUrl maker::DonationUrl()
{
    // The no-argument form takes both parts from the settings constants.
    return DonationUrl(QString::fromUtf8(settings::kDonationHost),
                       QString::fromUtf8(settings::kDonationButtonId));
}

QUrl maker::DonationUrl(const QString &host, const QString &buttonId)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPath(QStringLiteral("/donate/"));
    // A '+' would read as a blank to the server, so it is escaped along with the delimiters.
    QString value = buttonId;
    // '%' is escaped first. Otherwise the '%' that "%2B" introduces would become "%252B". For
    // example, "a+b%" goes to "a+b%25" and then to "a%2Bb%25".
    value.replace(QLatin1Char('%'), QLatin1String("%25"));
    value.replace(QLatin1Char('+'), QLatin1String("%2B"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("hosted_button_id"), value);
    url.setQuery(query);
    return url;
}
