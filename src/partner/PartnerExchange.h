#pragma once
// The three actions of the partner form, without widgets: each reads partner.ini, does its work and answers
// with the message the user reads. A database failure passes as db::DbError (the form tells it); nothing of
// an import stays then.

#include <QDate>
#include <QString>

#include <vector>

#include "PartnerFiles.h"

namespace partner {

struct Message {
    bool ok = false;
    QString text;
    QString title;
};

inline const QString kFormTitle = QStringLiteral("Ostrel Data Transfer");

// Fetches the partner's order file of `day` (found by name without regard to case) into the program's
// folder and imports it. No file on the server: "No File Found", nothing imported.
Message importDay(const QDate& day, const QDate& today = QDate::currentDate());

// Computes the partner's available inventory, writes it into temp/ under the program's folder and sends it.
Message sendAvailableInventory();

// Writes the order status of `today` into temp/ and sends it.
Message sendOrderStatus(const QDate& today = QDate::currentDate());

} // namespace partner
