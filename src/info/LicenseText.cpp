/*
 * Assembles the license agreement as a list of lines and joins them into a single string. The
 * title, author, website and email come from the maker namespace, so they match what the About
 * window shows. Each empty QString becomes a blank line separating the sections.
 */
#include "info/LicenseText.h"

#include "info/EndOfLine.h"
#include "info/Maker.h"

#include <QStringList>

// Every call rebuilds the text from scratch, picking up the current maker values.
QString LicenseText()
{
    // Emoji written as code points so the variation selectors cannot get lost in an editor.
    const QStringList lines = {
        QStringLiteral(u"\U0001F4C4 Donationware License Agreement"),
        QString(),
        QStringLiteral("Software Title: ") + maker::ProductTitle(),
        QStringLiteral("Author: ") + maker::Author(),
        QString(),
        QStringLiteral("This software is provided as donationware. You are free to download and "
                       "use it for personal or non-commercial purposes."),
        QString(),
        QStringLiteral(u"\U0001F4A1 If you find this software useful, please consider supporting "
                       u"its development through a voluntary donation."),
        QString(),
        QStringLiteral(u"\u2696\uFE0F Terms of Use"),
        QStringLiteral(" - You may install and use this software on any number of personal or "
                       "non-commercial systems."),
        QStringLiteral(" - You may not redistribute, reverse engineer, or modify this software."),
        QStringLiteral(" - Commercial use requires prior written permission from the author."),
        QStringLiteral(" - The source code is not available."),
        QString(),
        QStringLiteral(u"\u26A0\uFE0F Disclaimer"),
        QStringLiteral("This software is provided \"as-is\", without any warranties or guarantees "
                       "of any kind. The author is not liable for any damage or loss arising from "
                       "its use."),
        QString(),
        QStringLiteral(u"\U0001F4AC Contact"),
        QStringLiteral("For donations, commercial licensing, or inquiries, please visit:"),
        QStringLiteral(u"\U0001F310 ") + maker::WebsiteDomain(),
        QStringLiteral(u"\u2709\uFE0F ") + maker::SupportEmail(),
    };
    // join puts EndOfLine only between entries. The 22 entries give 21 line endings, and the text
    // ends right after the email line.
    return lines.join(EndOfLine());
}
